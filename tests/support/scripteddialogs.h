#pragma once
// The Dialogs of the test suite: a queue of the boxes a test expects (kind,
// exact text, answer). A box nobody expected, or a different text or kind,
// fails the test; so does an expected box left unshown when the script ends.
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/dialogs.h"

struct ScriptedBox {
    TMsgDlgType type;
    QString text;
    TModalResult answer;
};

class ScriptedDialogs : public Dialogs {
public:
    ~ScriptedDialogs() override;

    // The next colour or font dialog answers with this choice (OK), or with
    // Cancel when nullopt. Stored presets are recorded in ColorPresets/FontPresets.
    void ExpectColor(std::optional<TColor> answer);
    void ExpectFont(std::optional<TFontChoice> answer);
    bool ColorDialog(TColor &color) override;
    bool FontDialog(TFontChoice &font) override;
    std::vector<TColor> ColorPresets;

    // The next open or save dialog answers with this path (OK), or Cancel
    // when nullopt; the requests are recorded.
    void ExpectOpenFile(std::optional<QString> answer);
    void ExpectSaveFile(std::optional<QString> answer);
    bool OpenFileDialog(const TFileDialogRequest &request, QString &fileName) override;
    bool SaveFileDialog(const TFileDialogRequest &request, QString &fileName) override;
    std::vector<TFileDialogRequest> FileRequests;

    // The next modal dialog is handed to fill, which sets its controls as a
    // user would and answers OK (true) or Cancel (false).
    void ExpectModal(std::function<bool(QDialog &)> fill);
    bool ShowModal(QDialog &dialog) override;
    std::vector<TFontChoice> FontPresets;

    void Expect(TMsgDlgType type, const QString &text, TModalResult answer = TModalResult::mrOk);
    // Fails the test for every expected box not shown yet, and forgets them.
    void VerifyAllShown();

    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;

    std::vector<ScriptedBox> Shown; // every box shown, in order, with the answer given

private:
    std::deque<ScriptedBox> expected_;
    std::deque<std::optional<TColor>> colors_;
    std::deque<std::optional<TFontChoice>> fonts_;
    struct FileAnswer {
        bool save;
        std::optional<QString> path;
    };
    std::deque<FileAnswer> files_;
    std::deque<std::function<bool(QDialog &)>> modals_;
    bool fileDialog(bool save, const TFileDialogRequest &request, QString &fileName);
};
