// TfrmProfileMaint: the security profile dialog of the supervisor options and user maintenance. It
// edits the Security_Profile row CurrentProfileId (a new general profile when that is 0 or less,
// or the profile of the user being edited when ProfileScope is "This"), keeps the rights'
// dependencies while boxes are ticked, and writes the row with its checksum. After an insert
// CurrentProfileId holds the new key. Callers lock an existing profile around the dialog. The form
// frees itself once it has closed.
#pragma once

#include "vcl/Form.h"

class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TPanel;

class TfrmProfileMaint : public TForm {
public:
    explicit TfrmProfileMaint(TComponent* owner);

    TLabel* lblDescription;
    TEdit* txtDescription;
    TPanel* panRights;
    TCheckBox* chkDiary;
    TCheckBox* chkDiaryAccess;
    TCheckBox* chkContacts;
    TCheckBox* chkPersonalContacts;
    TCheckBox* chkDeleteContacts;
    TCheckBox* chkEditContacts;
    TCheckBox* chkAddContacts;
    TCheckBox* chkViewContacts;
    TCheckBox* chkPlanner;
    TCheckBox* chkPersonalPlans;
    TCheckBox* chkDeletePlans;
    TCheckBox* chkEditPlans;
    TCheckBox* chkAddPlans;
    TCheckBox* chkViewPlans;
    TCheckBox* chkCategories;
    TCheckBox* chkCommunities;
    TCheckBox* chkSetUpCommunities;
    TCheckBox* chkMeetings;
    TCheckBox* chkAlerts;
    TCheckBox* chkWeb;
    TCheckBox* chkEmail;
    TCheckBox* chkReceiveEmails;
    TCheckBox* chkSendEmails;
    TCheckBox* chkUseNewsgroups;
    TButton* cmdUpdate;
    TButton* cmdCancel;
    TButton* cmdHelp;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void chkDiaryClick(TObject* Sender);
    void chkContactsClick(TObject* Sender);
    void chkDeleteContactsClick(TObject* Sender);
    void chkPlannerClick(TObject* Sender);
    void chkDeletePlansClick(TObject* Sender);
    void chkEmailClick(TObject* Sender);
    void chkCommunitiesClick(TObject* Sender);
    void cmdUpdateClick(TObject* Sender);
    void cmdCancelClick(TObject* Sender);
    void cmdHelpClick(TObject* Sender);

private:
    // The dependency rules; a box they change runs its own click handler, which then does nothing.
    void DiaryRule();
    void ContactsRule();
    void PlannerRule();
    void EmailRule();
    void ContactLettersRule();
    void PlannerLettersRule();
    void CommunitiesRule();
    bool applyingRules_ = false;
};
