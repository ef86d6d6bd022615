// Drives the reader's fuzz target without libFuzzer: over the files named on the command line,
// or, without arguments, over documents made here and a few thousand deterministic mutations of
// them (flipped bytes, cuts, sizes that lie), so that every test run fuzzes a little.
// `--write-seeds FOLDER` writes the documents made here as a starting corpus for libFuzzer.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "DocumentWriter.h"

// The fuzz target defined in ReaderFuzzer.cpp; this program links it in place of libFuzzer's
// driver and calls it directly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The target aborts when the whole and piecewise loads differ, so a return from here means the
// input passed.
void Run(const std::string& bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Four documents built with DocumentWriter: the signature alone; one touching tag lists, a layer,
// child levels, paths, a mould and a view rectangle; one with a compressed section holding a path
// and a bitmap; and one with bitmap references and an end-of-document record. One set of verbs and
// points from MakePolygon feeds every path record here.
std::vector<std::string> Seeds()
{
    std::vector<std::uint8_t> verbs;
    std::vector<Coord> points;
    MakePolygon(100, 200, 7, verbs, points);
    std::vector<std::string> seeds;
    // An empty writer gives the signature only, the smallest document that loads.
    seeds.push_back(DocumentWriter().Bytes());
    seeds.push_back(DocumentWriter()
                        .AtomicTags({2600})
                        .EssentialTags({2700})
                        .Colour(1, 2, 3)
                        .Layer()
                        .LayerDetails(1, u"L")
                        .Down()
                        .PathRecord(101, verbs, points)
                        .PathRecord(116, verbs, points)
                        .Record(2600)
                        .Down()
                        .Colour(4, 5, 6)
                        .Up()
                        .Up()
                        .Record(107, RecordBody().Int32(4))
                        .Record(4012, RecordBody().Int32(1).Int32(2).Int32(3).Int32(4))
                        .ViewRect(0, 0, 10, 10)
                        .Bytes());
    seeds.push_back(DocumentWriter()
                        .BeginCompressed()
                        .PathRecord(102, verbs, points)
                        .Dib(u"in", 3, 2, 24, std::string(24, '\x11'))
                        .EndCompressed()
                        .Colour(7, 8, 9)
                        .Bytes());
    seeds.push_back(DocumentWriter()
                        .Dib(u"bitmap", 5, 3, 8, std::string(24, '\x22'))
                        .Record(71, RecordBody().UnicodeString(u"j").Byte(0).Bytes("abcxyz"))
                        .Record(68, RecordBody().UnicodeString(u"").Bytes("png"))
                        .EndOfDocument()
                        .Bytes());
    return seeds;
}

}  // namespace

int main(int argc, char** argv)
{
    // Checked before the replay branch, since with three arguments the flag and folder would
    // otherwise be read as two input files. Files are named seed1, seed2 and so on, in the order
    // Seeds returns them.
    if (argc == 3 && std::string(argv[1]) == "--write-seeds") {
        int n = 0;
        for (const std::string& seed : Seeds()) {
            std::ofstream file(std::string(argv[2]) + "/seed" + std::to_string(++n), std::ios::binary);
            file << seed;
        }
        std::printf("wrote %d seeds\n", n);
        return 0;
    }
    // Any other arguments are input files, each read whole in binary mode and run once.
    if (argc > 1) {
        for (int i = 1; i < argc; ++i) {
            std::ifstream file(argv[i], std::ios::binary);
            Run(std::string(std::istreambuf_iterator<char>(file), {}));
        }
        std::printf("replayed %d inputs\n", argc - 1);
        return 0;
    }
    // A fixed seed gives the same mutations on every run, so a failure found by a test run
    // reproduces.
    std::mt19937 random(2026);
    int runs = 0;
    for (const std::string& seed : Seeds()) {
        Run(seed);
        ++runs;
        // 600 mutants per seed; with the four seeds that is 4 + 4 × 600 = 2404 runs.
        for (int i = 0; i < 600; ++i) {
            std::string bytes = seed;
            // Each mutant starts from a fresh copy of the seed and gets exactly one of four
            // mutations.
            switch (random() % 4) {
            case 0:  // flip a few bytes after the signature
                // Flips 1 to 4 bytes at offset 8 or later, so the signature survives and the
                // mutant reaches the records; a seed of 8 bytes or fewer gets no flip.
                for (int n = 1 + random() % 4; n > 0 && bytes.size() > 8; --n)
                    bytes[8 + random() % (bytes.size() - 8)] = static_cast<char>(random());
                break;
            case 1:  // cut
                // The new length is anywhere from 0 to the full size, so a cut may keep the whole
                // seed or nothing.
                bytes.resize(random() % (bytes.size() + 1));
                break;
            case 2:  // a record size that lies
                if (bytes.size() > 16) {
                    // The offset is 12 plus a multiple of 4; for 40 bytes, (40 - 12) / 4 = 7 gives
                    // offsets 12, 16, ..., 36. Half the time the word is 0xFFFFFFFF, otherwise
                    // below 512, written low byte first; the bound on b keeps a word near the end
                    // inside the string.
                    const std::size_t at = 12 + 4 * (random() % ((bytes.size() - 12) / 4));
                    const std::uint32_t size = random() % 2 ? 0xFFFFFFFFu : random() % 512;
                    for (int b = 0; b < 4 && at + b < bytes.size(); ++b) bytes[at + b] = static_cast<char>(size >> (8 * b));
                }
                break;
            default:  // a slice of another place spliced in
                if (bytes.size() > 24) {
                    // The slice starts in [8, size - 9] and is up to 15 bytes long, with substr
                    // stopping at the end; it goes in at offset 8 or later, so the signature stays
                    // intact and the input grows.
                    const std::size_t from = 8 + random() % (bytes.size() - 16);
                    const std::size_t n = random() % 16;
                    bytes.insert(8 + random() % (bytes.size() - 8), bytes.substr(from, n));
                }
            }
            Run(bytes);
            ++runs;
        }
    }
    std::printf("ran %d inputs\n", runs);
    return 0;
}
