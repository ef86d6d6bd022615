// The private-item rule and the current user's community list of PrivateItems.h.
#include "foundation/PrivateItems.h"

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "rtl/SysUtils.h"
#include "vcl/Screen.h"

namespace {

// Each id takes exactly six characters in an id list.
constexpr std::size_t EntryLength = 6;

// The entries of an id list as numbers; a trailing part shorter than six characters is no entry.
template <typename Visit>
bool AnyEntry(const std::string& ids, Visit visit)
{
    // at + 6 <= size skips a short tail, so "0000120003" visits only 12.
    for (std::size_t at = 0; at + EntryLength <= ids.size(); at += EntryLength)
        if (visit(StrToIntDef(ids.substr(at, EntryLength), 0))) return true;
    return false;
}

class HourGlass {
public:
    // The saved cursor is restored by the destructor even when a look-up throws. Copying is
    // deleted so the restore happens once.
    HourGlass() : previous_(Screen->Cursor()) { Screen->SetCursor(crHourGlass); }
    ~HourGlass() { Screen->SetCursor(previous_); }
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;

private:
    TCursor previous_;
};

}  // namespace

std::string IdListEntry(int id) { return ZeroPad(id, EntryLength); }

bool IdListHas(const std::string& ids, int id)
{
    const std::string entry = IdListEntry(id);
    // Matches are tried only at multiples of six. In "000001200000", id 1200 ("001200") sits at
    // offset 3 and is not found.
    for (std::size_t at = 0; at + EntryLength <= ids.size(); at += EntryLength)
        if (ids.compare(at, EntryLength, entry) == 0) return true;
    return false;
}

bool CanSeePrivate(int ownerId, const std::string& userIds, const std::string& communityIds,
                   const std::string& myCommunityIds)
{
    if (ownerId == CurrentUserId) return true;
    if (IdListHas(userIds, CurrentUserId)) return true;
    // Any community entry found among the user's own communities shows the row. Empty lists give
    // false here.
    return AnyEntry(communityIds, [&](int community) { return IdListHas(myCommunityIds, community); });
}

bool IsPrivateHidden(int ownerId, const std::string& userIds, const std::string& communityIds)
{
    // This relies on MyCommunityIds having been filled by RefreshMyCommunityIds.
    return !CanSeePrivate(ownerId, userIds, communityIds, MyCommunityIds);
}

std::string GetUserCommunityIds()
{
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select Distinct(Community_ID)");
    query.SQL.Add("From User_In_Community");
    query.SQL.Add("Where User_Detail_ID = " + IntToStr(CurrentUserId));
    query.Open();
    std::string ids;
    // A Null community id becomes 0 and is added as "000000".
    for (; !query.Eof(); query.Next()) ids += ZeroPad(NullToInt(query.Fields(0).Value()), 6);
    return ids;
}

void RefreshMyCommunityIds() { MyCommunityIds = GetUserCommunityIds(); }

bool IsSelectedDiaryItemHidden()
{
    // Id 0 returns before the cursor changes or any look-up runs.
    if (CurrentDiaryId == 0) return false;
    const HourGlass busy;
    const bool recurring = CurrentDiaryId < 0 || CurrentDiaryItemKind == "Event";
    const std::string table = recurring ? "Recurr_Head" : "Diary";
    // A negative id is negated for the Recurr_Head look-up, so -42 gives "Recurr_Head_ID = 42".
    const std::string condition = recurring ? "Recurr_Head_ID = " + IntToStr(CurrentDiaryId < 0 ? -CurrentDiaryId : CurrentDiaryId)
                                            : "Diary_ID = " + IntToStr(CurrentDiaryId);
    // A row that is not private costs one look-up. The owner-name test below also stops before the
    // access lists are read.
    if (!LookupBool("Private", table, condition)) return false;
    if (CurrentDiaryOwnerName == CurrentUserFullName) return false;
    const std::string communityIds = LookupStr("Private_Access_Community_IDs", table, condition);
    const std::string userIds = LookupStr("Private_Access_User_IDs", table, condition);
    // The first character of CurrentDiaryOwner is dropped and the rest read as the owner id. An
    // empty or non-numeric rest gives 0.
    return IsPrivateHidden(StrToIntDef(CurrentDiaryOwner.substr(CurrentDiaryOwner.empty() ? 0 : 1), 0), userIds,
                           communityIds);
}

void FillAccessList(TStrings& accessList, const std::string& userIds, const std::string& communityIds)
{
    accessList.Clear();
    AnyEntry(userIds, [&](int id) {
        accessList.Add("U" + IntToStr(id));
        // Returning false keeps AnyEntry going through every entry.
        return false;
    });
    AnyEntry(communityIds, [&](int id) {
        accessList.Add("C" + IntToStr(id));
        return false;
    });
}

void ReadAccessList(const TStrings& accessList, std::string& userIds, std::string& communityIds)
{
    userIds.clear();
    communityIds.clear();
    for (int i = 0; i < accessList.Count(); ++i) {
        const std::string& entry = accessList[i];
        if (entry.empty()) continue;
        // Entries whose first letter is neither U nor C are skipped. A non-numeric rest becomes id
        // 0.
        const int id = StrToIntDef(entry.substr(1), 0);
        // Ids are re-padded in list order, so "U12", "C3", "U345" give users "000012000345" and
        // communities "000003".
        if (entry[0] == 'U') userIds += IdListEntry(id);
        else if (entry[0] == 'C') communityIds += IdListEntry(id);
    }
}
