// Printing the case list: the main window's "&Drukowanie" through the grid's
// print preview.
#include <QAction>
#include <QPainter>
#include <QPicture>
#include <QTest>

#include "grid/pokazuj.h"
#include "platform/screen.h"
#include "tests/mainwindow/fixture.h"
#include "tests/support/picturelog.h"

namespace {

using CaseTable::CaseFields;

class ListPrintTest : public MainWindowTest {};

} // namespace

TEST_F(ListPrintTest, DrukowanieShowsTheCaseListInThePreview)
{
    ScopedScreenPixelsPerInch ppi(96);
    StartWith({{"2024-05-03", "Celi\xF1ski", "Spadek", "", "", "", "", ""},
               {"2024-05-01", "Adamski", "Najem lokalu", "", "", "", "", ""}});
    form().show();
    auto *command = form().findChild<QAction *>(QStringLiteral("Drukowanie1"));
    ASSERT_TRUE(command);
    EXPECT_TRUE(command->isEnabled());
    EXPECT_EQ(command->text(), QStringLiteral("&Drukowanie"));
    dialogs.ExpectModal([&](QDialog &dialog) {
        auto &window = static_cast<TPokazuj &>(dialog);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(window.Grid(), form().G1);
        EXPECT_EQ(window.lblpages->text(), QStringLiteral("strona z 1"));
        const QString shot = qEnvironmentVariable("TEMIDOR_PREVIEW_SHOT");
        if (!shot.isEmpty())
            window.grab().save(shot);
        return true;
    });
    command->trigger();
    // The page on show holds the list: drawn again into a recording, it
    // carries the clients, the header and the page label.
    QPicture page;
    QPainter p(&page);
    form().G1->DrawPreviewPage(p);
    p.end();
    const QString text = PictureText(page);
    for (const char *expected : {"Adamski", "Celiński", "Klient", "Strona 1", "Najem lokalu"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in " << text.toStdString();
}
