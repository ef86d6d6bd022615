// Private items: a private row is shown to its owner and to the users and communities the owner
// chose, kept as id lists (six zero-padded digits per id, no separator: ids 12 and 345 give
// "000012000345"). The rule needs the current user's own communities, which MyCommunityIds holds.
//
// So far this file holds only the current user's community list and its refill. The rule itself
// (CanSeePrivate, IsPrivateHidden, IsSelectedDiaryItemHidden) and the access selector
// TfrmPrivateAccess are still to be added here, with the form layer.
#pragma once

#include <string>

// The communities of the current user as an id list, in the order the database returns them.
std::string GetUserCommunityIds();

// MyCommunityIds := GetUserCommunityIds(). The login calls it once the user is known, and every
// change of the user's community memberships calls it afterwards, so that rows shared with a
// community are seen whatever module is open.
void RefreshMyCommunityIds();
