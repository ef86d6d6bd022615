// Reading speed of the document reader: 100,000 path records of 22 points (about 21 MB of
// records), all plain or half of them in compressed sections, handed over whole or in 4 KB
// pieces. Bytes per second count the records as they are before compression.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "DocumentWriter.h"
#include "docengine/Document.h"

namespace {

// Also used after each load as the least record count, and its half picks the record that is read.
constexpr int PathRecords = 100000;
// With halfCompressed, every odd run of this many records (runs 1, 3, 5, …) goes into its own
// compressed section.
constexpr int RecordsPerSection = 1000;

// `bytes` is the written document; `recordBytes` is the records' size before compression, which
// the throughput uses.
struct Generated {
    std::string bytes;
    std::size_t recordBytes = 0;
};

Generated Generate(bool halfCompressed)
{
    DocumentWriter writer;
    std::vector<std::uint8_t> verbs;
    std::vector<Coord> points;
    std::size_t recordBytes = 0;
    for (int i = 0; i < PathRecords; ++i) {
        const bool sectionStart = i % RecordsPerSection == 0;
        const bool compressed = halfCompressed && (i / RecordsPerSection) % 2 == 1;
        // A section opens at the first record of a compressed run. Because 100000 is a multiple of
        // 1000, each section is closed at 299 after the run's last record.
        if (sectionStart && compressed) writer.BeginCompressed();
        MakePolygon(i * 37 % 720000, i * 91 % 720000, 22, verbs, points);
        writer.PathRecord(101 + i % 3, verbs, points);
        // 8 header bytes and a 4-byte count, then per point one verb byte and 8 point bytes. At 22
        // points that is 8 + 4 + 198 = 210 bytes a record, 21,000,000 bytes in all.
        recordBytes += 8 + 4 + 9 * points.size();
        if (compressed && (i + 1) % RecordsPerSection == 0) writer.EndCompressed();
    }
    return {writer.Bytes(), recordBytes};
}

const Generated& Document(bool halfCompressed)
{
    // Function-local statics generate each document once, on first use, before any timed loop
    // runs.
    static const Generated plain = Generate(false);
    static const Generated mixed = Generate(true);
    return halfCompressed ? mixed : plain;
}

void Read(benchmark::State& state, bool halfCompressed, std::size_t pieceSize)
{
    const Generated& generated = Document(halfCompressed);
    const std::string& bytes = generated.bytes;
    for (auto _ : state) {
        ::Document document;
        // With SIZE_MAX the first step passes the end, so the document goes over in one piece.
        // With 4096 the last piece is cut to what is left at 318.
        for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
            const std::size_t piece = std::min(pieceSize, bytes.size() - at);
            if (document.LoadFromMemory(piece, bytes.data() + at) != DocumentLoad::Ok) state.SkipWithError("load failed");
        }
        // The zero-byte call ends the load and must return 0.
        if (document.LoadFromMemory(0, nullptr) != 0) state.SkipWithError("final call failed");
        if (document.GetRecordCount() < PathRecords) state.SkipWithError("records missing");
        // Reads the middle record so the load's results count as used and are not optimised away.
        benchmark::DoNotOptimize(document.GetRecord(PathRecords / 2));
    }
    // Counts the uncompressed record bytes per iteration, so plain and half-compressed runs report
    // comparable rates.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * generated.recordBytes));
    // Reports the size actually fed in, which is smaller for the half-compressed document.
    state.counters["document_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

void BM_PlainWhole(benchmark::State& state) { Read(state, false, SIZE_MAX); }
void BM_Plain4KPieces(benchmark::State& state) { Read(state, false, 4096); }
void BM_HalfCompressedWhole(benchmark::State& state) { Read(state, true, SIZE_MAX); }
void BM_HalfCompressed4KPieces(benchmark::State& state) { Read(state, true, 4096); }

}  // namespace

BENCHMARK(BM_PlainWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain4KPieces)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalfCompressedWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalfCompressed4KPieces)->Unit(benchmark::kMillisecond);
