// How a path's verb byte is read: bit 1 set means an on-curve point (a move when bit 2 is set
// too, otherwise a line); otherwise bit 2 set means a curve point; otherwise a line point. Bit 0
// closes the figure at that point.
#pragma once

#include <cstdint>

enum class VerbKind { Move, Line, Curve };

inline VerbKind ClassifyVerb(std::uint8_t verb)
{
    if (verb & 2) return verb & 4 ? VerbKind::Move : VerbKind::Line;
    return verb & 4 ? VerbKind::Curve : VerbKind::Line;
}

inline bool ClosesFigure(std::uint8_t verb) { return verb & 1; }
