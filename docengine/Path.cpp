// Path storage: buffers from the C heap, so that they can later grow by reallocation.
#include "docengine/Path.h"

#include <cstdlib>

void Path::Init()
{
    // Releases the buffers first, so Init on a path that already holds points drops them.
    Free();
    filled = 0;
    stroked = 1;
    temporary = 0;
    growBy = 1;
}

void Path::Free()
{
    // Buffers marked external are only forgotten here, not freed.
    if (!external) {
        std::free(verbs);
        std::free(points);
    }
    verbs = nullptr;
    points = nullptr;
    free = 0;
    count = 0;
    cursor = 0;
    external = 0;
}

bool Path::Allocate(std::int32_t capacity, std::int32_t step)
{
    Free();
    // A zero or negative capacity still gets one slot.
    if (capacity < 1) capacity = 1;
    auto* newVerbs = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(capacity)));
    auto* newPoints = static_cast<Coord*>(std::malloc(static_cast<std::size_t>(capacity) * sizeof(Coord)));
    // If either allocation fails, both are freed, leaving the path as empty as Free left it.
    if (!newVerbs || !newPoints) {
        std::free(newVerbs);
        std::free(newPoints);
        return false;
    }
    verbs = newVerbs;
    points = newPoints;
    free = capacity;
    // A step of zero or less becomes 1.
    growBy = step <= 0 ? 1 : step;
    return true;
}
