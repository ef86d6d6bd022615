// The current user's community list of PrivateItems.h.
#include "foundation/PrivateItems.h"

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/Globals.h"
#include "rtl/SysUtils.h"

std::string GetUserCommunityIds()
{
    TQuery query;
    query.DatabaseName = DatabaseName;
    query.SQL.Add("Select Distinct(Community_ID)");
    query.SQL.Add("From User_In_Community");
    query.SQL.Add("Where User_Detail_ID = " + IntToStr(CurrentUserId));
    query.Open();
    std::string ids;
    for (; !query.Eof(); query.Next()) ids += ZeroPad(NullToInt(query.Fields(0).Value()), 6);
    return ids;
}

void RefreshMyCommunityIds() { MyCommunityIds = GetUserCommunityIds(); }
