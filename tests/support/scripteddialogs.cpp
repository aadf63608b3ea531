#include "tests/support/scripteddialogs.h"

#include <gtest/gtest.h>

ScriptedDialogs::~ScriptedDialogs()
{
    VerifyAllShown();
}

void ScriptedDialogs::Expect(TMsgDlgType type, const QString &text, TModalResult answer)
{
    expected_.push_back({type, text, answer});
}

void ScriptedDialogs::VerifyAllShown()
{
    for (const ScriptedBox &box : expected_)
        ADD_FAILURE() << "expected box never shown: " << box.text.toStdString();
    expected_.clear();
}

TModalResult ScriptedDialogs::MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected box: " << text.toStdString();
        Shown.push_back({type, text, TModalResult::mrCancel});
        return buttons == TMsgDlgButtons::mbOK ? TModalResult::mrOk : TModalResult::mrCancel;
    }
    const ScriptedBox box = expected_.front();
    expected_.pop_front();
    EXPECT_EQ(box.text.toStdString(), text.toStdString());
    EXPECT_EQ(int(box.type), int(type)) << "box kind of: " << text.toStdString();
    Shown.push_back({type, text, box.answer});
    return box.answer;
}
