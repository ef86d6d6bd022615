// TMonthCalendar over QCalendarWidget.
#include "vcl/MonthCalendar.h"

#include <QCalendarWidget>
#include <QTextCharFormat>

#include "vcl/qt/Peer.h"

namespace {

// The static cast relies on the peer's widget being the QCalendarWidget that the constructor
// attaches.
QCalendarWidget* Calendar(const TMonthCalendar* calendar) { return static_cast<QCalendarWidget*>(calendar->Peer()->Widget()); }

// The time of day in the value is dropped; only the year, month and day reach the QDate.
QDate ToQDate(TDateTime value)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(value, year, month, day);
    return QDate(year, month, day);
}

// EncodeDate gives the date at midnight, so Date() never carries a time of day.
TDateTime FromQDate(const QDate& date) { return EncodeDate(date.year(), date.month(), date.day()); }

}  // namespace

TMonthCalendar::TMonthCalendar(TComponent* owner) : TWinControl(owner)
{
    auto peer = std::make_unique<ControlPeer>(this);
    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(false);
    calendar->setFocusPolicy(Qt::StrongFocus);
    // The calendar starts on today. This runs before any signal is connected, so it runs no event.
    calendar->setSelectedDate(ToQDate(::Date()));
    peer->Attach(calendar);
    // Every child widget (navigation bar, day table) is registered as a part of the peer, so
    // events on them count as events on the control.
    for (QWidget* part : calendar->findChildren<QWidget*>()) peer->AddPart(part);
    peer->SetNativeMouseFirst(true);
    ControlPeer* raw = peer.get();
    // A click on a day goes through the peer's Dispatch to UserPicked, which runs Click.
    QObject::connect(calendar, &QCalendarWidget::clicked, raw, [this, raw](QDate date) {
        raw->Dispatch([this, date] { UserPicked(FromQDate(date)); });
    });
    // Each page change, from the arrows or the month menu, reaches MonthShown so the new month's
    // bold days are asked for.
    QObject::connect(calendar, &QCalendarWidget::currentPageChanged, raw, [this, raw](int year, int month) {
        raw->Dispatch([this, year, month] { MonthShown(year, month); });
    });
    AttachPeer(std::move(peer));
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 191, 154);
}

TDateTime TMonthCalendar::Date() const { return FromQDate(Calendar(this)->selectedDate()); }

void TMonthCalendar::SetDate(TDateTime date)
{
    QCalendarWidget* calendar = Calendar(this);
    const QDate target = ToQDate(date);
    // This must be worked out before setCurrentPage, since afterwards the shown month and year
    // always equal the target.
    const bool newPage = target.year() != calendar->yearShown() || target.month() != calendar->monthShown();
    {
        // Blocking the signals keeps clicked and currentPageChanged quiet, so setting Date runs no
        // event. The bold days are then refreshed directly below, and only when the page moved.
        const QSignalBlocker blocker(calendar);
        calendar->setSelectedDate(target);
        calendar->setCurrentPage(target.year(), target.month());
    }
    if (newPage) MonthShown(target.year(), target.month());
}

void TMonthCalendar::SetFirstDayOfWeek(TCalDayOfWeek day)
{
    firstDayOfWeek_ = day;
    // Indexed by the enum's order, dowMonday = 0 to dowSunday = 6. dowLocaleDefault lies past the
    // table and takes the locale's first day instead.
    static constexpr Qt::DayOfWeek days[] = {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday,
                                             Qt::Friday, Qt::Saturday, Qt::Sunday};
    Calendar(this)->setFirstDayOfWeek(day == dowLocaleDefault ? QLocale().firstDayOfWeek() : days[day]);
}

void TMonthCalendar::SetWeekNumbers(bool show)
{
    weekNumbers_ = show;
    Calendar(this)->setVerticalHeaderFormat(show ? QCalendarWidget::ISOWeekNumbers : QCalendarWidget::NoVerticalHeader);
}

int TMonthCalendar::ShownMonth() const { return Calendar(this)->monthShown(); }
int TMonthCalendar::ShownYear() const { return Calendar(this)->yearShown(); }

void TMonthCalendar::UserPicked(TDateTime) { Click(); }

void TMonthCalendar::MonthShown(int year, int month)
{
    if (!OnGetMonthInfo) return;
    // The month's days in bold where the program says so.
    std::uint32_t bold = 0;
    OnGetMonthInfo(this, static_cast<std::uint32_t>(month), bold);
    QCalendarWidget* calendar = Calendar(this);
    const QDate first(year, month, 1);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        QTextCharFormat format;
        // Bit day-1 of the mask picks bold. For example, bold = 0x5 bolds days 1 and 3. Every day
        // gets a format, so days that were bold before turn normal again.
        format.setFontWeight((bold >> (day - 1)) & 1 ? QFont::Bold : QFont::Normal);
        calendar->setDateTextFormat(QDate(year, month, day), format);
    }
}
