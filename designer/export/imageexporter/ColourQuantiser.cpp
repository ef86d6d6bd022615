// The box-splitting colour quantiser (see ColourQuantiser.h). The histogram has 33 cells per axis;
// a channel value v falls in cell round(31 v / 255) + 1, so cell 0 stays empty and, once the
// histogram is turned into cumulative moments, the moments of any box come from eight corners.
// Boxes are split where the two halves together represent their pixels best, and the box with the
// largest squared error is split next, until the palette is full or no box can be split.
#include "imageexporter/ColourQuantiser.h"

#include <algorithm>
#include <cmath>

namespace ImageExporter {

namespace {

constexpr double Invalid = -1e100;  // a score no valid box reaches
constexpr double ValidFloor = -1e50;

// The smallest channel value whose cell index exceeds i.
constexpr int CellLow[33] = {0,   5,   13,  21,  29,  38,  46,  54,  62,  70,  79,  87,  95,  103, 112, 120, 128,
                             136, 144, 153, 161, 169, 177, 186, 194, 202, 210, 218, 227, 235, 243, 251, 256};

constexpr std::array<BYTE, 256> CellOfValue = [] {
    std::array<BYTE, 256> cells{};
    for (int v = 0; v < 256; ++v) cells[v] = static_cast<BYTE>((31 * v + 127) / 255 + 1);
    return cells;
}();

// The 16 standard Windows colours, in the order the quantiser adds them as forced colours.
constexpr BYTE SystemColours[16][3] = {
    {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},   {128, 0, 0},     {128, 0, 128},
    {128, 128, 0}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},     {0, 255, 255},   {255, 0, 0},
    {255, 0, 255}, {255, 255, 0}, {255, 255, 255}, {192, 192, 192},
};

unsigned DistinctSlot(DWORD colour) { return (colour * 2654435761u) >> 22; }  // 10 bits

}  // namespace

// The histogram starts out zeroed; Reset zeroes it again for a quantiser used once more.
ColourQuantiser::ColourQuantiser() : histogram_(Side * Side * Side) { distinctIndex_.fill(-1); }

void ColourQuantiser::Reset()
{
    std::fill(histogram_.begin(), histogram_.end(), Moments{});
    cumulated_ = false;
    distinctCount_ = 0;
    distinctIndex_.fill(-1);
    records_.clear();
}

void ColourQuantiser::AddPixels(const DWORD* pixels, std::size_t count)
{
    if (distinctCount_ <= MaxDistinct) CollectDistinct(pixels, count);
    for (std::size_t i = 0; i < count; ++i) {
        const DWORD pixel = pixels[i];
        if (pixel >> 24 == 0xFF) continue;
        const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
        Moments& cell = histogram_[Cell(CellOfValue[r], CellOfValue[g], CellOfValue[b])];
        cell.weight += 1.0;
        cell.red += r;
        cell.green += g;
        cell.blue += b;
        cell.squares += r * r + g * g + b * b;
    }
}

// The distinct colours in order of first appearance with their counts, for the exact shortcut.
// Once one more than MaxDistinct has been seen the list is of no use and collection stops.
void ColourQuantiser::CollectDistinct(const DWORD* pixels, std::size_t count)
{
    DWORD last = 0xFFFFFFFF;  // no colour: transparency is masked off below
    int lastIndex = -1;
    for (std::size_t i = 0; i < count; ++i) {
        if (pixels[i] >> 24 == 0xFF) continue;
        const DWORD colour = pixels[i] & 0xFFFFFF;
        if (colour == last) {
            ++occurrences_[lastIndex];
            continue;
        }
        unsigned slot = DistinctSlot(colour);
        while (distinctIndex_[slot] >= 0 && distinct_[distinctIndex_[slot]] != colour)
            slot = (slot + 1) % distinctIndex_.size();
        int index = distinctIndex_[slot];
        if (index >= 0) {
            ++occurrences_[index];
        } else {
            if (distinctCount_ == MaxDistinct) {
                distinctCount_ = MaxDistinct + 1;
                return;
            }
            index = static_cast<int>(distinctCount_++);
            distinct_[index] = colour;
            occurrences_[index] = 1;
            distinctIndex_[slot] = static_cast<short>(index);
        }
        last = colour;
        lastIndex = index;
    }
}

void ColourQuantiser::ClearForcedColours() { forcedCount_ = forcedTotal_ = 0; }

Error ColourQuantiser::AddForcedColour(BYTE red, BYTE green, BYTE blue)
{
    if (forcedCount_ == MaxForced) return TooManyColours;
    forced_[forcedCount_++] = Colour{red, green, blue};
    forcedTotal_ = forcedCount_;
    return Success;
}

// Every cell becomes the sum over all cells with smaller or equal red, green and blue indices.
void ColourQuantiser::Cumulate()
{
    for (int r = 1; r < Side; ++r) {
        std::array<Moments, Side> area{};
        for (int g = 1; g < Side; ++g) {
            Moments line{};
            for (int b = 1; b < Side; ++b) {
                line += histogram_[Cell(r, g, b)];
                area[b] += line;
                Moments sum = histogram_[Cell(r - 1, g, b)];
                sum += area[b];
                histogram_[Cell(r, g, b)] = sum;
            }
        }
    }
}

bool ColourQuantiser::Inside(const Box& box, const Colour& colour)
{
    const int channel[3] = {colour.red, colour.green, colour.blue};
    for (int axis = 0; axis < 3; ++axis)
        if (channel[axis] < CellLow[box.lower[axis]] || channel[axis] >= CellLow[box.upper[axis]]) return false;
    return true;
}

int ColourQuantiser::Volume(const Box& box)
{
    return (box.upper[0] - box.lower[0]) * (box.upper[1] - box.lower[1]) * (box.upper[2] - box.lower[2]);
}

// The four corners of the box's face at `position` on `axis`, signed so that the difference of two
// faces is the sum over the slab between them.
ColourQuantiser::Moments ColourQuantiser::Face(const Box& box, int axis, int position) const
{
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    const auto at = [&](int ia, int ib) -> const Moments& {
        int c[3];
        c[axis] = position;
        c[a] = ia;
        c[b] = ib;
        return histogram_[Cell(c[0], c[1], c[2])];
    };
    Moments m = at(box.upper[a], box.upper[b]);
    m -= at(box.upper[a], box.lower[b]);
    m -= at(box.lower[a], box.upper[b]);
    m += at(box.lower[a], box.lower[b]);
    return m;
}

ColourQuantiser::Moments ColourQuantiser::Sum(const Box& box) const
{
    Moments m = Face(box, 0, box.upper[0]);
    m -= Face(box, 0, box.lower[0]);
    return m;
}

namespace {

// How much better the box's pixels are represented by c than by black: the squared error saved.
double Gain(int r, int g, int b, double weight, double sumR, double sumG, double sumB)
{
    return 2.0 * (r * sumR + g * sumG + b * sumB) - double(r * r + g * g + b * b) * weight;
}

}  // namespace

// Scores a box as a palette entry and leaves its representative in it: a forced colour inside it
// when there is one (so forced colours get boxes of their own, pixels or not), else the rounded
// mean, or in web-safe mode the best cube colour around the mean.
double ColourQuantiser::Score(Box& box, const Moments& m) const
{
    if (forcedTotal_ > 0) {
        double best = Invalid;
        for (unsigned i = 0; i < forcedTotal_; ++i) {
            const Colour& c = forced_[i];
            if (!Inside(box, c)) continue;
            const double score = Gain(c.red, c.green, c.blue, m.weight, m.red, m.green, m.blue);
            if (score > best) {
                best = score;
                box.representative = c;
            }
        }
        if (best > ValidFloor) return best;
    }
    if (m.weight == 0) return Invalid;
    box.representative = Colour{static_cast<int>(m.red / m.weight + 0.5), static_cast<int>(m.green / m.weight + 0.5),
                                static_cast<int>(m.blue / m.weight + 0.5)};
    if (webSafe) return WebSafeScore(box, m);
    const Colour& c = box.representative;
    return Gain(c.red, c.green, c.blue, m.weight, m.red, m.green, m.blue);
}

// Tries the cube colours on either side of the representative in each channel (red outermost)
// and keeps the strictly best one inside the box.
double ColourQuantiser::WebSafeScore(Box& box, const Moments& m) const
{
    const Colour mean = box.representative;
    const auto low = [](int v) { return v / 51 * 51; };
    const auto high = [](int v) { return (v + 50) / 51 * 51; };
    double best = Invalid;
    for (int r = low(mean.red); r <= high(mean.red); r += 51)
        for (int g = low(mean.green); g <= high(mean.green); g += 51)
            for (int b = low(mean.blue); b <= high(mean.blue); b += 51) {
                const Colour c{r, g, b};
                if (!Inside(box, c)) continue;
                const double score = Gain(r, g, b, m.weight, m.red, m.green, m.blue);
                if (score > best) {
                    best = score;
                    box.representative = c;
                }
            }
    return best;
}

// The best cut of the box across `axis`: the position whose two halves score highest together,
// the lowest position on a tie. Invalid when no position leaves two valid halves.
double ColourQuantiser::Maximize(const Box& box, int axis, const Moments& whole, int& cut) const
{
    const Moments base = Face(box, axis, box.lower[axis]);
    double best = Invalid;
    cut = -1;
    for (int position = box.lower[axis] + 1; position < box.upper[axis]; ++position) {
        Moments low = Face(box, axis, position);
        low -= base;
        Box lowerHalf = box;
        lowerHalf.upper[axis] = position;
        const double lowScore = Score(lowerHalf, low);
        if (lowScore < ValidFloor) continue;
        Moments high = whole;
        high -= low;
        Box upperHalf = box;
        upperHalf.lower[axis] = position;
        const double highScore = Score(upperHalf, high);
        if (highScore < ValidFloor) continue;
        if (lowScore + highScore > best) {
            best = lowScore + highScore;
            cut = position;
        }
    }
    return best;
}

// Splits `lower` in place; `upper` receives the upper half. False when no axis has a valid cut.
bool ColourQuantiser::Cut(Box& lower, Box& upper) const
{
    const Moments whole = Sum(lower);
    int cuts[3];
    const double red = Maximize(lower, 0, whole, cuts[0]);
    const double green = Maximize(lower, 1, whole, cuts[1]);
    const double blue = Maximize(lower, 2, whole, cuts[2]);
    int axis;
    if (red >= green && red >= blue) {
        if (red < ValidFloor) return false;
        axis = 0;
    } else if (green >= red && green >= blue) {
        axis = 1;
    } else {
        axis = 2;
    }
    upper = lower;
    upper.lower[axis] = cuts[axis];
    lower.upper[axis] = cuts[axis];
    lower.volume = Volume(lower);
    upper.volume = Volume(upper);
    Score(lower, Sum(lower));
    Score(upper, Sum(upper));
    return true;
}

// The squared error of representing the box's pixels by its representative.
double ColourQuantiser::Variance(const Box& box) const
{
    const Moments m = Sum(box);
    const Colour& c = box.representative;
    return m.squares - Gain(c.red, c.green, c.blue, m.weight, m.red, m.green, m.blue);
}

void ColourQuantiser::RecordBox(int number)
{
    Box& box = boxes_[number];
    box.error = Variance(box);
    const Colour& c = box.representative;
    const DWORD packed = DWORD(c.red) | DWORD(c.green) << 8 | DWORD(c.blue) << 16 | DWORD(number) << 24;
    records_.push_back(Record{packed, Sum(box).weight});
}

void ColourQuantiser::Quantise(unsigned n)
{
    records_.clear();
    if (!cumulated_) {
        Cumulate();
        cumulated_ = true;
    }
    forcedTotal_ = forcedCount_;
    if (useSystemColours)
        for (const auto& c : SystemColours)
            if (forcedTotal_ < MaxForced) forced_[forcedTotal_++] = Colour{c[0], c[1], c[2]};

    Box& whole = boxes_[0];
    whole = Box{{0, 0, 0}, {32, 32, 32}, 32 * 32 * 32, 0.0, -1, {}};
    const Moments m = Sum(whole);
    if (m.weight == 0) return;
    whole.representative = Colour{static_cast<int>(m.red / m.weight + 0.5), static_cast<int>(m.green / m.weight + 0.5),
                                  static_cast<int>(m.blue / m.weight + 0.5)};
    // A palette of one box is its representative alone; in web-safe mode that too is a cube colour.
    if (webSafe) WebSafeScore(whole, m);
    RecordBox(0);
    // When the distinct colours fit, MakePalette lists them as they are and never looks at the
    // boxes; BuildPalette asks both for the same n.
    if (!webSafe && distinctCount_ <= MaxDistinct && distinctCount_ < n) return;

    const int wanted = static_cast<int>(std::min<unsigned>(n, boxes_.size()));
    int boxes = 1;
    int current = 0;
    while (boxes < wanted) {
        if (Cut(boxes_[current], boxes_[boxes])) {
            boxes_[current].partner = boxes;
            boxes_[boxes].partner = current;
            RecordBox(current);
            RecordBox(boxes);
            ++boxes;
        } else {
            boxes_[current].partner = -1;
            boxes_[current].volume = 0;
        }
        // The box with the largest error goes next; the lowest number wins a tie.
        int next = -1;
        double largest = -1.0;
        for (int k = 0; k < boxes; ++k)
            if (boxes_[k].volume > 1 && boxes_[k].error > largest) {
                largest = boxes_[k].error;
                next = k;
            }
        if (next < 0) break;
        current = next;
    }
}

bool ColourQuantiser::MakePalette(LOGPALETTE& palette, unsigned n)
{
    if (records_.empty()) {
        palette.palNumEntries = 0;
        return true;
    }
    std::vector<Record> list;
    bool exact;
    if (!webSafe && distinctCount_ <= MaxDistinct && distinctCount_ < n) {
        for (unsigned i = 0; i < distinctCount_; ++i) {
            const DWORD c = distinct_[i];
            list.push_back(Record{(c >> 16 & 0xFF) | (c & 0xFF00) | (c & 0xFF) << 16, double(occurrences_[i])});
        }
        exact = true;
    } else {
        // A box recorded again after a split replaces its older record.
        for (const Record& record : records_) {
            if (list.size() >= n) break;
            const unsigned number = record.colour >> 24;
            if (number >= list.size()) list.resize(number + 1);
            list[number] = record;
        }
        exact = false;
    }
    // Heaviest first; equal weights keep their order, so the palette does not depend on the sort.
    std::stable_sort(list.begin(), list.end(), [](const Record& a, const Record& b) { return a.weight > b.weight; });
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DWORD c = list[i].colour;
        palette.palPalEntry[i] = PALETTEENTRY{BYTE(c), BYTE(c >> 8), BYTE(c >> 16), 0};
    }
    palette.palNumEntries = static_cast<WORD>(list.size());
    return exact;
}

}  // namespace ImageExporter
