#pragma once
// TCalendarBrowser: the calendar window. A month grid with four buttons that
// step by year and by month; the caption names the selected date. It is
// created once at start and only shown and hidden afterwards, so it keeps the
// date last chosen while the program runs. Days on which a case of the open
// list is due are marked, and resting the pointer on one names those cases.
#include <QWidget>

#include "calendar/calendar.h"
#include "calendar/duedays.h"

class Dialogs;
class QPushButton;

class TCalendarBrowser : public QWidget {
public:
    explicit TCalendarBrowser(Dialogs &dialogs, QWidget *parent = nullptr);

    // Handlers.
    void FormCreate();
    void Calendar1Change(TCalendar *sender);
    void BitBtn1Click(); // previous year
    void BitBtn2Click(); // previous month
    void BitBtn3Click(); // next month
    void BitBtn4Click(); // next year

    // Where the due dates come from: the list the main window holds.
    void SetCaseSource(TCaseSource source);
    // The list was loaded again: the marks follow it (at once when shown,
    // otherwise when the window is shown next).
    void CaseListChanged();

    TCalendar *Calendar1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn4 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showDateInCaption();
    void updateDueDays();

    Dialogs &dialogs_;
    TCaseSource source_;
    bool dueDaysStale_ = true;
    int markedYear_ = 0;
    int markedMonth_ = 0;
};
