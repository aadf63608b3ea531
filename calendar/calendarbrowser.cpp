/*
 * A fixed-size window around one TCalendar, with four buttons that step the selection back or
 * forward by a year or a month. Each calendar change arrives through OnChange; it retitles the
 * window with the selected date and refreshes the calendar's day marks from DueDayHints over the
 * case source. Marks are read only while the window is visible. They are read again only when the
 * shown month changes or CaseListChanged marks the list stale.
 */
#include "calendar/calendarbrowser.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "platform/commandguard.h"
#include "platform/datetime.h"
#include "platform/qtext.h"
#include "resources/resources.h"

namespace {

constexpr int kClientWidth = 407;
constexpr int kClientHeight = 161;

} // namespace

TCalendarBrowser::TCalendarBrowser(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs)
{
    // This must run before the buttons below load their icons from ":/" paths.
    initTemidorResources();
    setObjectName(QStringLiteral("CalendarBrowser"));
    setWindowTitle(QStringLiteral("Kalendarz"));
    // A tool beside the main window: closing the main window ends the
    // program even while the calendar is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(blue);
    setAutoFillBackground(true);
    setFixedSize(kClientWidth, kClientHeight);
    // The window is centred on the primary screen's available area; with no primary screen it
    // keeps its default position.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - kClientWidth) / 2, area.top() + (area.height() - kClientHeight) / 2);
    }

    Calendar1 = new TCalendar(this);
    Calendar1->setObjectName(QStringLiteral("Calendar1"));
    Calendar1->setGeometry(0, 0, kClientWidth, 120);
    // Neither call fires OnChange, so the date stays at the today set by the constructor, and
    // FormCreate sets the first caption.
    Calendar1->SetStartOfWeek(0);
    Calendar1->SetUseCurrentDate(false);
    Calendar1->OnChange = [this](TCalendar *sender) { Calendar1Change(sender); };

    auto button = [this](const char *name, const QString &caption, const char *image, QRect place, bool imageRight,
                         void (TCalendarBrowser::*handler)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(place);
        b->setIcon(QIcon(QString::fromLatin1(image)));
        b->setIconSize(QSize(20, 20));
        // Right to left puts the image after the caption.
        if (imageRight)
            b->setLayoutDirection(Qt::RightToLeft);
        // Each button's handler runs through Guarded, together with the dialogs reference passed
        // to the constructor.
        connect(b, &QPushButton::clicked, this, Guarded(dialogs_, [this, handler] { (this->*handler)(); }));
        return b;
    };
    const QString month = QStringLiteral("Miesiąc");
    BitBtn1 = button("BitBtn1", QStringLiteral("Rok"), ":/CALPREVYEAR", {32, 130, 74, 25}, false,
                     &TCalendarBrowser::BitBtn1Click);
    BitBtn2 = button("BitBtn2", month, ":/CALPREVMONTH", {120, 130, 75, 25}, false, &TCalendarBrowser::BitBtn2Click);
    BitBtn3 = button("BitBtn3", month, ":/CALNEXTMONTH", {209, 130, 75, 25}, true, &TCalendarBrowser::BitBtn3Click);
    BitBtn4 = button("BitBtn4", QStringLiteral("Rok"), ":/CALNEXTYEAR", {298, 130, 76, 25}, true,
                     &TCalendarBrowser::BitBtn4Click);

    FormCreate();
}

void TCalendarBrowser::FormCreate()
{
    showDateInCaption();
}

void TCalendarBrowser::Calendar1Change(TCalendar *)
{
    showDateInCaption();
    updateDueDays();
}

void TCalendarBrowser::showDateInCaption()
{
    // Called from FormCreate and on every calendar change, so the title always follows the
    // selection.
    setWindowTitle(toQString(FormatDateTime("mmmm d, yyyy", Calendar1->SelectedDate())));
}

void TCalendarBrowser::BitBtn1Click()
{
    Calendar1->ShowPreviousYear();
}

void TCalendarBrowser::BitBtn2Click()
{
    Calendar1->ShowPreviousMonth();
}

void TCalendarBrowser::BitBtn3Click()
{
    Calendar1->ShowNextMonth();
}

void TCalendarBrowser::BitBtn4Click()
{
    Calendar1->ShowNextYear();
}

void TCalendarBrowser::SetCaseSource(TCaseSource source)
{
    source_ = std::move(source);
    CaseListChanged();
}

void TCalendarBrowser::CaseListChanged()
{
    // The flag forces a reread even if the shown month has not changed. While the window is hidden
    // the flag stays set until showEvent.
    dueDaysStale_ = true;
    updateDueDays();
}

void TCalendarBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateDueDays();
}

void TCalendarBrowser::updateDueDays()
{
    // A hidden calendar does not read the list; showing it catches up.
    if (!isVisible())
        return;
    const int year = Calendar1->Year(), month = Calendar1->Month();
    // Marks already read for this year and month are kept, so clicking another day in the same
    // month costs no reread. A month step or a stale list triggers a fresh read.
    if (!dueDaysStale_ && year == markedYear_ && month == markedMonth_)
        return;
    Calendar1->SetDayMarks(year, month, DueDayHints(year, month, source_));
    markedYear_ = year;
    markedMonth_ = month;
    dueDaysStale_ = false;
}
