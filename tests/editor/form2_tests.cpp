// The record editor through its real widgets, with a host that stands in for
// the main window: real labels and action, a command recorder.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include "platform/edits.h"
#include "platform/radiogroup.h"
#include "tests/editor/fixture.h"

namespace {

const QString kUnsavedQuestion = QStringLiteral("W rekordzie dokonano zmian. Czy chcesz je zapisać? ");

TEST_F(Form2Test, StartsFromTheHostsGeometryAndAppearance)
{
    lblLewa.setText(QStringLiteral("30"));
    lblTop.setText(QStringLiteral("40"));
    lblSzer.setText(QStringLiteral("610"));
    lblWys.setText(QStringLiteral("660"));
    appearance = {0x00FF00, clAqua, clMaroon, 0x800000, 14};
    auto form = CreateForm();

    EXPECT_EQ(form->objectName(), "Form2");
    EXPECT_EQ(form->windowTitle(), "Edycja i druk");
    EXPECT_EQ(form->geometry(), QRect(30, 40, 610, 660));
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->RecordModified);
    EXPECT_EQ(form->Label1->text(), "00");
    EXPECT_EQ(form->Edit4->Text(), "    -  -  ");
    EXPECT_EQ(form->Edit11->Text(), "zorbe");
    EXPECT_EQ(form->Radio1->ItemIndex(), 1);
    EXPECT_EQ(form->Radio1->Item(0)->text(), "Opisu sprawy");
    EXPECT_EQ(form->Radio2->ItemIndex(), 0);
    EXPECT_EQ(form->Radio2->Item(1)->text(), "Hasło ukryte");
    EXPECT_EQ(form->edKlient->MaxLength(), 40);
    EXPECT_EQ(form->Edit5->MaxLength(), 120);
    EXPECT_EQ(form->edKrypto1->MaxLength(), 20);
    EXPECT_EQ(form->edKrypto2->MaxLength(), 20);
    EXPECT_TRUE(form->btnKoduj->isEnabled());
    EXPECT_TRUE(form->btnRozkoduj->isEnabled());
    EXPECT_TRUE(form->mnuDruk22->isEnabled());

    for (QWidget *panel : std::initializer_list<QWidget *>{form->pnlGorny, form->pnl1, form->pnl2, form->pnl3,
                                                            form->pnldolny, form->pnlKlawiszy})
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0, 255, 0)) << panel->objectName().toStdString();
    for (QWidget *field : std::initializer_list<QWidget *>{form->Edit4, form->edKlient, form->Edit5, form->edKrypto1,
                                                            form->edKrypto2, form->Memo2, form->Memo3, form->Memo4}) {
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0, 255, 255)) << field->objectName().toStdString();
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0, 0, 128)) << field->objectName().toStdString();
        EXPECT_EQ(field->font().pointSize(), 14) << field->objectName().toStdString();
    }
    // Captions inside the panels follow their panel's colour.
    EXPECT_EQ(form->lbl11->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(form->Radio1->Item(0)->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_EQ(form->lblKrypto2->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    // The password box keeps its own colours.
    EXPECT_EQ(form->Edit11->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(form->Edit11->palette().color(QPalette::Text), QColor(255, 0, 0));
}

TEST_F(Form2Test, KeyReleasedInAnyFieldMarksTheRecordModified)
{
    auto form = CreateForm();
    Show(*form);
    for (const char *name :
         {"Edit4", "edKlient", "Edit5", "edKrypto1", "edKrypto2", "Memo2", "Memo3", "Memo4", "Edit11"}) {
        form->RecordModified = false;
        auto *field = form->findChild<QWidget *>(QLatin1String(name));
        ASSERT_TRUE(field) << name;
        QTest::keyClick(field, Qt::Key_Left);
        EXPECT_TRUE(form->RecordModified) << name;
    }

    // A key released in a field without being pressed there (F2 pressed in
    // the main window opens the editor, the field gets the release) is no edit.
    form->RecordModified = false;
    QTest::keyRelease(form->Edit4, Qt::Key_F2);
    QTest::keyPress(form->edKlient, Qt::Key_Left);
    QTest::keyRelease(form->Edit4, Qt::Key_Left);
    EXPECT_FALSE(form->RecordModified);

    // The password alone counts as a change too.
    form->RecordModified = false;
    form->Edit11->end(false);
    QTest::keyClicks(form->Edit11, "x");
    EXPECT_TRUE(form->RecordModified);
    EXPECT_EQ(form->Edit11->Text(), "zorbex");
}

TEST_F(Form2Test, ClearEmptiesTheCaseFieldsOnly)
{
    auto form = CreateForm();
    Show(*form);
    FillFields(*form);
    form->Edit11->SetText("tajne");
    form->Radio1->SetItemIndex(0);

    QTest::mouseClick(form->btnWymazuj, Qt::LeftButton);
    EXPECT_EQ(form->Edit4->Text(), "    -  -  ");
    for (TEdit *edit : {form->edKlient, form->Edit5, form->edKrypto1, form->edKrypto2})
        EXPECT_EQ(edit->Text(), "") << edit->objectName().toStdString();
    for (TMemo *memo : {form->Memo2, form->Memo3, form->Memo4})
        EXPECT_EQ(memo->Text(), "") << memo->objectName().toStdString();
    EXPECT_EQ(form->Edit11->Text(), "tajne");
    EXPECT_EQ(form->Radio1->ItemIndex(), 0);
    EXPECT_FALSE(form->RecordModified);

    // Nothing to ask about: the window closes at once.
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs.Shown.empty());
}

TEST_F(Form2Test, ClosingWithChangesAsksAndYesKeepsTheWindowOpen)
{
    auto form = CreateForm();
    Show(*form);
    FillFields(*form);
    QTest::keyClicks(form->edKlient, "a");
    ASSERT_TRUE(form->RecordModified);

    dialogs.Expect(TMsgDlgType::mtConfirmation, kUnsavedQuestion, TMsgDlgButtons::mbYesNo, TModalResult::mrYes);
    QTest::mouseClick(form->btnClose, Qt::LeftButton);
    dialogs.VerifyAllShown();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->RecordModified);
    EXPECT_EQ(form->edKlient->Text(), "Kowalskia");
    EXPECT_EQ(form->Memo2->Text(), "opis\r\ndruga linia");
    EXPECT_EQ(lblLewa.text(), "10");
    EXPECT_FALSE(Regeneruj1.isEnabled());

    dialogs.Expect(TMsgDlgType::mtConfirmation, kUnsavedQuestion, TMsgDlgButtons::mbYesNo, TModalResult::mrNo);
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->RecordModified);
}

TEST_F(Form2Test, ClosingHandsBackTheGeometryAndResetsThePassword)
{
    auto form = CreateForm();
    Show(*form);
    // Position with the frame, size without it, as the labels carry them.
    form->move(55, 66);
    form->resize(620, 650);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->pos() == QPoint(55, 66) && form->size() == QSize(620, 650); }));
    form->Radio1->Item(0)->click();
    form->Radio2->Item(1)->click();
    QTest::keyClicks(form->Edit11, "123");
    dialogs.Expect(TMsgDlgType::mtConfirmation, kUnsavedQuestion, TMsgDlgButtons::mbYesNo, TModalResult::mrNo);

    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(lblLewa.text(), "55");
    EXPECT_EQ(lblTop.text(), "66");
    EXPECT_EQ(lblSzer.text(), "620");
    EXPECT_EQ(lblWys.text(), "650");
    EXPECT_TRUE(Regeneruj1.isEnabled());
    EXPECT_EQ(form->Edit11->Text(), "zorbe");
    EXPECT_FALSE(form->RecordModified);

    // Shown again, the window keeps the choices of the radio groups.
    Show(*form);
    EXPECT_EQ(form->Radio1->ItemIndex(), 0);
    EXPECT_EQ(form->Radio2->ItemIndex(), 1);
    EXPECT_EQ(form->Edit11->displayText(), "*****");
}

TEST_F(Form2Test, PasswordVisibilityFollowsRadio2)
{
    auto form = CreateForm();
    form->Radio2->Item(1)->click();
    EXPECT_EQ(form->Edit11->displayText(), "*****");
    EXPECT_EQ(form->Edit11->Text(), "zorbe");
    form->Radio2->Item(0)->click();
    EXPECT_EQ(form->Edit11->displayText(), "zorbe");
}

TEST_F(Form2Test, MemoPanelsShareTheFreeHeightInThirds)
{
    const struct {
        int client, memo, middle;
    } cases[] = {
        {600, 121, 122}, // 364 free pixels
        {601, 121, 123},
        {602, 122, 122},
        {236, 0, 0}, // just the fixed panels
        {150, 0, 0}, // lower than the fixed panels: nothing negative
    };
    auto form = CreateForm();
    form->setMinimumSize(0, 0); // the division rule itself, below the window's usable minimum
    Show(*form);
    for (const auto &c : cases) {
        SetClientHeight(*form, c.client);
        EXPECT_EQ(form->pnl1->height(), c.memo) << c.client;
        EXPECT_EQ(form->pnl3->height(), c.memo) << c.client;
        EXPECT_EQ(form->pnl2->height(), c.middle) << c.client;
        EXPECT_EQ(form->pnlGorny->height(), 112);
        EXPECT_EQ(form->pnldolny->height(), 80);
        EXPECT_EQ(form->pnlKlawiszy->height(), 44);
        if (c.client >= 236) {
            // Stacked without gaps from the top of the client area to its bottom.
            EXPECT_EQ(form->pnl1->y(), 112);
            EXPECT_EQ(form->pnl2->y(), form->pnl1->geometry().bottom() + 1);
            EXPECT_EQ(form->pnl3->y(), form->pnl2->geometry().bottom() + 1);
            EXPECT_EQ(form->pnldolny->y(), form->pnl3->geometry().bottom() + 1);
            EXPECT_EQ(form->pnlKlawiszy->geometry().bottom() + 1, c.client);
        }
    }
    EXPECT_EQ(form->ToolBar1->height(), form->ToolBar3->height());
    EXPECT_EQ(form->pnl22->height(), 29);
}

TEST_F(Form2Test, ResizePlacesTheTopRowsFromTheirLabels)
{
    auto form = CreateForm();
    Show(*form);
    for (int width : {613, 900}) {
        form->resize(width, form->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->pnlGorny->width() == width; }));
        EXPECT_EQ(form->lbl12->x(), 20);
        EXPECT_EQ(form->Edit4->x(), 20 + form->lbl12->width() + 10);
        EXPECT_EQ(form->lblklient->x(), form->Edit4->geometry().right() + 1 + 20);
        EXPECT_EQ(form->edKlient->x(), form->lblklient->geometry().right() + 1 + 10);
        EXPECT_EQ(form->edKlient->geometry().right() + 1, width - 25);
        EXPECT_EQ(form->lblSprawa->x(), 20);
        EXPECT_EQ(form->Edit5->x(), 20 + form->lblSprawa->width() + 10);
        EXPECT_EQ(form->Edit5->geometry().right() + 1, width - 25);
    }
}

TEST_F(Form2Test, GlyphButtonsRunTheMainWindowsCommands)
{
    const struct {
        const char *button, *hint, *command;
    } cases[] = {
        {"btnPierwszy", "Na Pierwszy rekord", "Pierwszy1Click"},
        {"btnPoprzedni", "Poprzedni rekord", "Poprzedni1Click"},
        {"btnNastepny", "Następny rekord", "Nastepny1Click"},
        {"btnOstatni", "Na ostatni rekord", "Ostatni1Click"},
        {"btnDodaj", "Dodaje rekord", "Dodaj1Click"},
        {"btnZniszcz", "Usuwa zaznaczony rekord", "Zniszcz1Click"},
        {"btnZmiana", "Zatwierdza zmiany w tekście rekordu", "Zmiana1Click"},
    };
    auto form = CreateForm();
    Show(*form);
    for (const auto &c : cases) {
        commands.Calls.clear();
        auto *button = form->findChild<QPushButton *>(QLatin1String(c.button));
        ASSERT_TRUE(button) << c.button;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(commands.Calls, std::vector<std::string>{c.command}) << c.button;
    }
}

TEST_F(Form2Test, AFailingCommandIsReportedAndTheWindowGoesOn)
{
    auto form = CreateForm();
    Show(*form);
    commands.Failure = "Error executing SQL statement";
    dialogs.Expect(TMsgDlgType::mtError,
                   QStringLiteral("Operacja na bazie danych nie powiodła się.\n\r\n\rError executing SQL statement"),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    QTest::mouseClick(form->btnZmiana, Qt::LeftButton);
    dialogs.VerifyAllShown();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Form2Test, CancelledColourAndFontDialogsChangeNothing)
{
    auto form = CreateForm();
    const TEditorAppearance before = appearance;
    const QPalette panel = form->pnlGorny->palette();
    const QPalette field = form->Memo2->palette();
    const QFont fieldFont = form->Memo2->font();

    dialogs.ExpectColor(std::nullopt);
    form->mnuKolorFormy->trigger();
    dialogs.ExpectColor(std::nullopt);
    form->mnuKolorOkien->trigger();
    dialogs.ExpectFont(std::nullopt);
    form->mnuFontyOpisu->trigger();
    dialogs.ExpectFont(std::nullopt);
    form->mnuFontyEdycji->trigger();
    dialogs.VerifyAllShown();

    // Each dialog starts from what the window shows.
    EXPECT_EQ(dialogs.ColorPresets, (std::vector<TColor>{clSilver, QColorToColor(field.color(QPalette::Base))}));
    ASSERT_EQ(dialogs.FontPresets.size(), 2u);
    EXPECT_EQ(dialogs.FontPresets[0].Color, clBlack);
    EXPECT_EQ(dialogs.FontPresets[1].Size, 10);
    EXPECT_EQ(dialogs.FontPresets[1].Name, fieldFont.family());

    EXPECT_EQ(form->pnlGorny->palette(), panel);
    EXPECT_EQ(form->Memo2->palette(), field);
    EXPECT_EQ(form->Memo2->font(), fieldFont);
    EXPECT_EQ(appearance.EditorPanelColor, before.EditorPanelColor);
    EXPECT_EQ(appearance.EditorFieldColor, before.EditorFieldColor);
    EXPECT_EQ(appearance.EditorLabelFontColor, before.EditorLabelFontColor);
    EXPECT_EQ(appearance.EditorFieldFontColor, before.EditorFieldFontColor);
    EXPECT_EQ(appearance.EditorFieldFontSize, before.EditorFieldFontSize);
}

TEST_F(Form2Test, ChosenColoursGoToTheControlsAndTheAppearance)
{
    auto form = CreateForm();
    const QList<QWidget *> fields = {form->Edit4,     form->edKlient,  form->Edit5, form->edKrypto1,
                                     form->edKrypto2, form->Memo2,     form->Memo3, form->Memo4};

    dialogs.ExpectColor(0x336699);
    form->mnuKolorFormy->trigger();
    for (QWidget *panel : std::initializer_list<QWidget *>{form->pnlGorny, form->pnl1, form->pnl2, form->pnl3,
                                                            form->pnldolny, form->pnlKlawiszy})
        EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33)) << panel->objectName().toStdString();
    EXPECT_EQ(appearance.EditorPanelColor, 0x336699);

    dialogs.ExpectColor(clAqua);
    form->mnuKolorOkien->trigger();
    for (QWidget *field : fields)
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0, 255, 255)) << field->objectName().toStdString();
    EXPECT_EQ(appearance.EditorFieldColor, clAqua);
    EXPECT_EQ(form->Edit11->palette().color(QPalette::Base), QColor(255, 255, 0));
}

TEST_F(Form2Test, FontCommandsTakeOnlyColourAndSize)
{
    auto form = CreateForm();
    const QString captionFace = form->lbl11->font().family();
    const QString fieldFace = form->Memo2->font().family();
    const QFont password = form->Edit11->font();

    dialogs.ExpectFont(TFontChoice{QStringLiteral("Courier New"), 20, 2, clMaroon});
    form->mnuFontyOpisu->trigger();
    for (QWidget *caption : std::initializer_list<QWidget *>{form->pnlGorny, form->pnldolny, form->pnlKlawiszy,
                                                              form->pnl22, form->ToolBar1, form->ToolBar3,
                                                              form->lbl11, form->lblKrypto1})
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(128, 0, 0))
            << caption->objectName().toStdString();
    EXPECT_EQ(form->lbl11->font().family(), captionFace);
    EXPECT_EQ(appearance.EditorLabelFontColor, clMaroon);
    EXPECT_EQ(appearance.EditorFieldFontSize, 10);

    dialogs.ExpectFont(TFontChoice{QStringLiteral("Courier New"), 16, 2, 0x008000});
    form->mnuFontyEdycji->trigger();
    for (QWidget *field : std::initializer_list<QWidget *>{form->Edit4, form->edKlient, form->Edit5, form->edKrypto1,
                                                            form->edKrypto2, form->Memo2, form->Memo3, form->Memo4}) {
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0, 128, 0)) << field->objectName().toStdString();
        EXPECT_EQ(field->font().pointSize(), 16) << field->objectName().toStdString();
        EXPECT_EQ(field->font().family(), fieldFace) << field->objectName().toStdString();
        EXPECT_FALSE(field->font().italic()) << field->objectName().toStdString();
    }
    EXPECT_EQ(appearance.EditorFieldFontColor, 0x008000);
    EXPECT_EQ(appearance.EditorFieldFontSize, 16);
    EXPECT_EQ(form->Edit11->font(), password);
    EXPECT_EQ(form->Edit11->palette().color(QPalette::Text), QColor(255, 0, 0));
}

} // namespace
