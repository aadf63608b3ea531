#pragma once
// The record editor with a host that stands in for the main window: real
// labels and action, a command recorder, scripted dialogs.
#include <QAction>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/form2.h"
#include "tests/support/scripteddialogs.h"

class RecordingCommands : public IRecordCommands {
public:
    void Pierwszy1Click() override { record("Pierwszy1Click"); }
    void Poprzedni1Click() override { record("Poprzedni1Click"); }
    void Nastepny1Click() override { record("Nastepny1Click"); }
    void Ostatni1Click() override { record("Ostatni1Click"); }
    void Dodaj1Click() override { record("Dodaj1Click"); }
    void Zmiana1Click() override { record("Zmiana1Click"); }
    void Zniszcz1Click() override { record("Zniszcz1Click"); }

    std::vector<std::string> Calls;
    const char *Failure = nullptr; // when set, every command throws this message

private:
    void record(const char *name)
    {
        Calls.push_back(name);
        if (Failure)
            throw std::runtime_error(Failure);
    }
};

class Form2Test : public ::testing::Test {
protected:
    Form2Test() { Regeneruj1.setEnabled(false); }

    std::unique_ptr<TForm2> CreateForm()
    {
        return std::make_unique<TForm2>(
            TEditorHost{&commands, &lblLewa, &lblTop, &lblSzer, &lblWys, &Regeneruj1, &appearance}, dialogs);
    }

    static void Show(TForm2 &form)
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The client area is what lies below the menu bar.
    static void SetClientHeight(TForm2 &form, int height)
    {
        QWidget *client = form.centralWidget();
        form.resize(form.width(), form.height() - client->height() + height);
        ASSERT_TRUE(QTest::qWaitFor([&] { return client->height() == height; }));
    }

    static void FillFields(TForm2 &form)
    {
        form.Edit4->SetText("2024-05-01");
        form.edKlient->SetText("Kowalski");
        form.Edit5->SetText("Spadek");
        form.edKrypto1->SetText("k1");
        form.edKrypto2->SetText("k2");
        form.Memo2->SetText("opis\r\ndruga linia");
        form.Memo3->SetText("adres");
        form.Memo4->SetText("stan");
    }

    ScriptedDialogs dialogs;
    RecordingCommands commands;
    QLabel lblLewa{QStringLiteral("10")};
    QLabel lblTop{QStringLiteral("10")};
    QLabel lblSzer{QStringLiteral("602")};
    QLabel lblWys{QStringLiteral("673")};
    QAction Regeneruj1{nullptr};
    TEditorAppearance appearance;
};
