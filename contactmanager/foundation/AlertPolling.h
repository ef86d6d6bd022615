// The alert poll: the main window's 30-second alarm timer and the alerts window call CheckAlerts,
// which finds the current user's unread alerts whose date and time have come and opens the window
// that shows them.
//
// The windows it opens or waits for belong to the alerts and meetings modules and to the main
// window. The main window wires them into AlertWindows when it is created; until then (and in
// tests that leave a hook empty) a missing hook opens nothing and counts as a closed window.
#pragma once

#include <functional>
#include <string>

struct AlertWindowHooks {
    // Whether a form of that name is open (IsFormOpen of the form conventions).
    std::function<bool(const std::string& formName)> IsFormOpen;
    // The main window's alert tray icon.
    std::function<void()> ShowAlertTrayIcon;
    // The picture of the main window's Alerts toolbar button (12 alerts shown, 17 alerts queued);
    // the main window changes it only when it shows another.
    std::function<void(int imageIndex)> SetAlertsButtonImage;
    // TfrmAlertMultiple ("frmAlertMultiple"), modally: the alerts of PendingAlertIds.
    std::function<void()> ShowAlertMultiple;
    // TfrmMeetAlert ("frmMeetAlert"), modally: the meeting alert CurrentAlertId.
    std::function<void()> ShowMeetAlert;
    // TfrmRecAlert ("frmRecAlert"), modally: the received alert CurrentAlertId.
    std::function<void()> ShowRecAlert;
};

inline AlertWindowHooks AlertWindows;

// Does nothing while a form named "frmRecAlert", "frmAlertMultiple", "frmRemind", "frmAlertHist"
// or "frmMeetAlert" is open. Otherwise refills PendingAlertIds with the unread alerts of the
// current user that are due (dated before today, or today at a time that has come) and, when there
// are any, shows the tray icon and then: when AlertWhenReceived is set or AlertQueue is not, the
// Alerts button's image 12 and the multiple-alerts window for several alerts, or for one the
// meeting-alert window (Alert_Type "M" or "C") or the received-alert window with CurrentAlertId
// set; when alerts are queued, only the button's image 17. Database errors reach the caller.
void CheckAlerts();
