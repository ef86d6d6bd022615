// GIF files for the importer's tests: written by giflib for what a real encoder produces, and by a
// small encoder of the test's own for what giflib cannot be made to write (indices beyond the
// colour table, missing tables, sub-blocks of any size, hostile codes).
#pragma once

#include <string>
#include <vector>

#include "win/WinTypes.h"

struct Rgb {
    BYTE red, green, blue;
};

// ---- written by giflib ----

struct GiflibImage {
    int width = 0;
    int height = 0;
    std::vector<BYTE> indices;  // picture rows, top first
    std::vector<Rgb> localTable;
    bool interlaced = false;    // the rows are then written in the standard's pass order
};

struct GiflibFile {
    bool gif89 = false;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<Rgb> globalTable;
    int transparentIndex = -1;  // a graphic control extension when 0 or more
    bool loopExtension = false;
    std::string comment;        // a comment extension when not empty
    std::vector<GiflibImage> images;
};

std::string WriteWithGiflib(const GiflibFile& file);

// ---- written by hand ----

// The pieces of a GIF file, appended in the order they are called.
class GifBytes {
public:
    // The signature and logical screen descriptor; `table` empty writes none. A table's size must be
    // a power of two from 2 to 256.
    GifBytes& Header(const char* signature, int width, int height, const std::vector<Rgb>& table);
    GifBytes& Extension(BYTE label, const std::vector<std::string>& subBlocks);
    GifBytes& Image(int width, int height, const std::vector<Rgb>& localTable, bool interlaced = false);
    // Image data of the indices, each a code of its own, with the end code after the last; the
    // sub-blocks are `blockSize` bytes long.
    GifBytes& LiteralData(int minimumCodeSize, const std::vector<int>& indices, int blockSize = 255);
    // Image data of exactly these codes, all of one width.
    GifBytes& CodeData(int minimumCodeSize, const std::vector<int>& codes, int width);
    GifBytes& Raw(const std::string& bytes);
    GifBytes& Trailer();

    const std::string& Bytes() const { return bytes_; }

private:
    void ColourTable(const std::vector<Rgb>& table);
    void Data(int minimumCodeSize, const std::string& packed, int blockSize);

    std::string bytes_;
};
