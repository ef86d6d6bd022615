// The GIF writers of the importer's tests.
#include "TestGifs.h"

#include <gif_lib.h>

#include <stdexcept>

namespace {

// giflib's output callback. UserData is the std::string that WriteWithGiflib hands to EGifOpen,
// and returning length reports every byte as written.
int Append(GifFileType* gif, const GifByteType* bytes, int length)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// An empty table gives nullptr, which giflib takes as no colour map. Otherwise the caller frees
// the returned map with GifFreeMapObject, as WriteWithGiflib does right after the descriptor that
// uses it.
ColorMapObject* MapOf(const std::vector<Rgb>& table)
{
    if (table.empty()) return nullptr;
    std::vector<GifColorType> colours;
    for (const Rgb& rgb : table) colours.push_back({rgb.red, rgb.green, rgb.blue});
    return GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
}

// Any giflib result other than GIF_OK throws with the step's name, so a failing test shows which
// write giflib refused.
void Check(int result, const char* step)
{
    if (result != GIF_OK) throw std::runtime_error(std::string("giflib: ") + step);
}

// Finds the bits for which 2 << bits equals the table size, the value the packed fields carry. For
// example, 16 entries go 2, 4, 8, 16 and give 3; 12 entries stop at 16 and throw, and so do 0 and
// 1.
int SizeBits(const std::vector<Rgb>& table)
{
    int bits = 0;
    while ((2 << bits) < static_cast<int>(table.size())) ++bits;
    if ((2 << bits) != static_cast<int>(table.size())) throw std::invalid_argument("table size");
    return bits;
}

// Codes packed least significant bit first.
class BitPacker {
public:
    // Each bit of code, lowest first, goes to the next free bit of the last byte, and a zero byte
    // is appended whenever used_ has wrapped to 0. Put(5, 3) then Put(1, 3) fill bits 0, 2 and 3
    // of one byte, giving 0x0D.
    void Put(int code, int width)
    {
        for (int bit = 0; bit < width; ++bit) {
            if (used_ == 0) bytes_ += '\0';
            if (code & (1 << bit)) bytes_.back() = static_cast<char>(bytes_.back() | (1 << used_));
            used_ = (used_ + 1) % 8;
        }
    }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
    // Bits already taken in the last byte of bytes_; 0 means the next bit starts a new byte.
    int used_ = 0;
};

}  // namespace

// Everything goes through Append into bytes, which holds a whole file only after EGifCloseFile.
// Any failed step throws runtime_error.
std::string WriteWithGiflib(const GiflibFile& file)
{
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, Append, &error);
    if (!gif) throw std::runtime_error("giflib: open");
    EGifSetGifVersion(gif, file.gif89);
    ColorMapObject* global = MapOf(file.globalTable);
    Check(EGifPutScreenDesc(gif, file.screenWidth, file.screenHeight, 8, 0, global), "screen");
    GifFreeMapObject(global);
    // The loop is one application extension, written as leader, identifier block, data block and
    // trailer.
    if (file.loopExtension) {
        Check(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE), "leader");
        Check(EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0"), "identifier");
        Check(EGifPutExtensionBlock(gif, 3, "\x01\x00\x00"), "loop");
        Check(EGifPutExtensionTrailer(gif), "trailer");
    }
    if (!file.comment.empty()) Check(EGifPutComment(gif, file.comment.c_str()), "comment");
    // One graphic control extension, written once ahead of all images, whose last byte is the
    // transparent index.
    if (file.transparentIndex >= 0) {
        const GifByteType control[4] = {1, 0, 0, static_cast<GifByteType>(file.transparentIndex)};
        Check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control), "graphic control");
    }
    for (const GiflibImage& image : file.images) {
        ColorMapObject* local = MapOf(image.localTable);
        Check(EGifPutImageDesc(gif, 0, 0, image.width, image.height, image.interlaced, local), "image");
        GifFreeMapObject(local);
        std::vector<int> rows;
        // EGifPutLine takes rows in the order it is given them, so an interlaced image is fed in
        // pass order. A height of 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
        if (image.interlaced) {
            for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
                for (int y = first; y < image.height; y += step) rows.push_back(y);
        } else {
            for (int y = 0; y < image.height; ++y) rows.push_back(y);
        }
        for (const int y : rows) {
            // indices must hold width * height entries, with row y starting at y * width.
            std::vector<GifPixelType> line(image.indices.begin() + y * image.width,
                                           image.indices.begin() + (y + 1) * image.width);
            Check(EGifPutLine(gif, line.data(), image.width), "line");
        }
    }
    Check(EGifCloseFile(gif, &error), "close");
    return bytes;
}

void GifBytes::ColourTable(const std::vector<Rgb>& table)
{
    for (const Rgb& rgb : table) {
        bytes_ += static_cast<char>(rgb.red);
        bytes_ += static_cast<char>(rgb.green);
        bytes_ += static_cast<char>(rgb.blue);
    }
}

// Width and height are 16 bits, low byte first, so 300 writes 0x2C then 0x01. The signature goes
// in without its terminating null.
GifBytes& GifBytes::Header(const char* signature, int width, int height, const std::vector<Rgb>& table)
{
    bytes_ += signature;
    bytes_ += static_cast<char>(width & 0xFF);
    bytes_ += static_cast<char>(width >> 8);
    bytes_ += static_cast<char>(height & 0xFF);
    bytes_ += static_cast<char>(height >> 8);
    // A non-empty table ORs SizeBits into this byte, and SizeBits throws when the size is not a
    // power of two from 2 up.
    bytes_ += static_cast<char>(table.empty() ? 0x70 : 0xF0 | SizeBits(table));
    bytes_ += '\0';  // background
    bytes_ += '\0';  // aspect
    ColourTable(table);
    return *this;
}

// Each string becomes one sub-block led by its size byte, and a zero byte ends the extension. An
// empty list writes the label and terminator only.
GifBytes& GifBytes::Extension(BYTE label, const std::vector<std::string>& subBlocks)
{
    bytes_ += '\x21';
    bytes_ += static_cast<char>(label);
    for (const std::string& block : subBlocks) {
        bytes_ += static_cast<char>(block.size());
        bytes_ += block;
    }
    bytes_ += '\0';
    return *this;
}

// The four zero bytes put the image at left 0, top 0. The packed byte gets 0x40 for interlacing
// and, with a local table, 0x80 combined with SizeBits.
GifBytes& GifBytes::Image(int width, int height, const std::vector<Rgb>& localTable, bool interlaced)
{
    bytes_ += '\x2C';
    bytes_.append(4, '\0');
    bytes_ += static_cast<char>(width & 0xFF);
    bytes_ += static_cast<char>(width >> 8);
    bytes_ += static_cast<char>(height & 0xFF);
    bytes_ += static_cast<char>(height >> 8);
    int packed = interlaced ? 0x40 : 0;
    if (!localTable.empty()) packed |= 0x80 | SizeBits(localTable);
    bytes_ += static_cast<char>(packed);
    ColourTable(localTable);
    return *this;
}

// The packed codes are cut into blockSize pieces, the last one shorter: 600 bytes at 255 give
// blocks of 255, 255 and 90, followed by the zero block that ends the data.
void GifBytes::Data(int minimumCodeSize, const std::string& packed, int blockSize)
{
    bytes_ += static_cast<char>(minimumCodeSize);
    for (std::size_t at = 0; at < packed.size(); at += blockSize) {
        const std::string block = packed.substr(at, blockSize);
        bytes_ += static_cast<char>(block.size());
        bytes_ += block;
    }
    bytes_ += '\0';
}

GifBytes& GifBytes::LiteralData(int minimumCodeSize, const std::vector<int>& indices, int blockSize)
{
    // A clear code before the decoder's table would make the codes one bit wider keeps them all at
    // the starting width: after a clear, the second code on makes one entry each.
    const int clear = 1 << minimumCodeSize;
    const int width = minimumCodeSize + 1;
    const int perClear = clear - 2;
    BitPacker packer;
    // With minimumCodeSize 2, clear is 4, width 3 and perClear 2, so {1, 2, 3} is written as 4, 1,
    // 2, 4, 3 and then the end code 5.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i % perClear == 0) packer.Put(clear, width);
        packer.Put(indices[i], width);
    }
    packer.Put(clear + 1, width);
    Data(minimumCodeSize, packer.Bytes(), blockSize);
    return *this;
}

// No clear or end code is added: the data holds exactly the codes given, in 255-byte sub-blocks.
GifBytes& GifBytes::CodeData(int minimumCodeSize, const std::vector<int>& codes, int width)
{
    BitPacker packer;
    for (const int code : codes) packer.Put(code, width);
    Data(minimumCodeSize, packer.Bytes(), 255);
    return *this;
}

// Appended as given, for pieces the other methods will not write.
GifBytes& GifBytes::Raw(const std::string& bytes)
{
    bytes_ += bytes;
    return *this;
}

GifBytes& GifBytes::Trailer()
{
    bytes_ += ';';
    return *this;
}
