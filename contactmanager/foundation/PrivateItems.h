// Private items: a private row is shown to its owner and to the users and communities the owner
// chose, kept as id lists - six zero-padded digits per id, no separator: ids 12 and 345 give
// "000012000345". Every module that lists private rows asks CanSeePrivate row by row, with the
// current user's own communities (MyCommunityIds) fetched once beforehand; the editors of
// shareable rows let the owner choose through the access selector (frmPrivateAccess.h), handing
// the choice over in PrivateAccessList as "U12" and "C3" entries.
#pragma once

#include <string>

class TStrings;

// ---- Id lists ----
// The id as an entry of an id list (ZeroPad to six digits).
std::string IdListEntry(int id);
// Whether one whole six-character entry of the list is the id; a match across two entries does
// not count.
bool IdListHas(const std::string& ids, int id);

// ---- The rule ----
// True when the current user may see a private row: he owns it, he is in its user list, or one of
// the communities in its community list is in myCommunityIds. An empty pair of lists shows the row
// to its owner alone. Issues no query.
bool CanSeePrivate(int ownerId, const std::string& userIds, const std::string& communityIds,
                   const std::string& myCommunityIds);
// The opposite of CanSeePrivate with MyCommunityIds.
bool IsPrivateHidden(int ownerId, const std::string& userIds, const std::string& communityIds);

// The communities of the current user as an id list, in the order the database returns them.
std::string GetUserCommunityIds();

// MyCommunityIds := GetUserCommunityIds(). The login calls it once the user is known, and every
// change of the user's community memberships calls it afterwards, so that rows shared with a
// community are seen whatever module is open.
void RefreshMyCommunityIds();

// Whether the diary item CurrentDiaryId (a Recurr_Head row when negative or when
// CurrentDiaryItemKind is "Event", else a Diary row) is private, lies in another user's diary
// (CurrentDiaryOwnerName is not CurrentUserFullName) and is hidden from the current user. Never
// for CurrentDiaryId 0. At most three look-ups.
bool IsSelectedDiaryItemHidden();

// ---- The selector's hand-over (steps 1 and 3 of every users button) ----
// Fills `accessList` (PrivateAccessList) with "U" + each user id and then "C" + each community id
// of the row's lists, in plain decimal.
void FillAccessList(TStrings& accessList, const std::string& userIds, const std::string& communityIds);
// Rebuilds the row's two id lists from `accessList`, in its order.
void ReadAccessList(const TStrings& accessList, std::string& userIds, std::string& communityIds);
