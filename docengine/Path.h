// The growable path of points and one-byte verbs that every drawable record works on. Verbs: 6
// starts a sub-path, 2 draws a line to the point, 4 is one of the three points of a cubic Bezier
// segment; bit 0 on the last verb of a sub-path closes it. The path owns both buffers.
#pragma once

#include <cstdint>

#include "docengine/Coord.h"

class Path {
public:
    static constexpr std::uint8_t MoveTo = 6;
    static constexpr std::uint8_t LineTo = 2;
    static constexpr std::uint8_t CurveTo = 4;
    static constexpr std::uint8_t CloseFlag = 1;

    Path() = default;
    ~Path() { Free(); }
    Path(const Path&) = delete;
    Path& operator=(const Path&) = delete;

    // Empty and stroked.
    void Init();
    void Free();
    // Releases the buffers and makes room for `capacity` points (at least 1); false, keeping
    // nothing, when memory is short.
    bool Allocate(std::int32_t capacity, std::int32_t growBy);

    std::int32_t filled = 0;
    std::int32_t stroked = 1;
    std::int32_t temporary = 0;
    std::uint8_t* verbs = nullptr;
    Coord* points = nullptr;
    std::int32_t free = 0;
    std::int32_t count = 0;
    std::int32_t growBy = 1;
    std::int32_t external = 0;
    std::int32_t cursor = 0;
};
