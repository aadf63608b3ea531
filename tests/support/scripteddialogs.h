#pragma once
// The Dialogs of the test suite: a queue of the boxes a test expects (kind,
// exact text, answer). A box nobody expected, or a different text or kind,
// fails the test; so does an expected box left unshown when the script ends.
#include <deque>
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

    void Expect(TMsgDlgType type, const QString &text, TModalResult answer = TModalResult::mrOk);
    // Fails the test for every expected box not shown yet, and forgets them.
    void VerifyAllShown();

    TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons) override;

    std::vector<ScriptedBox> Shown; // every box shown, in order, with the answer given

private:
    std::deque<ScriptedBox> expected_;
};
