// The document stream: its buffered window, compaction, and reads through the decompressor while
// the compressed data arrives in pieces.
#include <zlib.h>

#include <string>

#include <gtest/gtest.h>

#include "docengine/CCFile.h"

namespace {

// Raw deflate: negative window bits mean no zlib header or checksum, so the 8-byte trailer is the
// only check. The output is sized by deflateBound so that a single Z_FINISH call completes, then
// trimmed to total_out.
std::string Deflate(const std::string& data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Eight bytes that follow the deflate data: the CRC-32 of the uncompressed data, then its length,
// in host byte order. The error values are added so a test can make either one wrong; a
// lengthError of 0xFFFFFFFF wraps to the length minus one.
std::string Trailer(const std::string& data, std::uint32_t crcError = 0, std::uint32_t lengthError = 0)
{
    std::uint32_t values[2] = {
        static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()))) +
            crcError,
        static_cast<std::uint32_t>(data.size()) + lengthError};
    return std::string(reinterpret_cast<const char*>(values), 8);
}

// Deterministic text of exactly n bytes made of "record k; " pieces with k = i × 7919 % 1000; for
// example, i = 1 gives "record 919; ".
std::string Text(std::size_t n)
{
    std::string text;
    for (std::size_t i = 0; text.size() < n; ++i) text += "record " + std::to_string(i * 7919 % 1000) + "; ";
    text.resize(n);
    return text;
}

}  // namespace

// After 4000 of 5000 bytes are read, Compact still holds 2068 consumed bytes, so 4000 - 2068 =
// 1932 is the earliest position a seek can reach. Seeking to 1000 falls before that window: it
// returns -1, sets the error and leaves the position at 1932.
TEST(CCFile, SeekStaysInsideTheBufferedWindowAfterCompaction)
{
    const std::string bytes(5000, 'x');
    CCFile file(bytes.data(), bytes.size());
    char buffer[4000];
    ASSERT_TRUE(file.Read(buffer, 4000));
    file.Compact();
    EXPECT_EQ(file.Tell(), 4000);
    EXPECT_EQ(file.GetLength() - file.Available(), 2068);
    EXPECT_EQ(file.Seek(4000 - 2068), 4000 - 2068);
    EXPECT_FALSE(file.HasError());
    EXPECT_EQ(file.Seek(1000), -1);
    EXPECT_TRUE(file.HasError());
    EXPECT_EQ(file.Tell(), 4000 - 2068);
}

// Tell is -1 before any byte arrives. Bytes come 100 at a time and 58-byte reads follow while
// enough is available, with a Compact before each read keeping at most 3092 consumed bytes. 10000
// bytes give 172 reads, so consumed ends at 172 × 58 = 9976.
TEST(CCFile, FedInPiecesItKeepsFewConsumedBytes)
{
    const std::string bytes = Text(10000);
    CCFile file;
    EXPECT_EQ(file.Tell(), -1);
    std::size_t fed = 0;
    std::int64_t consumed = 0;
    while (fed < bytes.size()) {
        file.Append(bytes.data() + fed, 100);
        fed += 100;
        char record[58];
        for (;;) {
            file.Compact();
            EXPECT_LE(file.GetLength() - file.Available(), 3092);
            if (file.Available() < 58) break;
            ASSERT_TRUE(file.Read(record, 58));
            ASSERT_EQ(std::string(record, 58), bytes.substr(consumed, 58));
            consumed += 58;
        }
    }
    EXPECT_EQ(file.Tell(), consumed);
}

// Bytes given to the constructor are the whole input, so reading past them is an error and not
// starvation.
TEST(CCFile, ShortPlainReadFails)
{
    CCFile file("abc", 3);
    char buffer[4];
    EXPECT_FALSE(file.Read(buffer, 4));
    EXPECT_TRUE(file.HasError());
    EXPECT_FALSE(file.IsStarved());
}

// With half the deflate data present, the full read fails without an error and marks the stream
// starved, and Readable reports fewer bytes than asked. After the rest arrives, reading 10 bytes
// and then the remainder yields the whole text, which shows the failed read took nothing.
TEST(CCFile, CompressedReadWaitsForItsBytesAndTakesNoneUntilTheyAreAll_There)
{
    const std::string data = Text(3000);
    const std::string deflated = Deflate(data);
    CCFile file;
    file.Append(deflated.data(), deflated.size() / 2);
    ASSERT_TRUE(file.SetCompression(true));

    std::string out(data.size(), '\0');
    EXPECT_FALSE(file.Read(out.data(), out.size()));
    EXPECT_FALSE(file.HasError());
    EXPECT_TRUE(file.IsStarved());
    EXPECT_LT(file.Readable(out.size()), out.size());

    file.Append(deflated.data() + deflated.size() / 2, deflated.size() - deflated.size() / 2);
    ASSERT_TRUE(file.Read(out.data(), 10));
    ASSERT_TRUE(file.Read(out.data() + 10, out.size() - 10));
    EXPECT_EQ(out, data);
    EXPECT_FALSE(file.IsStarved());
}

// Without its last 20 bytes the read only starves until the input is declared complete; the same
// read then becomes an error. The decompressor reports no error of its own, because the data it
// saw was valid but short.
TEST(CCFile, CompressedReadFailsOnceTheInputIsComplete)
{
    const std::string data = Text(3000);
    const std::string deflated = Deflate(data);
    CCFile file;
    file.Append(deflated.data(), deflated.size() - 20);
    ASSERT_TRUE(file.SetCompression(true));
    std::string out(data.size(), '\0');
    EXPECT_FALSE(file.Read(out.data(), out.size()));
    EXPECT_FALSE(file.HasError());

    file.SetInputComplete(true);
    EXPECT_FALSE(file.Read(out.data(), out.size()));
    EXPECT_TRUE(file.HasError());
    EXPECT_FALSE(file.IsStarved());
    EXPECT_EQ(file.GetLastDecompressorError(), 0);
}

// Only the correct trailer lets SetCompression(false) succeed; a CRC off by one, a length off by
// one, or a length one short is refused. After a good end, "PLAIN" is read from the bytes that
// follow the trailer.
TEST(CCFile, TrailerIsCheckedAndThePlainBytesAfterItAreReadAgain)
{
    const std::string data = Text(5000);
    struct Case {
        std::uint32_t crcError;
        std::uint32_t lengthError;
        bool ends;
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}, Case{0, 0xFFFFFFFF, false}}) {
        const std::string bytes = Deflate(data) + Trailer(data, c.crcError, c.lengthError) + "PLAIN";
        CCFile file(bytes.data(), bytes.size());
        file.SetInputComplete(true);
        ASSERT_TRUE(file.SetCompression(true));
        std::string out(data.size(), '\0');
        ASSERT_TRUE(file.Read(out.data(), out.size()));
        ASSERT_TRUE(file.CanEndDecompression());
        EXPECT_EQ(file.SetCompression(false), c.ends) << c.crcError << " " << c.lengthError;
        if (!c.ends) continue;
        EXPECT_FALSE(file.IsCompressed());
        char plain[5];
        ASSERT_TRUE(file.Read(plain, 5));
        EXPECT_EQ(std::string(plain, 5), "PLAIN");
    }
}

// All the data inflates, but the section cannot end while the last 3 trailer bytes are missing;
// once they are appended it can, and nothing remains available afterwards.
TEST(CCFile, EndOfSectionWaitsForItsTrailer)
{
    const std::string data = Text(200);
    const std::string bytes = Deflate(data) + Trailer(data);
    CCFile file;
    file.Append(bytes.data(), bytes.size() - 3);
    ASSERT_TRUE(file.SetCompression(true));
    std::string out(data.size(), '\0');
    ASSERT_TRUE(file.Read(out.data(), out.size()));
    EXPECT_FALSE(file.CanEndDecompression());
    file.Append(bytes.data() + bytes.size() - 3, 3);
    EXPECT_TRUE(file.CanEndDecompression());
    EXPECT_TRUE(file.SetCompression(false));
    EXPECT_EQ(file.Available(), 0);
}

// By default ReportError only sets the error flag. SetThrowFlag returns the previous setting
// (false), after which ReportError throws CCFileException. SetSpareWord likewise returns the
// previous value, 0.
TEST(CCFile, ThrowFlagRaisesReportedErrors)
{
    CCFile file;
    file.ReportError(5);
    EXPECT_TRUE(file.HasError());
    file.ClearError();
    EXPECT_FALSE(file.SetThrowFlag(true));
    EXPECT_THROW(file.ReportError(27656), CCFileException);
    EXPECT_EQ(file.SetSpareWord(9), 0);
    EXPECT_EQ(file.GetSpareWord(), 9);
}
