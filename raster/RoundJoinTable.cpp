#include "raster/RoundJoinTable.h"

#include <array>
#include <cmath>

namespace {

struct Fixed {
    int index;
    double value;
};

// The entries the original's table holds at these indices.
constexpr Fixed FixedEntries[] = {{-256, 1.3180947}, {-200, 0.9419775}, {-128, 0.7683480},
                                  {-64, 0.6530627},  {0, 0.5519703},    {64, 0.4558716},
                                  {128, 0.3572266},  {200, 0.2268579},  {256, 0.0}};

double CircularHandle(int index)
{
    const double theta = std::acos(index / 256.0);
    return 4.0 / 3.0 * std::tan(theta / 4.0);
}

std::array<std::int32_t, 513> BuildTable()
{
    std::array<std::int32_t, 513> table{};
    for (int i = -256; i <= 256; ++i) {
        // The scale between the circular factor and the original's entries, interpolated linearly
        // between the fixed points (the last span keeps the scale of 200, where both reach 0 at 256).
        int k = 0;
        while (k + 2 < static_cast<int>(std::size(FixedEntries)) && FixedEntries[k + 1].index <= i) ++k;
        const Fixed a = FixedEntries[k], b = FixedEntries[k + 1];
        const double ra = a.value / CircularHandle(a.index);
        const double rb = b.index == 256 ? ra : b.value / CircularHandle(b.index);
        const double t = static_cast<double>(i - a.index) / (b.index - a.index);
        const double value = CircularHandle(i) * (ra + (rb - ra) * t);
        table[i + 256] = static_cast<std::int32_t>(std::lround(value * 268435456.0));
    }
    for (const Fixed& f : FixedEntries) table[f.index + 256] = static_cast<std::int32_t>(std::lround(f.value * 268435456.0));
    table[256] = QuarterCircleHandle;
    return table;
}

const std::array<std::int32_t, 513>& Table()
{
    static const std::array<std::int32_t, 513> table = BuildTable();
    return table;
}

}  // namespace

std::int32_t RoundJoinEntry(int index) { return Table()[index + 256]; }

std::int32_t RoundJoinHandle(std::int64_t cosFixed)
{
    // A cosine computed from rounded vectors can stray just outside -1 .. 1.
    if (cosFixed < -65536) cosFixed = -65536;
    if (cosFixed > 65536) cosFixed = 65536;
    const std::int64_t position = (cosFixed + 65536) * 256;  // 16 fractional bits
    const auto i = static_cast<int>(position >> 16);
    const std::int64_t fraction = position & 0xFFFF;
    const std::array<std::int32_t, 513>& t = Table();
    if (i >= 512) return t[512];
    return static_cast<std::int32_t>(t[i] + ((std::int64_t{t[i + 1]} - t[i]) * fraction >> 16));
}
