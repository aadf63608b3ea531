#pragma once
// The Dialogs of the test suite: ONE ordered queue of the dialogs a test
// expects, of every kind together (message box, colour, font, open file, save
// file, modal dialog). Each dialog the program shows takes the front of the
// queue. The test fails on
//   - a dialog nobody expected (the queue is empty),
//   - a dialog of another kind than the one at the front (out of order),
//   - a message box of another icon kind, text or set of buttons,
//   - a scripted answer that is not one of the buttons the box offers,
//   - an expectation left unused when the script is verified or destroyed.
// Every dialog shown is recorded in Shown, in order, with the answer given.
//
// Adding a kind of dialog (say a print-range dialog added to Dialogs):
//   1. derive a struct from ScriptedDialogs::Expected that holds the answer
//      (and whatever the test wants checked), with Kind() giving a short
//      name such as "print range";
//   2. add ExpectPrintRange(...) that pushes it with push(...);
//   3. override the seam's method: `auto *e = take<ExpectedPrintRange>(
//      "print range", what)` gives the expectation or nullptr (the failure is
//      already reported; answer as the user closing the dialog would); check
//      what the program passed, record(...) the dialog and apply the answer.
// The queue, the order check and the final check need no change.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

// One dialog as it was shown: its kind ("message", "colour", "font",
// "open file", "save file", "print", "printer set-up", "open picture", "modal"), its text (a box's message, a file
// dialog's filter, a modal dialog's object name) and, for a message box, its
// icon kind, its buttons and the answer given.
struct ShownDialog {
    std::string Kind;
    QString Text;
    TMsgDlgType Type = TMsgDlgType::mtCustom;
    TMsgDlgButtons Buttons = TMsgDlgButtons::mbOK;
    TModalResult Answer = TModalResult::mrNone;
};

class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    // A message box of this icon kind, exact text and buttons, answered with
    // answer, which must be one of the buttons offered.
    void Expect(TMsgDlgType type, const QString &text, TMsgDlgButtons buttons, TModalResult answer);

    // A colour or font dialog answered with this choice (OK), or Cancel when
    // nullopt. The values the program preset are kept in ColorPresets/FontPresets.
    void ExpectColor(std::optional<TColor> answer);
    void ExpectFont(std::optional<TFontChoice> answer);
    std::vector<TColor> ColorPresets;
    std::vector<TFontChoice> FontPresets;

    // An open or save dialog answered with this path (OK), or Cancel when
    // nullopt; the requests are kept in FileRequests.
    void ExpectOpenFile(std::optional<QString> answer);
    void ExpectSaveFile(std::optional<QString> answer);
    std::vector<TFileDialogRequest> FileRequests;

    // The print dialog answered with OK and this choice, or Cancel when
    // nullopt. An empty Printer keeps the current printer; with Range
    // prAllPages the preset pages stay. The presets are kept in PrintRequests.
    struct PrintAnswer {
        QString Printer;
        TPrintRange Range = TPrintRange::prAllPages;
        int FromPage = 0, ToPage = 0;
        int Copies = 1;
    };
    void ExpectPrint(std::optional<PrintAnswer> answer);
    std::vector<TPrintDialogOptions> PrintRequests;
    // The printer set-up answered with OK, this printer (empty: keep) and
    // orientation, or Cancel when nullopt.
    struct PrinterSetupAnswer {
        QString Printer;
        TPrinterOrientation Orientation = poPortrait;
    };
    void ExpectPrinterSetup(std::optional<PrinterSetupAnswer> answer);
    // The open-picture dialog answered with this path, or Cancel when
    // nullopt; the requests go to FileRequests.
    void ExpectOpenPicture(std::optional<QString> answer);

    // A modal dialog, handed to fill, which sets its controls as a user would
    // and answers OK (true) or Cancel (false).
    void ExpectModal(std::function<bool(QDialog &)> fill);

    // Fails the test for every expectation not used yet, and forgets them.
    void VerifyAllShown();

    std::vector<ShownDialog> Shown; // every dialog shown, in order

    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    bool ColorDialog(TColor &color) override;
    bool FontDialog(TFontChoice &font) override;
    bool OpenFileDialog(const TFileDialogRequest &request, QString &fileName) override;
    bool SaveFileDialog(const TFileDialogRequest &request, QString &fileName) override;
    bool PrintDialog(Printer &printer, TPrintDialogOptions &options) override;
    bool PrinterSetupDialog(Printer &printer) override;
    bool OpenPictureDialog(const TFileDialogRequest &request, QString &fileName) override;
    bool ShowModal(QDialog &dialog) override;

    // One expected dialog of the queue; each kind derives its own.
    struct Expected {
        virtual ~Expected() = default;
        virtual std::string Kind() const = 0;
        virtual std::string Describe() const { return Kind() + " dialog"; }
    };

protected:
    void push(std::unique_ptr<Expected> expected);
    // The front of the queue when it is of type T, taken off the queue and
    // handed to the caller; otherwise nullptr, with the failure reported (an
    // unexpected dialog, or one out of order, which is left in the queue).
    // `what` names the dialog shown, for the failure message.
    template <class T> std::unique_ptr<T> take(const std::string &kind, const std::string &what)
    {
        Expected *front = queue_.empty() ? nullptr : queue_.front().get();
        if (!front) {
            failUnexpected(kind, what);
            return nullptr;
        }
        if (!dynamic_cast<T *>(front)) {
            failOutOfOrder(kind, what, *front);
            return nullptr;
        }
        std::unique_ptr<Expected> taken = std::move(queue_.front());
        queue_.pop_front();
        return std::unique_ptr<T>(static_cast<T *>(taken.release()));
    }
    void record(ShownDialog shown) { Shown.push_back(std::move(shown)); }

private:
    static void failUnexpected(const std::string &kind, const std::string &what);
    static void failOutOfOrder(const std::string &kind, const std::string &what, const Expected &front);
    // The open, save and open-picture dialogs alike, with the expectation
    // take gave (one derived from the file dialogs' answer, or nullptr).
    bool fileDialog(const std::string &kind, std::unique_ptr<Expected> taken, const TFileDialogRequest &request,
                    QString &fileName);
    std::deque<std::unique_ptr<Expected>> queue_;
};
