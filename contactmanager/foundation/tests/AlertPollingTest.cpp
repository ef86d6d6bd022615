// The alert poll on a real copy of the shipped database, at the test clock's Monday 5 January 2026,
// 09:00, with the windows it opens recorded by hooks of the test's own.
#include <gmock/gmock.h>

#include <memory>

#include "FoundationTest.h"
#include "foundation/AlertPolling.h"
#include "foundation/DatabaseRoutines.h"
#include "rtl/SysUtils.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The default alert is due today at 08:30, before the test clock's 09:00. It goes to user 3, the
// user the poll counts as its own, and it is unread and of type S.
struct Alert {
    std::string date = "05/01/2026", time = "08:30", type = "S";
    int to = 3;
    bool read = false;
};

class AlertPollingTest : public FoundationDatabaseTest {
protected:
    void SetUp() override
    {
        FoundationDatabaseTest::SetUp();
        // Each hook records what it would have shown in shown_. Only the form named in openForm_
        // counts as open.
        AlertWindows.IsFormOpen = [this](const std::string& name) { return name == openForm_; };
        AlertWindows.ShowAlertTrayIcon = [this] { shown_.push_back("tray icon"); };
        AlertWindows.SetAlertsButtonImage = [this](int image) { shown_.push_back("image " + IntToStr(image)); };
        AlertWindows.ShowAlertMultiple = [this] { shown_.push_back("frmAlertMultiple"); };
        AlertWindows.ShowMeetAlert = [this] { shown_.push_back("frmMeetAlert " + IntToStr(CurrentAlertId)); };
        AlertWindows.ShowRecAlert = [this] { shown_.push_back("frmRecAlert " + IntToStr(CurrentAlertId)); };
    }

    // Resetting the hooks stops lambdas that capture this from outliving the fixture.
    void TearDown() override { AlertWindows = {}; }

    int Add(const Alert& a)
    {
        ClearFieldList();
        AddNumField("To_User_ID", a.to);
        AddDateField("Alert_Date", a.date);
        AddStrField("Alert_Time", a.time);
        AddStrField("Alert_Type", a.type);
        // Been_Read is written only when true, so unread alerts keep the column's default.
        if (a.read) AddBoolField("Been_Read", true);
        EXPECT_TRUE(InsertRecord("Alert"));
        return GetLastInsertKey();
    }

    std::vector<std::string> Pending()
    {
        std::vector<std::string> ids;
        for (int i = 0; i < PendingAlertIds.Count(); ++i) ids.push_back(PendingAlertIds[i]);
        return ids;
    }

    std::string openForm_;
    std::vector<std::string> shown_;};

TEST_F(AlertPollingTest, OnlyTheUsersUnreadAlertsWhoseTimeHasComeArePending)
{
    Alert laterToday, tomorrow, read, someoneElses, lastWeek, thisMinute;
    laterToday.time = "09:30";
    tomorrow.date = "06/01/2026";
    read.read = true;
    someoneElses.to = 4;
    lastWeek.date = "29/12/2025", lastWeek.time = "23:00";
    thisMinute.time = "09:00";
    // These four are never due: one is later today, one tomorrow, one already read and one for
    // user 4.
    for (const Alert& a : {laterToday, tomorrow, read, someoneElses}) Add(a);
    const int old = Add(lastWeek);
    const int now = Add(thisMinute);
    CheckAlerts();
    // An alert from last week and one at exactly 09:00 are both due, so due means at or before
    // now. They come in the order they were added.
    EXPECT_THAT(Pending(), ElementsAre(IntToStr(old), IntToStr(now)));
    // With two alerts pending, the poll shows the tray icon, sets the button to image 12 and opens
    // the window for several alerts.
    EXPECT_THAT(shown_, ElementsAre("tray icon", "image 12", "frmAlertMultiple"));
}

TEST_F(AlertPollingTest, OneAlertOpensTheWindowOfItsType)
{
    // Types M and C open the meeting window. S and an empty type open the other alert window.
    const char* const types[][2] = {{"M", "frmMeetAlert"}, {"C", "frmMeetAlert"}, {"S", "frmRecAlert"}, {"", "frmRecAlert"}};
    for (const auto& [type, window] : types) {
        // The Alert table is emptied each round, so exactly one alert is pending.
        DeleteRecords("Alert", "");
        shown_.clear();
        Alert alert;
        alert.type = type;
        const int id = Add(alert);
        CheckAlerts();
        EXPECT_THAT(shown_, ElementsAre("tray icon", "image 12", std::string(window) + " " + IntToStr(id))) << type;
        EXPECT_EQ(CurrentAlertId, id);
    }
}

TEST_F(AlertPollingTest, QueuedAlertsOnlyChangeTheButton)
{
    Add(Alert());
    AlertQueue = true;
    CheckAlerts();
    // With the queue on, only the tray icon and image 17 appear, no window opens, and the alert
    // stays pending.
    EXPECT_THAT(shown_, ElementsAre("tray icon", "image 17"));
    EXPECT_EQ(PendingAlertIds.Count(), 1);

    // Alert when received wins over the queue.
    shown_.clear();
    AlertWhenReceived = true;
    CheckAlerts();
    EXPECT_THAT(shown_, ElementsAre("tray icon", "image 12", testing::StartsWith("frmRecAlert")));
}

TEST_F(AlertPollingTest, AnOpenAlertOrReminderWindowHoldsThePollBack)
{
    Add(Alert());
    // "41" is put in the list first, to show that a blocked poll leaves the list as it was.
    PendingAlertIds.Add("41");
    for (const char* form : {"frmRecAlert", "frmAlertMultiple", "frmRemind", "frmAlertHist", "frmMeetAlert"}) {
        openForm_ = form;
        CheckAlerts();
        EXPECT_THAT(shown_, IsEmpty()) << form;
        EXPECT_THAT(Pending(), ElementsAre("41")) << form;
    }
    openForm_ = "frmDiary";
    CheckAlerts();
    // A form outside the blocking five lets the poll run: tray icon, image and window make three
    // entries.
    EXPECT_EQ(shown_.size(), 3u);
}

TEST_F(AlertPollingTest, NothingDueOpensNothing)
{
    Alert laterToday;
    laterToday.time = "17:00";
    Add(laterToday);
    PendingAlertIds.Add("41");
    CheckAlerts();
    // When nothing is due, the poll clears the earlier pending list and calls no hook.
    EXPECT_THAT(Pending(), IsEmpty());
    EXPECT_THAT(shown_, IsEmpty());

    // Before the main window has wired its windows, the poll still finds the alerts.
    AlertWindows = {};
    Add(Alert());
    CheckAlerts();
    EXPECT_EQ(PendingAlertIds.Count(), 1);
}

}  // namespace
