// The current user's community list on a real copy of the shipped database.
#include <gtest/gtest.h>

#include <memory>

#include "FoundationTest.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/PrivateItems.h"

namespace {

class PrivateItemsTest : public FoundationDatabaseTest {
protected:
    void Join(int user, int community, const std::string& recordType = "U")
    {
        ClearFieldList();
        AddNumField("User_Detail_ID", user);
        AddNumField("Community_ID", community);
        AddStrField("Record_Type", recordType);
        ASSERT_TRUE(InsertRecord("User_In_Community"));
    }
};

TEST_F(PrivateItemsTest, MyCommunityIdsFollowTheMemberships)
{
    RefreshMyCommunityIds();
    EXPECT_EQ(MyCommunityIds, "");
    Join(3, 3);
    Join(3, 7);
    Join(3, 7);  // listed once
    Join(4, 9);
    RefreshMyCommunityIds();
    EXPECT_EQ(MyCommunityIds, "000003000007");
    Join(3, 123456);
    EXPECT_EQ(MyCommunityIds, "000003000007");  // until the next refill
    RefreshMyCommunityIds();
    EXPECT_EQ(MyCommunityIds, "000003000007123456");
}

}  // namespace
