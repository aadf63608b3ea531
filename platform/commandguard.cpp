/*
 * Turns exceptions thrown by user commands into error boxes. RunGuarded catches whatever a command
 * throws and hands the text to Dialogs::ShowError. On the way, ErrorBoxText checks whether the
 * message starts like a database-layer message and, if so, puts a Polish explanation from
 * kExplanations in front of it. RunGuardedClose runs a window's close query and its close work
 * through the same guard, and settles the close event from the query's answer.
 */
#include "platform/commandguard.h"

#include <QCloseEvent>
#include <initializer_list>

#include "platform/qtext.h"

namespace {

// What the database layer's messages begin with.
const char *const kDatabaseMessages[] = {
    "Error executing SQL statement", "Could not prepare SQL statement", "Failed to open database",
    "Error binding", "Transaction already open", "Table is at End of File", "Not an integer or numeric field",
    "Not a Blob field", "Field not found in dataset", "Field ",
};

// One explanation and the substrings of library messages that call for it.
struct Explanation {
    std::initializer_list<const char *> causes; // the library's words for it
    const char *sentence;
};

// Searched in order, and the first entry with a matching cause wins: a message naming both a
// locked and a read-only database gets the locked sentence.
const Explanation kExplanations[] = {
    {{"database is locked", "database table is locked", "database schema is locked"},
     "Baza danych jest w tej chwili używana przez inny program. Spróbuj ponownie za chwilę."},
    {{"readonly database", "read-only"},
     "Plik bazy danych jest tylko do odczytu, więc zmian nie można zapisać. Zmień uprawnienia pliku albo pracuj "
     "na jego kopii."},
    {{"no such column", "has no column named", "NOT NULL constraint failed", "no such table",
      "Field not found in dataset", "Not found. Empty dataset"},
     "Tabeli mecenas w tym pliku brakuje kolumny, której program potrzebuje (albo tabela ma inną budowę). "
     "Otwórz bazę utworzoną przez program."},
    {{"file is not a database", "database disk image is malformed"},
     "Ten plik nie jest bazą danych programu albo jest uszkodzony."},
    {{"database or disk is full", "disk I/O error"},
     "Zapis na dysk się nie powiódł (dysk jest pełny albo niedostępny). Zwolnij miejsce i spróbuj ponownie."},
    {{"unable to open database file"}, "Nie można otworzyć pliku bazy danych. Sprawdź, czy plik i jego katalog "
                                      "istnieją i są dostępne."},
};

} // namespace

QString ErrorBoxText(const QString &message)
{
    bool fromDatabase = false;
    // A prefix match only: a message that merely contains one of these texts further on is shown
    // unchanged.
    for (const char *start : kDatabaseMessages)
        fromDatabase = fromDatabase || message.startsWith(QLatin1String(start));
    if (!fromDatabase)
        return message;
    // Causes are matched as case-insensitive substrings anywhere in the message; with no match the
    // general sentence below is used.
    auto sentence = [&message] {
        for (const Explanation &explanation : kExplanations)
            for (const char *cause : explanation.causes)
                if (message.contains(QLatin1String(cause), Qt::CaseInsensitive))
                    return QString::fromUtf8(explanation.sentence);
        return QStringLiteral("Operacja na bazie danych nie powiodła się.");
    };
    return sentence() + QStringLiteral("\n\r\n\r") + message;
}

void RunGuarded(Dialogs &dialogs, const std::function<void()> &command)
{
    try {
        command();
    } catch (const std::exception &e) {
        dialogs.ShowError(ErrorBoxText(messageToQString(e.what())));
    } catch (...) {
        dialogs.ShowError(QStringLiteral("Nieznany błąd programu."));
    }
}

void RunGuardedClose(Dialogs &dialogs, QCloseEvent *event, const std::function<bool()> &query,
                     const std::function<void()> &close)
{
    bool mayClose = false;
    // If query throws, its error is shown and mayClose stays false, so the window stays open.
    RunGuarded(dialogs, [&] { mayClose = query(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The event is accepted even when close throws; by then its error has been shown.
    RunGuarded(dialogs, close);
    event->accept();
}
