// The security profile dialog; see frmProfileMaint.h.
#include "shell/frmProfileMaint.h"

#include <string>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/FormConventions.h"
#include "foundation/Globals.h"
#include "foundation/SecurityProfile.h"
#include "foundation/SystemServices.h"
#include "rtl/SysUtils.h"
#include "shell/FormBuilding.h"
#include "shell/SecurityProfiles.h"
#include "shell/ToolsPlacement.h"
#include "vcl/CheckBox.h"
#include "vcl/Panel.h"

namespace {

// Each box is placed on panRights at 210 by 17 and takes the panel's colour; a hidden box keeps a
// value that is still read and saved.
TCheckBox* MakeCheck(TfrmProfileMaint* form, const char* name, const char* caption, int left, int top,
                     bool shown = true)
{
    auto* check = MakeControl<TCheckBox>(form, form->panRights, name, left, top, 210, 17);
    check->SetCaption(caption);
    check->SetParentColor(true);
    check->SetVisible(shown);
    return check;
}

// Enables or disables a box; one that becomes disabled is unticked.
void Allow(TCheckBox* box, bool allowed)
{
    // Unticking on disable means a right whose module is switched off is never saved as granted.
    box->SetEnabled(allowed);
    if (!allowed) box->SetChecked(false);
}

// View follows Delete, Edit and Add: ticked and locked while any of them is ticked, else free as
// far as its module allows.
void ViewFollows(TCheckBox* master, TCheckBox* remove, TCheckBox* edit, TCheckBox* add, TCheckBox* view)
{
    // Example: ticking Edit ticks View and greys it, so View cannot be removed while a stronger
    // right stands. With Delete, Edit and Add all clear, View is enabled only when the module box
    // is ticked; otherwise Allow greys and unticks it.
    if (remove->Checked() || edit->Checked() || add->Checked()) {
        view->SetChecked(true);
        view->SetEnabled(false);
    } else {
        Allow(view, master->Checked());
    }
}

// Builds the rights string in the fixed order D, E, A, V; for example Edit and View ticked give
// "EV". No ticks give an empty string, which cmdUpdateClick rejects when the module itself is
// ticked.
std::string Letters(TCheckBox* remove, TCheckBox* edit, TCheckBox* add, TCheckBox* view)
{
    return std::string(remove->Checked() ? "D" : "") + (edit->Checked() ? "E" : "") + (add->Checked() ? "A" : "") +
           (view->Checked() ? "V" : "");
}

// Either built-in profile name locks the description box in FormShow.
bool IsBuiltInName(const std::string& description)
{
    return description == StandardProfileName || description == ManagerProfileName;
}

// The full name typed in the open user maintenance form, for the name of a profile of that user.
std::string UserFormFullName()
{
    // Yields an empty string when the user maintenance form is not open or has no edit named
    // txtFullName.
    TCustomForm* userForm = FindOpenForm("frmUserMaint");
    auto* fullName = userForm ? dynamic_cast<TCustomEdit*>(userForm->FindComponent("txtFullName")) : nullptr;
    return fullName ? fullName->Text() : std::string();
}

// Sets the flag for the life of the object and then restores the value it had before, not false. A
// rule run inside another rule's scope therefore leaves the flag set until the outermost scope
// ends. The click handlers that SetChecked fires meanwhile see the flag and return.
class RuleScope {
public:
    explicit RuleScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~RuleScope() { flag_ = was_; }

private:
    bool& flag_;
    bool was_;
};

}  // namespace

// Builds every control in code and wires the handlers. The boxes built hidden (personal contacts,
// personal plans, the four plan letters and newsgroups) still exist: they are loaded, kept by the
// rules and saved like the visible ones.
TfrmProfileMaint::TfrmProfileMaint(TComponent* owner) : TForm(owner)
{
    SetName("frmProfileMaint");
    SetCaption("Security Profile Maintenance");
    SetBorderStyle(bsDialog);
    SetBorderIcons({});
    SetClientWidth(476);
    SetClientHeight(300);

    lblDescription = MakeLabel(this, this, "lblDescription", "Description", 12, 15);
    txtDescription = MakeEdit(this, this, "txtDescription", 88, 12, 376, 50);

    panRights = MakeControl<TPanel>(this, this, "panRights", 12, 44, 452, 208);
    panRights->SetCaption("");
    panRights->SetBevelOuter(bvLowered);
    panRights->SetTag(1);

    chkDiary = MakeCheck(this, "chkDiary", "Can Use Diary/Tasks", 12, 10);
    chkDiaryAccess = MakeCheck(this, "chkDiaryAccess", "Can Change Diary Access", 28, 30);
    chkContacts = MakeCheck(this, "chkContacts", "Can Use Contacts", 12, 56);
    // Hidden and at the same place as chkDeleteContacts; its value is still saved as
    // PersonalContacts.
    chkPersonalContacts = MakeCheck(this, "chkPersonalContacts", "Can Delete, Edit And Add Personal Contacts", 28,
                                    76, false);
    chkDeleteContacts = MakeCheck(this, "chkDeleteContacts", "Can Delete Contacts", 28, 76);
    chkEditContacts = MakeCheck(this, "chkEditContacts", "Can Edit Contacts", 28, 96);
    chkAddContacts = MakeCheck(this, "chkAddContacts", "Can Add Contacts", 28, 116);
    chkViewContacts = MakeCheck(this, "chkViewContacts", "Can View Contacts", 28, 136);
    chkPlanner = MakeCheck(this, "chkPlanner", "Can Use Planner", 12, 162);
    chkPersonalPlans = MakeCheck(this, "chkPersonalPlans", "Can Delete, Edit And Add Personal Plans", 28, 182, false);
    // The four plan letters are hidden and share one position; only PlannerRule and
    // PlannerLettersRule set them.
    chkDeletePlans = MakeCheck(this, "chkDeletePlans", "Can Delete Plans", 28, 182, false);
    chkEditPlans = MakeCheck(this, "chkEditPlans", "Can Edit Plans", 28, 182, false);
    chkAddPlans = MakeCheck(this, "chkAddPlans", "Can Add Plans", 28, 182, false);
    chkViewPlans = MakeCheck(this, "chkViewPlans", "Can View Plans", 28, 182, false);
    chkCategories = MakeCheck(this, "chkCategories", "Can Set-Up Categories", 12, 182);

    chkCommunities = MakeCheck(this, "chkCommunities", "Can Use Communities", 236, 10);
    chkSetUpCommunities = MakeCheck(this, "chkSetUpCommunities", "Can Set-Up Own Communities", 252, 30);
    chkMeetings = MakeCheck(this, "chkMeetings", "Can Use Meetings", 236, 56);
    chkAlerts = MakeCheck(this, "chkAlerts", "Can Use Alerts", 236, 76);
    chkWeb = MakeCheck(this, "chkWeb", "Can Browse The Web", 236, 96);
    chkEmail = MakeCheck(this, "chkEmail", "Can Use Email", 236, 122);
    chkReceiveEmails = MakeCheck(this, "chkReceiveEmails", "Can Receive Email", 252, 142);
    chkSendEmails = MakeCheck(this, "chkSendEmails", "Can Send Email", 252, 162);
    chkUseNewsgroups = MakeCheck(this, "chkUseNewsgroups", "Can Use Newsgroups", 252, 182, false);

    cmdUpdate = MakeButton(this, this, "cmdUpdate", "&Update", 158, 264);
    cmdUpdate->SetDefault(true);
    cmdCancel = MakeButton(this, this, "cmdCancel", "&Cancel", 236, 264);
    cmdHelp = MakeButton(this, this, "cmdHelp", "&Help", 389, 264);

    OnShow = Handler(this, &TfrmProfileMaint::FormShow);
    OnClose = Handler(this, &TfrmProfileMaint::FormClose);
    chkDiary->OnClick = Handler(this, &TfrmProfileMaint::chkDiaryClick);
    chkContacts->OnClick = Handler(this, &TfrmProfileMaint::chkContactsClick);
    // Delete, Edit and Add share one handler, because each of them only has to re-apply the rule
    // for View.
    for (TCheckBox* letter : {chkDeleteContacts, chkEditContacts, chkAddContacts})
        letter->OnClick = Handler(this, &TfrmProfileMaint::chkDeleteContactsClick);
    chkPlanner->OnClick = Handler(this, &TfrmProfileMaint::chkPlannerClick);
    for (TCheckBox* letter : {chkDeletePlans, chkEditPlans, chkAddPlans})
        letter->OnClick = Handler(this, &TfrmProfileMaint::chkDeletePlansClick);
    chkEmail->OnClick = Handler(this, &TfrmProfileMaint::chkEmailClick);
    chkCommunities->OnClick = Handler(this, &TfrmProfileMaint::chkCommunitiesClick);
    cmdUpdate->OnClick = Handler(this, &TfrmProfileMaint::cmdUpdateClick);
    cmdCancel->OnClick = Handler(this, &TfrmProfileMaint::cmdCancelClick);
    cmdHelp->OnClick = Handler(this, &TfrmProfileMaint::cmdHelpClick);
}

void TfrmProfileMaint::FormShow(TObject*)
{
    CenterForm(this);
    if (ToolsWindowOpen()) SetLeft(ToolsAreaLeft(this));
    StyleForm(this);

    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select *");
    query.SQL.Add("From Security_Profile");
    // Reads the row CurrentProfileId, the one profile this dialog edits.
    query.SQL.Add("Where Security_Profile_ID = " + IntToStr(CurrentProfileId));
    query.Open();
    const TProfileRights r = ReadProfileRights(query);
    query.Close();

    // A profile for one user is named after the full name typed in user maintenance; any other
    // profile shows its stored description unscrambled.
    txtDescription->SetText(ProfileScope == "This" ? "Profile For " + UserFormFullName()
                                                   : UnscrambleText(r.Description));
    {
        // The boxes are set with the flag raised, so the click events they fire do not run rules
        // on a half-loaded profile.
        RuleScope loading(applyingRules_);
        chkDiary->SetChecked(r.CanUseDiary);
        chkDiaryAccess->SetChecked(r.CanChangeDiaryAccess);
        chkContacts->SetChecked(r.CanUseContacts);
        chkDeleteContacts->SetChecked(r.ContactRights.find('D') != std::string::npos);
        chkEditContacts->SetChecked(r.ContactRights.find('E') != std::string::npos);
        chkAddContacts->SetChecked(r.ContactRights.find('A') != std::string::npos);
        chkViewContacts->SetChecked(r.ContactRights.find('V') != std::string::npos);
        chkPlanner->SetChecked(r.CanUsePlanner);
        // The plan letters are ticked whatever PlannerRights holds; PlannerRule then keeps them
        // ticked or clears them with the Planner box.
        for (TCheckBox* letter : {chkDeletePlans, chkEditPlans, chkAddPlans, chkViewPlans}) letter->SetChecked(true);
        chkCategories->SetChecked(r.CanSetupCategories);
        chkCommunities->SetChecked(r.CanUseCommunities);
        chkSetUpCommunities->SetChecked(r.CanSetupCommunities);
        chkMeetings->SetChecked(r.CanUseMeetings);
        chkAlerts->SetChecked(r.CanUseAlerts);
        chkWeb->SetChecked(r.CanBrowseWeb);
        chkEmail->SetChecked(r.CanUseEmail);
        chkReceiveEmails->SetChecked(r.CanReceiveEmail);
        chkSendEmails->SetChecked(r.CanSendEmail);
        chkUseNewsgroups->SetChecked(r.CanUseNewsgroups);
    }
    // The module rules run before the letter rules: ContactsRule enables or clears the letters
    // first, and ContactLettersRule then sets View from the letters it left.
    DiaryRule();
    ContactsRule();
    PlannerRule();
    EmailRule();
    ContactLettersRule();
    PlannerLettersRule();
    CommunitiesRule();

    // The description cannot be edited for a built-in profile, for a profile of one user, or for
    // an existing profile opened while user maintenance is open.
    const bool fixedName = IsBuiltInName(txtDescription->Text()) || ProfileScope == "This" ||
                           (CurrentProfileId > 0 && FindOpenForm("frmUserMaint"));
    SetEditEnabled(txtDescription, !fixedName);
    // The snapshot is taken once the rules have settled the boxes, so Cancel compares against the
    // state as it was shown.
    SnapshotFormValues(this);
    if (!fixedName) FocusControl(txtDescription);
}

// caFree makes the form free itself after closing, so no caller may use the pointer afterwards.
void TfrmProfileMaint::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }

// ---- Dependency rules ----

void TfrmProfileMaint::DiaryRule()
{
    // Without diary use, the diary access right is greyed and cleared.
    RuleScope applying(applyingRules_);
    Allow(chkDiaryAccess, chkDiary->Checked());
}

void TfrmProfileMaint::ContactsRule()
{
    RuleScope applying(applyingRules_);
    // Unticking Contacts greys and clears all four letters, View included.
    for (TCheckBox* letter : {chkDeleteContacts, chkEditContacts, chkAddContacts, chkViewContacts})
        Allow(letter, chkContacts->Checked());
}

void TfrmProfileMaint::PlannerRule()
{
    RuleScope applying(applyingRules_);
    // The plan letters have no boxes on show: a profile that may use the planner has them all.
    for (TCheckBox* letter : {chkDeletePlans, chkEditPlans, chkAddPlans, chkViewPlans}) {
        // A ticked Planner grants every plan letter; an unticked one clears them all.
        Allow(letter, chkPlanner->Checked());
        if (chkPlanner->Checked()) letter->SetChecked(true);
    }
}

void TfrmProfileMaint::EmailRule()
{
    RuleScope applying(applyingRules_);
    // The hidden newsgroups box follows Email as well, so it is cleared whenever Email is
    // unticked.
    for (TCheckBox* right : {chkReceiveEmails, chkSendEmails, chkUseNewsgroups}) Allow(right, chkEmail->Checked());
}

void TfrmProfileMaint::ContactLettersRule()
{
    RuleScope applying(applyingRules_);
    ViewFollows(chkContacts, chkDeleteContacts, chkEditContacts, chkAddContacts, chkViewContacts);
}

void TfrmProfileMaint::PlannerLettersRule()
{
    RuleScope applying(applyingRules_);
    ViewFollows(chkPlanner, chkDeletePlans, chkEditPlans, chkAddPlans, chkViewPlans);
}

void TfrmProfileMaint::CommunitiesRule()
{
    RuleScope applying(applyingRules_);
    Allow(chkSetUpCommunities, chkCommunities->Checked());
}

void TfrmProfileMaint::chkDiaryClick(TObject*)
{
    if (!applyingRules_) DiaryRule();
}

void TfrmProfileMaint::chkContactsClick(TObject*)
{
    if (applyingRules_) return;
    // Example: ticking Contacts when all letters were cleared earlier enables them;
    // ContactLettersRule then leaves View enabled and unticked until a letter is ticked.
    ContactsRule();
    ContactLettersRule();
}

void TfrmProfileMaint::chkDeleteContactsClick(TObject*)
{
    // The shared handler of Delete, Edit and Add; any of them re-applies the View rule.
    if (!applyingRules_) ContactLettersRule();
}

void TfrmProfileMaint::chkPlannerClick(TObject*)
{
    if (applyingRules_) return;
    PlannerRule();
    PlannerLettersRule();
}

void TfrmProfileMaint::chkDeletePlansClick(TObject*)
{
    // Only the hidden plan letters run this handler, and only when their value is changed in code.
    if (!applyingRules_) PlannerLettersRule();
}

void TfrmProfileMaint::chkEmailClick(TObject*)
{
    if (!applyingRules_) EmailRule();
}

void TfrmProfileMaint::chkCommunitiesClick(TObject*)
{
    if (!applyingRules_) CommunitiesRule();
}

// ---- Saving ----

void TfrmProfileMaint::cmdUpdateClick(TObject*)
{
    // Every failing check adds its own line, so the user sees all the reasons at once, each ended
    // by "\r".
    std::string reasons;
    if (IsBlank(txtDescription->Text())) reasons += "Description Not Specified\r";
    const std::string contactLetters = Letters(chkDeleteContacts, chkEditContacts, chkAddContacts, chkViewContacts);
    const std::string planLetters = Letters(chkDeletePlans, chkEditPlans, chkAddPlans, chkViewPlans);
    // A ticked module with no letters is refused rather than saved as a right without content.
    if (chkContacts->Checked() && contactLetters.empty()) reasons += "No Contact Rights Have Been Specified\r";
    if (chkPlanner->Checked() && planLetters.empty()) reasons += "No Planner Rights Have Been Specified\r";
    // Email counts as specified when at least one of its three rights is ticked, the hidden
    // newsgroups box included.
    if (chkEmail->Checked() && !chkReceiveEmails->Checked() && !chkSendEmails->Checked() &&
        !chkUseNewsgroups->Checked())
        reasons += "No Email Rights Have Been Specified\r";
    if (!reasons.empty()) {
        ShowCannotUpdate(reasons);
        return;
    }

    TProfileRights r;
    // The description is stored scrambled; FormShow unscrambles it again.
    r.Description = ScrambleText(txtDescription->Text());
    r.CanUseDiary = chkDiary->Checked();
    r.CanChangeDiaryAccess = chkDiaryAccess->Checked();
    r.CanUseContacts = chkContacts->Checked();
    r.PersonalContacts = chkPersonalContacts->Checked();
    r.ContactRights = contactLetters;
    r.CanUsePlanner = chkPlanner->Checked();
    r.PersonalPlans = chkPersonalPlans->Checked();
    r.PlannerRights = planLetters;
    r.CanUseCommunities = chkCommunities->Checked();
    r.CanSetupCommunities = chkSetUpCommunities->Checked();
    r.CanUseMeetings = chkMeetings->Checked();
    r.CanUseAlerts = chkAlerts->Checked();
    r.CanSetupCategories = chkCategories->Checked();
    r.CanBrowseWeb = chkWeb->Checked();
    r.CanUseEmail = chkEmail->Checked();
    r.CanReceiveEmail = chkReceiveEmails->Checked();
    r.CanSendEmail = chkSendEmails->Checked();
    r.CanUseNewsgroups = chkUseNewsgroups->Checked();
    ClearFieldList();
    AddProfileFields(r);
    // A profile for one user is tied to that user through SelectedUserId.
    if (ProfileScope == "This") AddNumField("User_Detail_ID", SelectedUserId);

    bool written;
    // An id above 0 updates that row; 0 or less inserts a new one.
    if (CurrentProfileId > 0) {
        written = UpdateRecord("Security_Profile", "Security_Profile_ID = " + IntToStr(CurrentProfileId));
    } else {
        written = InsertRecord("Security_Profile");
        // The key of this insert, which another workstation's insert cannot overtake.
        if (written) CurrentProfileId = GetLastInsertKey();
    }
    // When the write fails the dialog stays open with its values, so the user can try again or
    // cancel.
    if (written) CloseForm(this);
}

void TfrmProfileMaint::cmdCancelClick(TObject*)
{
    // Closes only when there are no changes or CanDiscardChanges allows them to be dropped.
    if (CanDiscardChanges(this)) Close();
}

void TfrmProfileMaint::cmdHelpClick(TObject*) { ShowHelpTopic("Tools\\Add_Profile.htm"); }
