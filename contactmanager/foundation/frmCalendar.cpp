// The date picker.
#include "foundation/frmCalendar.h"

#include "foundation/Conversions.h"
#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"
#include "vcl/Button.h"
#include "vcl/CustomEdit.h"
#include "vcl/Label.h"
#include "vcl/MonthCalendar.h"
#include "vcl/Panel.h"
#include "vcl/Shape.h"
#include "win/Registry.h"

namespace {

// Captions of the month panels, January first; the panel for MonthCaptions[m] is named "pan" plus
// m + 1, and MonthClick reads the month back from that name.
constexpr const char* MonthCaptions[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Each button is owned by the form, so it is freed with it, but its parent can be a panel. The
// text after "|" in the hint is the long hint.
TButton* MakeButton(TfrmCalendar* form, TWinControl* parent, const char* name, const char* caption,
                    const char* hint, TRect bounds)
{
    auto* button = new TButton(form);
    button->SetName(name);
    button->SetParent(parent);
    button->SetCaption(caption);
    button->SetHint(hint);
    button->SetBoundsRect(bounds);
    return button;
}

// Unlike MakeButton, every panel made here has the form itself as parent.
TPanel* MakePanel(TfrmCalendar* form, const std::string& name, const std::string& caption, TRect bounds)
{
    auto* panel = new TPanel(form);
    panel->SetName(name);
    panel->SetParent(form);
    panel->SetCaption(caption);
    panel->SetBoundsRect(bounds);
    panel->Font()->SetName("Comic Sans MS");
    return panel;
}

// The user's first day of the week; none for a value that names no day.
bool StartingDay(TCalDayOfWeek& day)
{
    // Monday is used when the key or its value is missing.
    std::string name = "Monday";
    TRegistry registry(KEY_READ);
    if (registry.OpenKeyReadOnly(RegistryKey + "\\Calendar") && registry.ValueExists("Starting Day"))
        name = registry.ReadString("Starting Day");
    // The position in this list is cast straight to TCalDayOfWeek, so the order must match that
    // enum. The comparison is case-sensitive: "monday" names no day, and the calendar keeps its
    // own first day.
    static constexpr const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < 7; ++i) {
        if (name == names[i]) {
            day = static_cast<TCalDayOfWeek>(i);
            return true;
        }
    }
    return false;
}

}  // namespace

TfrmCalendar::TfrmCalendar(TComponent* owner) : TForm(owner)
{
    SetName("frmCalendar");
    SetCaption("Select Date");
    SetBorderStyle(bsDialog);
    SetClientWidth(264);
    SetClientHeight(320);
    SetShowHint(true);

    // Two rows of six panels, 40 pixels apart across and 26 down. For August, m = 7 gives row 1
    // and column 1, so left 52 and top 34.
    for (int m = 0; m < 12; ++m) {
        const int row = m / 6;
        const int column = m % 6;
        panMonths[static_cast<std::size_t>(m)] =
            MakePanel(this, "pan" + IntToStr(m + 1), MonthCaptions[m], Bounds(12 + column * 40, 8 + row * 26, 38, 24));
        panMonths[static_cast<std::size_t>(m)]->SetColor(clWhite);
        panMonths[static_cast<std::size_t>(m)]->OnClick = Handler(this, &TfrmCalendar::MonthClick);
    }
    cmdPrevYear = MakeButton(this, this, "cmdPrevYear", "<", "Previous Year|Move To Next Year", Bounds(60, 64, 24, 24));
    // panYear's caption is the only store of the year shown. ShownYear parses it back, so every
    // year change goes through SetShownYear.
    panYear = MakePanel(this, "panYear", "2001", Bounds(88, 64, 88, 24));
    panYear->SetColor(clWhite);
    cmdNextYear = MakeButton(this, this, "cmdNextYear", ">", "Next Year|Move To Next Year", Bounds(180, 64, 24, 24));

    panCalendar = MakePanel(this, "panCalendar", "", Bounds(12, 96, 240, 176));
    panCalendar->SetBevelOuter(bvNone);
    shpShadow = new TShape(this);
    shpShadow->SetName("shpShadow");
    shpShadow->SetParent(panCalendar);
    shpShadow->Brush()->SetColor(clBlack);
    mntCalendar = new TMonthCalendar(this);
    mntCalendar->SetName("mntCalendar");
    mntCalendar->SetParent(panCalendar);
    mntCalendar->SetShowToday(false);
    mntCalendar->SetShowTodayCircle(false);
    mntCalendar->Font()->SetName("Arial");
    mntCalendar->SetTop(4);
    cmdPrev = MakeButton(this, panCalendar, "cmdPrev", "<", "Previous Month|Move To Previous Month", Bounds(0, 6, 20, 20));
    cmdNext = MakeButton(this, panCalendar, "cmdNext", ">", "Next Month|Move To Next Month", Bounds(0, 6, 20, 20));

    cmdSelect = MakeButton(this, this, "cmdSelect", "&Select", "Select High-Lighted Date And Close Window",
                           Bounds(12, 284, 76, 25));
    cmdSelect->SetDefault(true);
    cmdWeekJump = MakeButton(this, this, "cmdWeekJump", "&Today", "Jump To Date|Jump To Specified Date",
                             Bounds(94, 284, 76, 25));
    cmdCancel = MakeButton(this, this, "cmdCancel", "&Cancel", "Cancel Date Selection", Bounds(176, 284, 76, 25));
    cmdCancel->SetCancel(true);

    OnShow = Handler(this, &TfrmCalendar::FormShow);
    cmdPrev->OnClick = Handler(this, &TfrmCalendar::cmdPrevClick);
    cmdNext->OnClick = Handler(this, &TfrmCalendar::cmdNextClick);
    cmdPrevYear->OnClick = Handler(this, &TfrmCalendar::cmdPrevYearClick);
    cmdNextYear->OnClick = Handler(this, &TfrmCalendar::cmdNextYearClick);
    cmdWeekJump->OnClick = Handler(this, &TfrmCalendar::cmdWeekJumpClick);
    cmdSelect->OnClick = Handler(this, &TfrmCalendar::cmdSelectClick);
    cmdCancel->OnClick = Handler(this, &TfrmCalendar::cmdCancelClick);
    mntCalendar->OnDblClick = Handler(this, &TfrmCalendar::mntCalendarDblClick);
}

// A caption that is not a number reads as 2001.
int TfrmCalendar::ShownYear() const { return StrToIntDef(panYear->Caption(), 2001); }

void TfrmCalendar::SetShownYear(int year) { panYear->SetCaption(IntToStr(year)); }

void TfrmCalendar::FormShow(TObject*)
{
    // This runs on every showing, so a changed registry value applies the next time the picker
    // opens.
    TCalDayOfWeek firstDay;
    if (StartingDay(firstDay)) mntCalendar->SetFirstDayOfWeek(firstDay);
    CenterForm(this);
    StyleForm(this);

    // The calendar in the middle of its panel, its shadow behind it, the month arrows over its title.
    const int left = (panCalendar->Width() - mntCalendar->Width()) / 2 - 2;
    mntCalendar->SetLeft(left);
    shpShadow->SetBounds(left + 8, mntCalendar->Top() + 8, mntCalendar->Width() - 4, mntCalendar->Height() - 4);
    shpShadow->SendToBack();
    cmdPrev->SetLeft(left + 5);
    cmdNext->SetLeft(left + 164);
    cmdPrev->BringToFront();
    cmdNext->BringToFront();

    // With no target box the text is empty. Whatever start is chosen passes through DateToText, so
    // the fixed positions below read the program's format.
    const std::string given = PickerTargetEdit ? PickerTargetEdit->Text() : std::string();
    const std::string start = DateToText(IsValidDate(given) ? Variant(given) : Variant::FromDateTime(Date()));
    // MidStr counts from 1. "25/12/2001" with the day first gives the month at 4 ("12") and the
    // year at 7 ("2001"). The clamp keeps a bad month from indexing past panMonths.
    const int month = StrToIntDef(DateMonthFirst ? MidStr(start, 1, 2) : MidStr(start, 4, 2), 1);
    // MonthClick refreshes the calendar with the old year. SetShownYear only changes the caption,
    // so the SetDate after it is what puts the calendar on the start date.
    MonthClick(panMonths[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)]);
    SetShownYear(StrToIntDef(MidStr(start, 7, 4), 2001));
    mntCalendar->SetDate(StrToDate(start));
}

void TfrmCalendar::MonthClick(TObject* Sender)
{
    // Only a month panel can be a sender; anything else is ignored.
    auto* clicked = dynamic_cast<TPanel*>(Sender);
    if (!clicked) return;
    for (TPanel* panel : panMonths) panel->SetColor(clWhite);
    clicked->SetColor(clAqua);
    ShownMonth = StrToIntDef(clicked->Name().substr(3), 1);
    UpdateCalendar();
    mntCalendar->Repaint();
}

void TfrmCalendar::UpdateCalendar()
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Date(), year, month, day);
    // In the current month today stays selected; any other month opens on its 1st.
    if (ShownMonth == month && ShownYear() == year) mntCalendar->SetDate(Date());
    else mntCalendar->SetDate(EncodeDate(ShownYear(), ShownMonth, 1));
}

void TfrmCalendar::cmdPrevClick(TObject*)
{
    // January steps back to December of the year before. The year is changed first so that
    // UpdateCalendar, called by MonthClick, sees it. These arrows do not apply the 1800 to 3000
    // limit of the year buttons.
    if (ShownMonth == 1) {
        SetShownYear(ShownYear() - 1);
        MonthClick(panMonths[11]);
    } else {
        // ShownMonth - 2 is the index of the month before: May (5) gives index 3, which is pan4
        // (April).
        MonthClick(panMonths[static_cast<std::size_t>(ShownMonth - 2)]);
    }
}

void TfrmCalendar::cmdNextClick(TObject*)
{
    if (ShownMonth == 12) {
        SetShownYear(ShownYear() + 1);
        MonthClick(panMonths[0]);
    } else {
        // ShownMonth itself is the index of the following month.
        MonthClick(panMonths[static_cast<std::size_t>(ShownMonth)]);
    }
}

void TfrmCalendar::cmdPrevYearClick(TObject*)
{
    // Re-clicking the current month panel is what redraws the calendar in the new year.
    if (ShownYear() > 1800) SetShownYear(ShownYear() - 1);
    MonthClick(panMonths[static_cast<std::size_t>(ShownMonth - 1)]);
}

void TfrmCalendar::cmdNextYearClick(TObject*)
{
    if (ShownYear() < 3000) SetShownYear(ShownYear() + 1);
    MonthClick(panMonths[static_cast<std::size_t>(ShownMonth - 1)]);
}

void TfrmCalendar::cmdWeekJumpClick(TObject*)
{
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Date(), year, month, day);
    // MonthClick runs with the old year. Once the year is set, UpdateCalendar finds this month and
    // year and selects today.
    MonthClick(panMonths[static_cast<std::size_t>(month - 1)]);
    SetShownYear(year);
    mntCalendar->SetDate(Date());
    UpdateCalendar();
}

void TfrmCalendar::cmdSelectClick(TObject*)
{
    // Resetting the label's colour undoes any colouring that marked the date as needed.
    if (PickerTargetLabel) PickerTargetLabel->Font()->SetColor(clWindowText);
    if (PickerTargetEdit) PickerTargetEdit->SetText(DateToText(Variant::FromDateTime(mntCalendar->Date())));
    CloseForm(this);
    // Hidden placeholder boxes ("Dummy" in their names) must not take the focus.
    if (PickerTargetEdit && PickerTargetEdit->Enabled() && PickerTargetEdit->Name().find("Dummy") == std::string::npos &&
        PickerTargetEdit->CanFocus())
        PickerTargetEdit->SetFocus();
}

void TfrmCalendar::cmdCancelClick(TObject*) { CloseForm(this); }

void TfrmCalendar::mntCalendarDblClick(TObject*)
{
    // Double-clicking a day selects it only while the Select button is enabled.
    if (cmdSelect->Enabled()) cmdSelectClick(cmdSelect);
}
