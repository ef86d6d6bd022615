// A user's security profile (one Security_Profile row) becomes the ten rights strings of
// Globals.h, which every form tests before it offers a module or a command. The row carries an
// integrity checksum over its description and rights: a row changed outside the program ends it.
// The login loads the profile, and the module switch loads it again, so that the supervisor's
// changes take effect at the next switch.
#pragma once

#include <string>

class TDataSet;

// The columns of a profile row that its checksum protects, in the checksum's order.
struct TProfileRights {
    std::string Description;  // as stored: scrambled
    bool CanUseDiary = false;
    bool CanChangeDiaryAccess = false;
    bool CanUseContacts = false;
    bool PersonalContacts = false;
    std::string ContactRights;  // letters of "DEAV"
    bool CanUsePlanner = false;
    bool PersonalPlans = false;
    std::string PlannerRights;  // letters of "DEAV"
    bool CanUseCommunities = false;
    bool CanSetupCommunities = false;
    bool CanUseMeetings = false;
    bool CanUseAlerts = false;
    bool CanSetupCategories = false;
    bool CanBrowseWeb = false;
    bool CanUseEmail = false;
    bool CanReceiveEmail = false;
    bool CanSendEmail = false;
    bool CanUseNewsgroups = false;
};

// The protected columns of the current row of a "Select *" on Security_Profile; Null reads as
// false or empty, and so does a data set without rows.
TProfileRights ReadProfileRights(TDataSet& row);

// The text RecordChecksum protects: the description, then each right as "Y"/"N" or as its
// letters, joined without separators. Every writer of a profile row stores
// RecordChecksum(ProfileChecksumText(rights)) in its Checksum column.
std::string ProfileChecksumText(const TProfileRights& rights);

// Loads the profile row into the rights strings. When the row's checksum does not match its
// contents (a missing row is checked as an empty one), shows "Security Breach Detected In
// Marnova ..." and asks the application to end; the rights keep their values and the result is
// false, after which the caller reads and writes nothing more for the user.
bool LoadSecurityProfile(int profileId);
