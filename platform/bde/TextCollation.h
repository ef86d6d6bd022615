// How the database layer orders and compares text, as Access did: without regard to case, and
// with accented Latin letters sorted beside their plain letter (Öztürk between Jones and Smith)
// while still differing from it in equality (Öztürk is not Ozturk). The SQLite collation ACCESS
// and TTable's key search both use it, so that a seek finds what an ordered read put in place.
#pragma once

#include <string_view>

namespace bde {

// < 0, 0 or > 0.
int CollateText(std::string_view a, std::string_view b);

}  // namespace bde
