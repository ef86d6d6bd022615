// What a new workgroup's database starts with besides its users: the country list of the address
// forms and the phrases of the chronicle's menus. The first-run set-up writes them into a new
// database whose tables are still empty.
#pragma once

#include <array>
#include <string>

// The country names, in the order they are inserted.
extern const std::array<const char*, 184> DefaultCountries;

// The chronicle phrases: a minus sign and the group digit (the Menu_Linked_ID), a two-digit position
// in the group (Order_Pos) and the menu text ("-" for a separator line).
extern const std::array<const char*, 31> DefaultChroniclePhrases;

// The map address template of a country's Map_URL, a blank standing where the postal code goes;
// empty for a country without a map service. The map services' hosts are settings of the build
// (MARNOVA_UK_MAP_HOST, MARNOVA_US_MAP_HOST); a host left empty gives its country no map.
std::string DefaultMapUrl(const std::string& country);
// The same for the given hosts.
std::string MapUrlTemplate(const std::string& country, const std::string& ukHost, const std::string& usHost);

// Inserts the default countries; false, after the write warning, when a row could not be written.
bool InsertDefaultCountries();
// Inserts the default chronicle phrases; false, after the write warning, when a row failed.
bool InsertDefaultChroniclePhrases();
