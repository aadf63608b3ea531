/*
 * Implements the scripted Dialogs. Each Expect call pushes a derived Expected onto one ordered
 * queue. Each dialog method the program calls uses take to pop the front, but only when it has the
 * matching derived type; otherwise take reports a gtest failure. The method then checks what the
 * program passed and answers from the expectation. When take gave nullptr, it answers as a user
 * closing the dialog would. It then appends a ShownDialog through record. Presets and requests are
 * stored before any answer is applied. Whatever stays queued is reported by VerifyAllShown, which
 * the destructor also runs.
 */
#include "tests/support/scripteddialogs.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace
{

// Gives enumerator names for failure messages and for the EXPECT_STREQ checks, so a mismatch shows
// a readable name rather than a number. A value outside the listed cases gives "?".
const char *typeName(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return "mtWarning";
    case TMsgDlgType::mtError: return "mtError";
    case TMsgDlgType::mtInformation: return "mtInformation";
    case TMsgDlgType::mtConfirmation: return "mtConfirmation";
    case TMsgDlgType::mtCustom: return "mtCustom";
    }
    return "?";
}

const char *buttonsName(TMsgDlgButtons buttons)
{
    switch (buttons) {
    case TMsgDlgButtons::mbOK: return "mbOK";
    case TMsgDlgButtons::mbYesNo: return "mbYesNo";
    case TMsgDlgButtons::mbYesNoCancel: return "mbYesNoCancel";
    }
    return "?";
}

const char *answerName(TModalResult answer)
{
    switch (answer) {
    case TModalResult::mrNone: return "mrNone";
    case TModalResult::mrOk: return "mrOk";
    case TModalResult::mrCancel: return "mrCancel";
    case TModalResult::mrYes: return "mrYes";
    case TModalResult::mrNo: return "mrNo";
    }
    return "?";
}

// Tells whether a box with these buttons can return answer. mbOK allows only mrOk, mbYesNo allows
// mrYes or mrNo, and mbYesNoCancel also allows mrCancel. A button set not listed offers nothing.
bool offers(TMsgDlgButtons buttons, TModalResult answer)
{
    switch (buttons) {
    case TMsgDlgButtons::mbOK: return answer == TModalResult::mrOk;
    case TMsgDlgButtons::mbYesNo: return answer == TModalResult::mrYes || answer == TModalResult::mrNo;
    case TMsgDlgButtons::mbYesNoCancel:
        return answer == TModalResult::mrYes || answer == TModalResult::mrNo || answer == TModalResult::mrCancel;
    }
    return false;
}

// What the real box gives when the user closes it: the answer to a box the
// script did not foresee.
TModalResult closingAnswer(TMsgDlgButtons buttons)
{
    switch (buttons) {
    case TMsgDlgButtons::mbOK: return TModalResult::mrOk;
    // Yes/No has no Cancel, so closing the box counts as No. An unexpected mbYesNo box therefore
    // makes MessageDlg return mrNo.
    case TMsgDlgButtons::mbYesNo: return TModalResult::mrNo;
    case TMsgDlgButtons::mbYesNoCancel: return TModalResult::mrCancel;
    }
    return TModalResult::mrCancel;
}

// Keeps the whole box so MessageDlg can compare text, icon kind and buttons one by one. Describe
// includes them, so an unused or waited-for box can be told apart in a failure message.
struct ExpectedBox : ScriptedDialogs::Expected {
    TMsgDlgType Type;
    QString Text;
    TMsgDlgButtons Buttons;
    TModalResult Answer;
    ExpectedBox(TMsgDlgType type, QString text, TMsgDlgButtons buttons, TModalResult answer)
        : Type(type), Text(std::move(text)), Buttons(buttons), Answer(answer)
    {
    }
    std::string Kind() const override { return "message"; }
    std::string Describe() const override
    {
        return std::string("message box ") + typeName(Type) + "/" + buttonsName(Buttons) + " \"" + Text.toStdString() +
               "\"";
    }
};

// A nullopt Answer scripts Cancel. The colour the program preset is not kept here; ColorDialog
// stores it in ColorPresets.
struct ExpectedColor : ScriptedDialogs::Expected {
    std::optional<TColor> Answer;
    explicit ExpectedColor(std::optional<TColor> answer) : Answer(answer) {}
    std::string Kind() const override { return "colour"; }
};

struct ExpectedFont : ScriptedDialogs::Expected {
    std::optional<TFontChoice> Answer;
    explicit ExpectedFont(std::optional<TFontChoice> answer) : Answer(std::move(answer)) {}
    std::string Kind() const override { return "font"; }
};

// Shared base of the three file kinds. It defines no Kind, so take can only match one of the
// derived types, while fileDialog reads Answer through this base.
struct ExpectedFile : ScriptedDialogs::Expected {
    std::optional<QString> Answer;
    explicit ExpectedFile(std::optional<QString> answer) : Answer(std::move(answer)) {}
};

struct ExpectedOpenFile : ExpectedFile {
    using ExpectedFile::ExpectedFile;
    std::string Kind() const override { return "open file"; }
};

struct ExpectedSaveFile : ExpectedFile {
    using ExpectedFile::ExpectedFile;
    std::string Kind() const override { return "save file"; }
};

struct ExpectedOpenPicture : ExpectedFile {
    using ExpectedFile::ExpectedFile;
    std::string Kind() const override { return "open picture"; }
};

struct ExpectedPrint : ScriptedDialogs::Expected {
    std::optional<ScriptedDialogs::PrintAnswer> Answer;
    explicit ExpectedPrint(std::optional<ScriptedDialogs::PrintAnswer> answer) : Answer(std::move(answer)) {}
    std::string Kind() const override { return "print"; }
};

struct ExpectedPrinterSetup : ScriptedDialogs::Expected {
    std::optional<ScriptedDialogs::PrinterSetupAnswer> Answer;
    explicit ExpectedPrinterSetup(std::optional<ScriptedDialogs::PrinterSetupAnswer> answer)
        : Answer(std::move(answer))
    {
    }
    std::string Kind() const override { return "printer set-up"; }
};

// Fill plays the user: it sets the dialog's controls, and its return value becomes the OK or
// Cancel result of ShowModal.
struct ExpectedModal : ScriptedDialogs::Expected {
    std::function<bool(QDialog &)> Fill;
    explicit ExpectedModal(std::function<bool(QDialog &)> fill) : Fill(std::move(fill)) {}
    std::string Kind() const override { return "modal"; }
};

} // namespace

// Running the final check on destruction means a test that never calls VerifyAllShown still fails
// for each unused expectation. VerifyAllShown clears the queue, so an earlier call is not reported
// twice.
ScriptedDialogs::~ScriptedDialogs()
{
    VerifyAllShown();
}

void ScriptedDialogs::push(std::unique_ptr<Expected> expected)
{
    queue_.push_back(std::move(expected));
}

void ScriptedDialogs::failUnexpected(const std::string &kind, const std::string &what)
{
    // ADD_FAILURE is non-fatal, so the calling dialog method carries on and answers as if the
    // dialog were closed.
    ADD_FAILURE() << "unexpected " << kind << " dialog: " << what;
}

// The front expectation stays queued, so a later dialog of its kind can still take it. For
// example, the message reads "while the script expected colour dialog".
void ScriptedDialogs::failOutOfOrder(const std::string &kind, const std::string &what, const Expected &front)
{
    ADD_FAILURE() << "a " << kind << " dialog (" << what << ") was shown while the script expected "
                  << front.Describe();
}

void ScriptedDialogs::VerifyAllShown()
{
    for (const std::unique_ptr<Expected> &expected : queue_)
        ADD_FAILURE() << "expected " << expected->Describe() << " never shown";
    queue_.clear();
}

// The answer is checked at scripting time, so a wrong script fails even if the box is never shown.
// The expectation is queued anyway, and MessageDlg checks the answer again against the buttons
// actually shown.
void ScriptedDialogs::Expect(TMsgDlgType type, const QString &text, TMsgDlgButtons buttons, TModalResult answer)
{
    if (!offers(buttons, answer))
        ADD_FAILURE() << "the script answers " << answerName(answer) << " to a box with " << buttonsName(buttons)
                      << ": " << text.toStdString();
    push(std::make_unique<ExpectedBox>(type, text, buttons, answer));
}

TModalResult ScriptedDialogs::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    const std::string what =
        std::string(typeName(type)) + "/" + buttonsName(buttons) + " \"" + text.toStdString() + "\"";
    // On nullptr the failure is already reported, and the box is recorded with the closing answer.
    // Code under test then continues as after a closed box.
    const std::unique_ptr<ExpectedBox> box = take<ExpectedBox>("message", what);
    if (!box) {
        record({"message", text, type, buttons, closingAnswer(buttons)});
        return closingAnswer(buttons);
    }
    // These checks are non-fatal: on a mismatch the scripted answer is still given, which keeps
    // later dialogs in step with the script.
    EXPECT_EQ(box->Text.toStdString(), text.toStdString());
    EXPECT_STREQ(typeName(box->Type), typeName(type)) << "icon kind of: " << text.toStdString();
    EXPECT_STREQ(buttonsName(box->Buttons), buttonsName(buttons)) << "buttons of: " << text.toStdString();
    TModalResult answer = box->Answer;
    // The check uses the buttons shown, not the scripted ones. A scripted mrCancel met by a box
    // shown as mbYesNo falls back to closingAnswer, which is mrNo.
    if (!offers(buttons, answer)) {
        ADD_FAILURE() << "the scripted answer " << answerName(answer) << " is not a button of: " << what;
        answer = closingAnswer(buttons);
    }
    record({"message", text, type, buttons, answer});
    return answer;
}

void ScriptedDialogs::ExpectColor(std::optional<TColor> answer)
{
    push(std::make_unique<ExpectedColor>(answer));
}

bool ScriptedDialogs::ColorDialog(TColor &color)
{
    // The preset is kept before take, so it is stored even when the dialog was unexpected or out
    // of order.
    ColorPresets.push_back(color);
    const std::unique_ptr<ExpectedColor> expected = take<ExpectedColor>("colour", "preset " + std::to_string(color));
    // ok needs both an expectation and a value. A missing expectation and a nullopt answer both
    // act as Cancel, leaving color as the program preset it.
    const bool ok = expected && expected->Answer;
    record({"colour", QString(), TMsgDlgType::mtCustom, TMsgDlgButtons::mbOK,
            ok ? TModalResult::mrOk : TModalResult::mrCancel});
    if (ok)
        color = *expected->Answer;
    return ok;
}

void ScriptedDialogs::ExpectFont(std::optional<TFontChoice> answer)
{
    push(std::make_unique<ExpectedFont>(std::move(answer)));
}

bool ScriptedDialogs::FontDialog(TFontChoice &font)
{
    FontPresets.push_back(font);
    // Works as ColorDialog does; the preset font's name also becomes the Text of the record.
    const std::unique_ptr<ExpectedFont> expected = take<ExpectedFont>("font", "preset " + font.Name.toStdString());
    const bool ok = expected && expected->Answer;
    record({"font", font.Name, TMsgDlgType::mtCustom, TMsgDlgButtons::mbOK,
            ok ? TModalResult::mrOk : TModalResult::mrCancel});
    if (ok)
        font = *expected->Answer;
    return ok;
}

void ScriptedDialogs::ExpectOpenFile(std::optional<QString> answer)
{
    push(std::make_unique<ExpectedOpenFile>(std::move(answer)));
}

void ScriptedDialogs::ExpectSaveFile(std::optional<QString> answer)
{
    push(std::make_unique<ExpectedSaveFile>(std::move(answer)));
}

bool ScriptedDialogs::OpenFileDialog(const TFileDialogRequest &request, QString &fileName)
{
    const std::string kind = "open file";
    // The filter names the dialog in failure messages. Each file kind takes only its own derived
    // expectation, so a save dialog never uses an open-file one.
    return fileDialog(kind, take<ExpectedOpenFile>(kind, request.Filter.toStdString()), request, fileName);
}

bool ScriptedDialogs::SaveFileDialog(const TFileDialogRequest &request, QString &fileName)
{
    const std::string kind = "save file";
    return fileDialog(kind, take<ExpectedSaveFile>(kind, request.Filter.toStdString()), request, fileName);
}

bool ScriptedDialogs::OpenPictureDialog(const TFileDialogRequest &request, QString &fileName)
{
    const std::string kind = "open picture";
    return fileDialog(kind, take<ExpectedOpenPicture>(kind, request.Filter.toStdString()), request, fileName);
}

bool ScriptedDialogs::fileDialog(const std::string &kind, std::unique_ptr<Expected> taken,
                                 const TFileDialogRequest &request, QString &fileName)
{
    // The request is kept before the answer, whether or not the dialog was expected.
    FileRequests.push_back(request);
    // The cast holds because take only returns one of the types derived from ExpectedFile, or
    // nullptr.
    const auto *expected = static_cast<const ExpectedFile *>(taken.get());
    const bool ok = expected && expected->Answer;
    record({kind, request.Filter, TMsgDlgType::mtCustom, TMsgDlgButtons::mbOK,
            ok ? TModalResult::mrOk : TModalResult::mrCancel});
    if (ok)
        fileName = *expected->Answer;
    return ok;
}

void ScriptedDialogs::ExpectModal(std::function<bool(QDialog &)> fill)
{
    push(std::make_unique<ExpectedModal>(std::move(fill)));
}

bool ScriptedDialogs::ShowModal(QDialog &dialog)
{
    // The object name is read before Fill for failure messages, but record reads it after Fill. A
    // fill that renames the dialog therefore shows the new name in Shown.
    const std::unique_ptr<ExpectedModal> expected = take<ExpectedModal>("modal", dialog.objectName().toStdString());
    const bool ok = expected && expected->Fill(dialog);
    record({"modal", dialog.objectName(), TMsgDlgType::mtCustom, TMsgDlgButtons::mbOK,
            ok ? TModalResult::mrOk : TModalResult::mrCancel});
    return ok;
}

void ScriptedDialogs::ExpectPrint(std::optional<PrintAnswer> answer)
{
    push(std::make_unique<ExpectedPrint>(std::move(answer)));
}

namespace {

// A printer the real dialogs would not list cannot be chosen in them either.
bool choosePrinter(Printer &printer, const QString &name)
{
    // An empty name or the current name keeps the printer without consulting Printers(). Only a
    // change is checked against the installed list; on failure nothing changes and the caller
    // treats the dialog as cancelled.
    if (name.isEmpty() || name == printer.PrinterName())
        return true;
    if (!printer.Printers().contains(name)) {
        ADD_FAILURE() << "the script chooses printer \"" << name.toStdString() << "\", which is not installed";
        return false;
    }
    printer.SetPrinterName(name);
    return true;
}

} // namespace

bool ScriptedDialogs::PrintDialog(Printer &printer, TPrintDialogOptions &options)
{
    PrintRequests.push_back(options);
    // The preset page bounds name the dialog in failure messages.
    const std::unique_ptr<ExpectedPrint> expected =
        take<ExpectedPrint>("print", "pages " + std::to_string(options.MinPage) + ".." + std::to_string(options.MaxPage));
    bool ok = expected && expected->Answer;
    if (ok) {
        const PrintAnswer &answer = *expected->Answer;
        // A page range must be enabled and lie within MinPage..MaxPage, with FromPage not above
        // ToPage. For example, 1..5 against MaxPage 3 reports "outside 1..3".
        if (answer.Range == TPrintRange::prPageNums) {
            if (!options.PageNumbersEnabled)
                ADD_FAILURE() << "the script chooses a page range the print dialog does not offer";
            if (answer.FromPage < options.MinPage || answer.ToPage > options.MaxPage || answer.FromPage > answer.ToPage)
                ADD_FAILURE() << "the script chooses pages " << answer.FromPage << ".." << answer.ToPage
                              << " outside " << options.MinPage << ".." << options.MaxPage;
        }
        if (answer.Range == TPrintRange::prSelection && !options.SelectionEnabled)
            ADD_FAILURE() << "the script chooses the selection, which the print dialog does not offer";
        // An uninstalled printer turns an answered dialog into Cancel, and then the options are
        // left untouched.
        ok = choosePrinter(printer, answer.Printer);
        if (ok) {
            options.PrintRange = answer.Range;
            // FromPage and ToPage are written only for prPageNums, so with prAllPages the
            // program's preset pages stay.
            if (answer.Range == TPrintRange::prPageNums) {
                options.FromPage = answer.FromPage;
                options.ToPage = answer.ToPage;
            }
            // The copy count goes to both the options and the printer, so code reading either one
            // sees the scripted count.
            options.Copies = answer.Copies;
            printer.SetCopies(answer.Copies);
        }
    }
    record({"print", QString(), TMsgDlgType::mtCustom, TMsgDlgButtons::mbOK,
            ok ? TModalResult::mrOk : TModalResult::mrCancel});
    return ok;
}

void ScriptedDialogs::ExpectPrinterSetup(std::optional<PrinterSetupAnswer> answer)
{
    push(std::make_unique<ExpectedPrinterSetup>(std::move(answer)));
}

bool ScriptedDialogs::PrinterSetupDialog(Printer &printer)
{
    const std::unique_ptr<ExpectedPrinterSetup> expected =
        take<ExpectedPrinterSetup>("printer set-up", printer.PrinterName().toStdString());
    // Short-circuit order matters. choosePrinter runs only for an answered expectation, and the
    // orientation is set only after the printer choice succeeded. A Cancel or an uninstalled
    // printer therefore leaves the printer as it was.
    bool ok = expected && expected->Answer && choosePrinter(printer, expected->Answer->Printer);
    if (ok)
        printer.SetOrientation(expected->Answer->Orientation);
    // Recorded after any change, so Text holds the name of the printer finally chosen.
    record({"printer set-up", printer.PrinterName(), TMsgDlgType::mtCustom, TMsgDlgButtons::mbOK,
            ok ? TModalResult::mrOk : TModalResult::mrCancel});
    return ok;
}

void ScriptedDialogs::ExpectOpenPicture(std::optional<QString> answer)
{
    push(std::make_unique<ExpectedOpenPicture>(std::move(answer)));
}
