// The private-item rule, the current user's community list, the check of the item selected in the
// diary and the selector's hand-over, on a real copy of the shipped database.
#include <gtest/gtest.h>

#include <memory>

#include "FoundationTest.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/PrivateItems.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"

namespace {

// Join inserts one User_In_Community row linking a user to a community, with record type "U"
// unless another is given.
class PrivateItemsTest : public FoundationDatabaseTest {
protected:
    void Join(int user, int community, const std::string& recordType = "U")
    {
        // The field list is shared by the insert helpers; clearing it first keeps fields from
        // earlier rows out of this one.
        ClearFieldList();
        AddNumField("User_Detail_ID", user);
        AddNumField("Community_ID", community);
        AddStrField("Record_Type", recordType);
        ASSERT_TRUE(InsertRecord("User_In_Community"));
    }
};

TEST_F(PrivateItemsTest, MyCommunityIdsFollowTheMemberships)
{
    // Before any membership exists the list is empty.
    RefreshMyCommunityIds();
    EXPECT_EQ(MyCommunityIds, "");
    Join(3, 3);
    Join(3, 7);
    Join(3, 7);  // listed once
    Join(4, 9);
    // Only user 3's communities are listed, and user 4's are not: 3 and 7 each as six zero-padded
    // digits, with the duplicate 7 listed once.
    RefreshMyCommunityIds();
    EXPECT_EQ(MyCommunityIds, "000003000007");
    Join(3, 123456);
    // The list is kept in MyCommunityIds and changes only on a refresh.
    EXPECT_EQ(MyCommunityIds, "000003000007");  // until the next refill
    RefreshMyCommunityIds();
    // 123456 already fills six digits, so it is appended without padding.
    EXPECT_EQ(MyCommunityIds, "000003000007123456");
}

// The viewer is user 10; owner 10 is that same user. "000001000020" holds no entry 000010, yet
// "000010" appears inside it at offset 1, across two entries, which must not count, so entries
// match only on six-character boundaries.
TEST(PrivateItemRuleTest, OwnersListedUsersAndMembersOfListedCommunitiesSeeARow)
{
    struct Case {
        const char* who;
        int owner;
        const char* users;
        const char* communities;
        const char* mine;
        bool sees;
    } cases[] = {
        {"the owner, whatever the lists", 10, "000001", "000007", "", true},
        {"the owner of a row shared with nobody", 10, "", "", "", true},
        {"a listed user", 1, "000001000010000020", "", "", true},
        {"a user whose id only straddles two entries", 1, "000001000020", "", "", false},
        {"a member of a listed community", 1, "", "000007", "000003000007", true},
        {"a member of another community", 1, "", "000008", "000003000007", false},
        {"an outsider", 1, "000002", "000005", "000003", false},
        {"an outsider of a row shared with nobody", 1, "", "", "000003", false},
        {"a community entry cut short counts for nothing", 1, "", "0000070003", "000003", false},
    };
    for (const Case& c : cases) {
        // Clears the globals left over from the previous case.
        ResetProgramState();
        CurrentUserId = 10;
        // CanSeePrivate is given the viewer's communities directly, while IsPrivateHidden reads
        // them from MyCommunityIds, which is set just before it and must come out as the exact
        // opposite.
        EXPECT_EQ(CanSeePrivate(c.owner, c.users, c.communities, c.mine), c.sees) << c.who;
        MyCommunityIds = c.mine;
        EXPECT_EQ(IsPrivateHidden(c.owner, c.users, c.communities), !c.sees) << c.who;
    }
}

TEST(PrivateItemRuleTest, TheSelectorsHandOverIsUAndCEntriesInPlainDecimal)
{
    TStringList access;
    access.Add("left over");
    // The earlier "left over" entry is gone afterwards; users come first as U entries, then
    // communities as C entries, without zero padding: "000012000345" gives U12 and U345.
    FillAccessList(access, "000012000345", "000003");
    ASSERT_EQ(access.Count(), 3);
    EXPECT_EQ(access[0], "U12");
    EXPECT_EQ(access[1], "U345");
    EXPECT_EQ(access[2], "C3");

    // The selector's answer, in its order: users and communities may come mixed.
    access.Clear();
    access.Add("C3");
    access.Add("U7");
    access.Add("C12");
    std::string users = "000001", communities = "000001";
    // Both strings are replaced, not appended to; the mixed entries are sorted out by their letter
    // and padded in list order, so C3 and C12 give "000003000012".
    ReadAccessList(access, users, communities);
    EXPECT_EQ(users, "000007");
    EXPECT_EQ(communities, "000003000012");
    access.Clear();
    // An empty list empties both strings.
    ReadAccessList(access, users, communities);
    EXPECT_EQ(users + communities, "");
}

class SelectedDiaryItemTest : public PrivateItemsTest {
protected:
    // The current user's full name differs from the diary owner's, so the selected items belong to
    // another user's diary.
    void SetUp() override
    {
        PrivateItemsTest::SetUp();
        CurrentUserFullName = "John Smith";
        CurrentDiaryOwner = "U5";
        CurrentDiaryOwnerName = "Ann Other";
    }

    // Inserts a row owned by user 5 into the given table and returns its new key; EXPECT rather
    // than ASSERT is used because ASSERT needs a void function.
    int AddItem(const std::string& table, bool isPrivate, const std::string& users = "", const std::string& communities = "")
    {
        ClearFieldList();
        AddNumField("User_Detail_ID", 5);
        AddBoolField("Private", isPrivate);
        AddStrField("Private_Access_User_IDs", users);
        AddStrField("Private_Access_Community_IDs", communities);
        EXPECT_TRUE(InsertRecord(table));
        return GetLastInsertKey();
    }
};

TEST_F(SelectedDiaryItemTest, APrivateItemOfAnotherUsersDiaryIsHiddenUnlessSharedWithTheUser)
{
    // Private and shared with nobody: hidden. Sharing with user 3 makes it visible; a row that is
    // not private is never hidden.
    CurrentDiaryId = AddItem("Diary", true);
    EXPECT_TRUE(IsSelectedDiaryItemHidden());
    CurrentDiaryId = AddItem("Diary", true, "000003");
    EXPECT_FALSE(IsSelectedDiaryItemHidden());
    CurrentDiaryId = AddItem("Diary", false);
    EXPECT_FALSE(IsSelectedDiaryItemHidden());

    // Recurring items by their negative id, events by their kind.
    const int head = AddItem("Recurr_Head", true, "", "000009");
    // A negative CurrentDiaryId selects the Recurr_Head row whose id is head, which is shared only
    // with community 9.
    CurrentDiaryId = -head;
    EXPECT_TRUE(IsSelectedDiaryItemHidden());
    MyCommunityIds = "000009";
    EXPECT_FALSE(IsSelectedDiaryItemHidden());
    MyCommunityIds = "";
    CurrentDiaryId = head;
    // With MyCommunityIds emptied again, the same id taken as a positive id with kind "Event"
    // comes out hidden.
    CurrentDiaryItemKind = "Event";
    EXPECT_TRUE(IsSelectedDiaryItemHidden());

    // No item selected, or the user's own diary: never hidden.
    CurrentDiaryId = 0;
    EXPECT_FALSE(IsSelectedDiaryItemHidden());
    CurrentDiaryId = head;
    // A diary owner's name equal to the user's full name marks the user's own diary.
    CurrentDiaryOwnerName = CurrentUserFullName;
    EXPECT_FALSE(IsSelectedDiaryItemHidden());
}

}  // namespace
