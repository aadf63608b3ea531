#include "tests/support/scripteddialogs.h"

#include <QDialog>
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
    if (!colors_.empty())
        ADD_FAILURE() << colors_.size() << " expected colour dialog(s) never shown";
    if (!fonts_.empty())
        ADD_FAILURE() << fonts_.size() << " expected font dialog(s) never shown";
    if (!files_.empty())
        ADD_FAILURE() << files_.size() << " expected file dialog(s) never shown";
    files_.clear();
    if (!modals_.empty())
        ADD_FAILURE() << modals_.size() << " expected modal dialog(s) never shown";
    modals_.clear();
    expected_.clear();
    colors_.clear();
    fonts_.clear();
}

void ScriptedDialogs::ExpectColor(std::optional<TColor> answer)
{
    colors_.push_back(answer);
}

void ScriptedDialogs::ExpectFont(std::optional<TFontChoice> answer)
{
    fonts_.push_back(std::move(answer));
}

bool ScriptedDialogs::ColorDialog(TColor &color)
{
    ColorPresets.push_back(color);
    if (colors_.empty()) {
        ADD_FAILURE() << "unexpected colour dialog";
        return false;
    }
    const std::optional<TColor> answer = colors_.front();
    colors_.pop_front();
    if (answer)
        color = *answer;
    return answer.has_value();
}

bool ScriptedDialogs::FontDialog(TFontChoice &font)
{
    FontPresets.push_back(font);
    if (fonts_.empty()) {
        ADD_FAILURE() << "unexpected font dialog";
        return false;
    }
    const std::optional<TFontChoice> answer = fonts_.front();
    fonts_.pop_front();
    if (answer)
        font = *answer;
    return answer.has_value();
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

void ScriptedDialogs::ExpectOpenFile(std::optional<QString> answer)
{
    files_.push_back({false, std::move(answer)});
}

void ScriptedDialogs::ExpectSaveFile(std::optional<QString> answer)
{
    files_.push_back({true, std::move(answer)});
}

bool ScriptedDialogs::OpenFileDialog(const TFileDialogRequest &request, QString &fileName)
{
    return fileDialog(false, request, fileName);
}

bool ScriptedDialogs::SaveFileDialog(const TFileDialogRequest &request, QString &fileName)
{
    return fileDialog(true, request, fileName);
}

bool ScriptedDialogs::fileDialog(bool save, const TFileDialogRequest &request, QString &fileName)
{
    FileRequests.push_back(request);
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected " << (save ? "save" : "open") << " dialog";
        return false;
    }
    const FileAnswer answer = files_.front();
    files_.pop_front();
    EXPECT_EQ(answer.save, save) << "an open dialog and a save dialog were confused";
    if (answer.path)
        fileName = *answer.path;
    return answer.path.has_value();
}

void ScriptedDialogs::ExpectModal(std::function<bool(QDialog &)> fill)
{
    modals_.push_back(std::move(fill));
}

bool ScriptedDialogs::ShowModal(QDialog &dialog)
{
    if (modals_.empty()) {
        ADD_FAILURE() << "unexpected modal dialog " << dialog.objectName().toStdString();
        return false;
    }
    const std::function<bool(QDialog &)> fill = std::move(modals_.front());
    modals_.pop_front();
    return fill(dialog);
}
