// The feeding harness and the text form of a document's records.
#include "DocumentFeeding.h"

#include <zlib.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

#include "docengine/AtomicTagListItem.h"
#include "docengine/DRColour.h"
#include "docengine/DRDibRef.h"
#include "docengine/DRJpegRef.h"
#include "docengine/DRLayer.h"
#include "docengine/DRMould.h"
#include "docengine/DRPath.h"
#include "docengine/DRecord.h"
#include "docengine/Document.h"
#include "docengine/EssentialTagListItem.h"

namespace {

// Loads the pieces one after another into a fresh Document, each at its running offset, then makes
// the final (0, nullptr) call and describes the result. The callers' pieces add up to the whole
// input.
LoadOutcome Feed(const std::string& bytes, const std::vector<std::size_t>& pieces)
{
    Document document;
    LoadOutcome outcome;
    std::size_t at = 0;
    for (std::size_t piece : pieces) {
        // Skipped so that the only zero-length call is the final one below.
        if (piece == 0) continue;
        const std::int32_t result = document.LoadFromMemory(piece, bytes.data() + at);
        // Only the first non-Ok result is kept; whichever piece fails first depends on the cuts,
        // and later failures may only follow from it.
        if (result != DocumentLoad::Ok && outcome.piecesAccepted) {
            outcome.piecesAccepted = false;
            outcome.firstFailure = result;
        }
        at += piece;
    }
    // A zero length with a null pointer ends the input; records held back while more bytes could
    // come are read here.
    outcome.finalResult = document.LoadFromMemory(0, nullptr);
    outcome.records = DescribeDocument(document);
    return outcome;
}

// Prints the fill and stroke flags, then each verb with its point, for the path's count entries.
void DescribePath(std::ostringstream& out, DRPath& record)
{
    const Path& path = *record.GetPath();
    out << " filled=" << path.filled << " stroked=" << path.stroked << " count=" << path.count;
    for (std::int32_t i = 0; i < path.count; ++i)
        out << ' ' << int(path.verbs[i]) << ':' << path.points[i].x << ',' << path.points[i].y;
}

}  // namespace

LoadOutcome LoadWhole(const std::string& bytes)
{
    return Feed(bytes, {bytes.size()});
}

LoadOutcome LoadBytewise(const std::string& bytes)
{
    // The first piece is at most 8 bytes (the signature), then one byte per piece. For 20 bytes:
    // {8} resized to 1 + 20 - 8 = 13 entries, that is 8 followed by twelve 1s. Input shorter than
    // 8 bytes stays a single piece.
    std::vector<std::size_t> pieces{std::min<std::size_t>(bytes.size(), 8)};
    pieces.resize(1 + bytes.size() - pieces[0], 1);
    return Feed(bytes, pieces);
}

LoadOutcome LoadInRandomPieces(const std::string& bytes, std::uint32_t seed)
{
    // Seeded by the caller, so a given seed reproduces its cuts; after the 8-byte first piece,
    // each piece is 1 to 300 bytes, the last clipped to what is left.
    std::mt19937 random(seed);
    std::vector<std::size_t> pieces;
    std::size_t left = bytes.size();
    pieces.push_back(std::min<std::size_t>(left, 8));
    left -= pieces[0];
    while (left > 0) {
        const std::size_t piece = std::min<std::size_t>(left, 1 + random() % 300);
        pieces.push_back(piece);
        left -= piece;
    }
    return Feed(bytes, pieces);
}

LoadOutcome LoadInPieces(Document& document, const std::string& bytes, std::size_t pieceSize)
{
    LoadOutcome outcome;
    for (std::size_t at = 0, piece = 0; at < bytes.size(); at += piece) {
        // The first piece is at least 8 bytes, so the signature arrives whole; the last piece is
        // clipped. For 20 bytes in pieces of 3: 8, 3, 3, 3, 3. It loads into the caller's
        // document, so Clear and Close can be tested between loads.
        piece = std::min(at == 0 ? std::max<std::size_t>(pieceSize, 8) : pieceSize, bytes.size() - at);
        const std::int32_t result = document.LoadFromMemory(piece, bytes.data() + at);
        if (result != DocumentLoad::Ok && outcome.piecesAccepted) {
            outcome.piecesAccepted = false;
            outcome.firstFailure = result;
        }
    }
    outcome.finalResult = document.LoadFromMemory(0, nullptr);
    outcome.records = DescribeDocument(document);
    return outcome;
}

// Each record's line starts with its class name, then the fields of every class it matches; a
// record can match more than one cast, as a DRJpegRef also prints as a DRBmpRef ("palette=2
// ok=1"). An empty slot prints "-".
std::string DescribeDocument(const Document& document)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < document.GetRecordCount(); ++i) {
        DRecord* record = document.GetRecord(i);
        out << i << ": ";
        if (!record) {
            out << "-\n";
            continue;
        }
        out << record->GetRuntimeClass()->className;
        // The stream is switched back to decimal so the numbers that follow are not printed in
        // hex.
        if (auto* colour = dynamic_cast<DRColour*>(record)) out << " colour=" << std::hex << colour->colour << std::dec;
        if (auto* layer = dynamic_cast<DRLayer*>(record))
            out << " name=" << layer->name << " flags=" << int(layer->flags) << " second=" << int(layer->secondFlags)
                << " value=" << layer->value;
        if (auto* path = dynamic_cast<DRPath*>(record)) DescribePath(out, *path);
        if (auto* mould = dynamic_cast<DRMould*>(record))
            out << " shape=" << mould->shapeRecordNumber << " perspective=" << mould->perspective << " bounds="
                << mould->referenceBounds.x0 << ',' << mould->referenceBounds.y0 << ',' << mould->referenceBounds.x1
                << ',' << mould->referenceBounds.y1;
        if (auto* jpeg = dynamic_cast<DRJpegRef*>(record)) out << " palette=" << jpeg->paletteEntries;
        if (auto* source = dynamic_cast<DRBmpRef*>(record)) {
            const Bitmap& bitmap = source->GetBitmap();
            out << " ok=" << source->IsOk();
            // Pixel bytes are reduced to a CRC-32, so loads can be compared by their text alone.
            if (!bitmap.IsEmpty()) {
                const BITMAPINFOHEADER& header = *bitmap.Header();
                out << " bitmap=" << header.biWidth << 'x' << header.biHeight << 'x' << header.biBitCount << " crc="
                    << crc32(0, bitmap.Bits(), static_cast<uInt>(bitmap.ImageSize()));
            }
        }
        out << '\n';
    }
    out << "layers=" << document.GetLayerCount();
    if (const Rect* view = document.GetViewRect())
        out << " view=" << view->x0 << ',' << view->y0 << ',' << view->x1 << ',' << view->y1;
    out << " atomic=";
    // The lists are walked head to tail, so the order of the tags is part of the text.
    for (ListItem* item = document.GetAtomicTags().GetHead(); item; item = List::GetNext(item))
        out << static_cast<AtomicTagListItem*>(item)->tag << ';';
    out << " essential=";
    for (ListItem* item = document.GetEssentialTags().GetHead(); item; item = List::GetNext(item))
        out << static_cast<EssentialTagListItem*>(item)->tag << ';';
    out << '\n';
    return out.str();
}
