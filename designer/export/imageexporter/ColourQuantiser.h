// The colour quantiser behind every optimised palette that the image exporter writes: a
// variance-minimising box-splitting quantiser over a 32 x 32 x 32 histogram of colour moments
// (Wu's method, every moment a double), with forced colours that get boxes of their own, a
// web-safe mode that picks representatives from the 6 x 6 x 6 cube, and an exact shortcut for
// pictures with fewer colours than the palette. PaletteSettings makes one in Prepare, feeds it in
// Analyse and asks it for the palette in BuildPalette.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "imageexporter/Error.h"
#include "win/WinGdi.h"

namespace ImageExporter {

class ColourQuantiser {
public:
    ColourQuantiser();

    // All moments 0, not cumulated, no distinct colours and no palette records.
    void Reset();
    // Pixels 0x00RRGGBB with the transparency on top; fully transparent ones (0xFF) are skipped.
    void AddPixels(const DWORD* pixels, std::size_t count);
    void ClearForcedColours();
    // TooManyColours once 256 are held.
    Error AddForcedColour(BYTE red, BYTE green, BYTE blue);
    // Splits the colour cube into at most n boxes.
    void Quantise(unsigned n);
    // Fills the palette with at most n entries, the heaviest first; true when they are exactly
    // the colours of the pixels.
    bool MakePalette(LOGPALETTE& palette, unsigned n);

    bool useSystemColours = false;
    bool webSafe = false;

    // Collection of distinct colours stops for good once this many have been seen and one more.
    static constexpr unsigned MaxDistinct = 256;
    static constexpr unsigned MaxForced = 256;

private:
    static constexpr int Side = 33;  // cell 0 of each axis stays empty for the cumulative sums

    struct Moments {
        double weight, red, green, blue, squares;
        Moments& operator+=(const Moments& other)
        {
            weight += other.weight;
            red += other.red;
            green += other.green;
            blue += other.blue;
            squares += other.squares;
            return *this;
        }
        Moments& operator-=(const Moments& other)
        {
            weight -= other.weight;
            red -= other.red;
            green -= other.green;
            blue -= other.blue;
            squares -= other.squares;
            return *this;
        }
    };
    struct Colour {
        int red, green, blue;
    };
    // Covers the cells lower < i <= upper on each axis (red, green, blue).
    struct Box {
        int lower[3], upper[3];
        int volume;
        double error;
        int partner;
        Colour representative;
    };
    struct Record {
        DWORD colour;  // red, green << 8, blue << 16, box number << 24
        double weight;
    };

    static int Cell(int r, int g, int b) { return (r * Side + g) * Side + b; }
    static bool Inside(const Box& box, const Colour& colour);
    static int Volume(const Box& box);

    void CollectDistinct(const DWORD* pixels, std::size_t count);
    void Cumulate();
    Moments Sum(const Box& box) const;
    Moments Face(const Box& box, int axis, int position) const;
    double Score(Box& box, const Moments& m) const;
    double WebSafeScore(Box& box, const Moments& m) const;
    double Maximize(const Box& box, int axis, const Moments& whole, int& cut) const;
    bool Cut(Box& lower, Box& upper) const;
    double Variance(const Box& box) const;
    void RecordBox(int number);

    bool cumulated_ = false;

    // Distinct colours in order of first appearance, with an open-addressed index over them.
    unsigned distinctCount_ = 0;
    std::array<DWORD, MaxDistinct> distinct_{};
    std::array<DWORD, MaxDistinct> occurrences_{};
    std::array<short, 1024> distinctIndex_{};

    unsigned forcedCount_ = 0;  // the caller's colours
    unsigned forcedTotal_ = 0;  // with the standard colours that Quantise adds
    std::array<Colour, MaxForced> forced_{};

    std::vector<Record> records_;
    std::vector<Moments> histogram_;
    std::array<Box, 256> boxes_{};
};

}  // namespace ImageExporter
