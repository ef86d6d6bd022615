// The default rows of a new workgroup; see WorkgroupDefaults.h.
#include "shell/WorkgroupDefaults.h"

#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "rtl/SysUtils.h"

#ifndef MARNOVA_UK_MAP_HOST
// When the build does not define this host, it is empty, and MapUrlTemplate then gives that
// country no Map_URL.
#define MARNOVA_UK_MAP_HOST ""
#endif
#ifndef MARNOVA_US_MAP_HOST
#define MARNOVA_US_MAP_HOST ""
#endif

// The count in the type must match the names listed: with fewer initialisers the remaining entries
// become null pointers, which InsertDefaultCountries would pass on as country names.
const std::array<const char*, 184> DefaultCountries = {
    "Afghanistan", "Albania", "Algeria", "Andorra", "Angola", "Antarctica", "Antigua and Barbuda", "Argentina",
    "Armenia", "Australia", "Austria", "Azerbaijan", "Bahamas", "Bahrain", "Bangladesh", "Barbados", "Belgium",
    "Belize", "Benin", "Bermuda", "Bhutan", "Bolivia", "Bosnia Herchgovina", "Botswana", "Brazil", "Bulgaria",
    "Burkina Faso", "Burma", "Burundi", "Byelorussia", "Cambodia", "Canada", "Cameroon", "Cayman Islands",
    "Central Africa", "Chad", "Chile", "China", "Columbia", "Comoros", "Costa Rica", "Congo", "Croatia", "Cuba",
    "Cyprus", "Czech Republic", "Denmark", "Dominican Republic", "Ecuador", "Egypt", "El Salvador", "England",
    "Eritrea", "Estonia", "Ethiopia", "Falkland Islands", "Fiji", "Finland", "France", "French Guiana",
    "French Polynesia", "Gabon", "Gambia", "Georgia", "Germany", "Ghana", "Gibraltar", "Greece", "Greenland",
    "Guam", "Guatemala", "Guinea", "Guyana", "Hati", "Hondouras", "Hong Kong", "Hungary", "Iceland", "India",
    "Indonesia", "Iran", "Iraq", "Israel", "Italy", "Ivory Coast", "Jamaica", "Japan", "Jordan", "Kazakhstan",
    "Kenya", "Kirgizia", "Kuwait", "Laos", "Latvia", "Lebanon", "Lesotho", "Liberia", "Libya", "Lithuania",
    "Luxembourg", "Madagascar", "Malawi", "Malaysia", "Mali", "Malta", "Mauritania", "Mauritius", "Mexico",
    "Moldova", "Monaco", "Mongolia", "Morocco", "Mozambique", "Myanmar", "Nambia", "Nepal", "Netherlands",
    "New Caledonia", "New Zealand", "Nicaragua", "Niger", "Nigeria", "North Korea", "Northern Ireland", "Norway",
    "Oman", "Pakistan", "Panama", "Papua New Guinea", "Paraguay", "Peru", "Philippines", "Poland", "Portugal",
    "Puerto Rico", "Qatar", "Republic Of Ireland", "Romania", "Russia", "Rwanda", "Samoa", "Saudi Arabia",
    "Scotland", "Senegal", "Seychelles", "Sierra Leone", "Singapore", "Slovak Republic", "Slovenia", "Somalia",
    "South Africa", "South Korea", "Spain", "Sri Lanka", "Sudan", "Surinam", "Sweden", "Switzerland", "Syria",
    "Tadzhik", "Taiwan", "Tanzania", "Thailand", "Togo", "Tonga", "Trinidad And Tobago", "Tunisia", "Turkey",
    "Uganda", "Ukraine", "United Arab Emirates", "United Kingdom", "United States Of America", "Uruguay",
    "Uzbekistan", "Venezuela", "Vietnam", "Virgin Islands", "Wales", "Yemen", "Yugoslavia", "Zaire", "Zambia",
    "Zimbabwe",
};

// Each entry is cut by position. Characters 0-1 give Menu_Linked_ID, 2-3 give Order_Pos and the
// rest gives Menu_Text, so "-503It rained all day" gives -5, 3 and "It rained all day". Every
// entry must keep that exact four-character prefix.
const std::array<const char*, 31> DefaultChroniclePhrases = {
    "-501It was sunny", "-502It was cloudy", "-503It rained all day", "-504There was sunshine and showers",
    "-505It sleeted", "-506It snowed", "-507-", "-508It was very cold", "-509It was cool", "-510It was mild",
    "-511It was warm", "-512It was hot", "-401Mum and dad visited", "-402Mum visited", "-403Dad visited", "-404-",
    "-405Visited mum and dad", "-406Visited mum", "-407Visited dad", "-301Went shopping", "-302Went to the cinema",
    "-303Went to the theatre", "-304Went out for a meal", "-201Received electricity bill",
    "-202Received telephone bill", "-203Received bill for milk", "-204Received bill for the newspapers",
    "-101Paid electricity bill", "-102Paid telephone bill", "-103Paid milkman", "-104Paid for newspapers",
};

// Only the two named countries, matched exactly and case-sensitively, can get a template, and only
// when their host is non-empty. Any other country, or an empty host, yields an empty string.
std::string MapUrlTemplate(const std::string& country, const std::string& ukHost, const std::string& usHost)
{
    if (country == "United Kingdom" && !ukHost.empty()) return "http://" + ukHost + "/streetmap.dll?P2M?P= &Z=1";
    if (country == "United States Of America" && !usHost.empty())
        return "http://" + usHost +
               "/maps/map.adp?country=US&address=&city=&state=&zipcode= &homesubmit.x=22&homesubmit.y=12";
    return {};
}

std::string DefaultMapUrl(const std::string& country)
{
    return MapUrlTemplate(country, MARNOVA_UK_MAP_HOST, MARNOVA_US_MAP_HOST);
}

// Writes one Country row per name, in array order. The field list is cleared before each row so
// that no field of the previous row is carried into the next.
bool InsertDefaultCountries()
{
    for (const char* country : DefaultCountries) {
        ClearFieldList();
        AddStrField("Country_Name", country);
        const std::string map = DefaultMapUrl(country);
        // For a country without a template, Map_URL is left out of the row rather than written as
        // an empty string.
        if (!map.empty()) AddStrField("Map_URL", map);
        // The first failed insert stops the loop; rows already written stay, and the later names
        // are not tried.
        if (!InsertRecord("Country")) return false;
    }
    return true;
}

bool InsertDefaultChroniclePhrases()
{
    // Each entry is copied into a std::string so that substr can cut it.
    for (const std::string phrase : DefaultChroniclePhrases) {
        ClearFieldList();
        // StrToInt of "-5" gives -5, so the group id is stored as a negative number.
        AddNumField("Menu_Linked_ID", StrToInt(phrase.substr(0, 2)));
        AddNumField("Order_Pos", StrToInt(phrase.substr(2, 2)));
        AddStrField("Menu_Text", phrase.substr(4));
        AddNumField("Owner_ID", 0);
        // As with the countries, a failed row ends the loop and the rows before it remain.
        if (!InsertRecord("Chronical_Insert")) return false;
    }
    return true;
}
