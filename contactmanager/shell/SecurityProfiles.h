// Writing security profile rows: the field list of a profile with its integrity checksum, and the
// two built-in general profiles that every workgroup has. The profile dialog, the first-run set-up
// and the supervisor options write profiles only through here, so that each row's checksum covers
// exactly the values written (SecurityProfile.h of the foundation reads and checks them).
#pragma once

#include "foundation/SecurityProfile.h"

// The literal descriptions of the built-in profiles, which the program tests.
inline constexpr char StandardProfileName[] = "(Standard User Default)";
inline constexpr char ManagerProfileName[] = "(Manager Default)";

// Adds the profile's columns to the field list, in the order the profile dialog writes them, with
// Checksum computed over them. The description is given as stored (scrambled).
void AddProfileFields(const TProfileRights& rights);

// The rights of a built-in profile: every right, with the contact and plan letters "DEAV" for the
// manager and "EAV" for a standard user.
TProfileRights BuiltInProfile(const char* name);

// Inserts "(Manager Default)" and then "(Standard User Default)" as general profiles. False, after
// the write warning, when a row could not be written.
bool InsertBuiltInProfiles();
