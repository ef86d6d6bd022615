// The document's record store, its loading entry point and its fractal cache.
#include "docengine/Document.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "docengine/AtomicTagListItem.h"
#include "docengine/BaseWendrakeFilter.h"
#include "docengine/CachedFractal.h"
#include "docengine/CharacterCodes.h"
#include "docengine/DRColour.h"
#include "docengine/DRLayer.h"
#include "docengine/DRMould.h"
#include "docengine/DRecord.h"
#include "docengine/EssentialTagListItem.h"
#include "docengine/FractalGenerators.h"
#include "docengine/NembDocumentFormat.h"

namespace {

// Document units run 72000 to the inch, so dividing this by a resolution in pixels per inch gives
// document units per pixel.
constexpr std::int32_t UnitsPerInch = 72000;
// The rasteriser refuses bitmaps of this many rows or more, so a larger fractal could never fill.
constexpr std::int64_t FractalSizeLimit = 16384;
constexpr std::int32_t LargestPlasma = 256;

// Straight-line length between two points. It is worked in doubles so that squared 32-bit
// differences cannot overflow, then truncated toward zero: (0,0) to (3000,4000) gives 5000.
std::int64_t Distance(Coord a, Coord b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return static_cast<std::int64_t>(std::sqrt(dx * dx + dy * dy));
}

// The extents of a fractal fill in document units and in pixels at the resolution.
struct FractalExtent {
    std::int64_t e1 = 0;
    std::int64_t e2 = 0;
    std::int64_t pixels1 = 0;
    std::int64_t pixels2 = 0;
};

// Clamps the caller's resolution in place to at most 72000, which keeps unitsPerPixel at 1 or
// more; the clamped value travels back through the reference. Returns false only for a resolution
// of zero or below.
bool Measure(std::int32_t& resolution, Coord start, Coord end, Coord secondEnd, FractalExtent& extent)
{
    if (resolution <= 0) return false;
    resolution = std::min(resolution, UnitsPerInch);
    // Integer division: at 96 pixels per inch a pixel spans 750 units, so a 75000-unit extent is
    // 100 pixels.
    const std::int64_t unitsPerPixel = UnitsPerInch / resolution;
    extent.e1 = Distance(start, end);
    extent.e2 = Distance(start, secondEnd);
    extent.pixels1 = extent.e1 / unitsPerPixel;
    extent.pixels2 = extent.e2 / unitsPerPixel;
    // An extent shorter than one pixel still gets a 2-pixel side rather than an empty bitmap.
    if (extent.pixels1 == 0) extent.pixels1 = 2;
    if (extent.pixels2 == 0) extent.pixels2 = 2;
    return true;
}

}  // namespace

// Slot 0 holds null so that record numbers count from 1 and each index equals its record number.
Document::Document()
{
    records.Init(1);
    records.Append(nullptr);
    // If allocation fails the filter stays null, and LoadFromMemory then answers OutOfMemory
    // instead of loading.
    filter.reset(new (std::nothrow) BaseWendrakeFilter(this));
    if (filter) filter->AttachStream(&stream);
}

// The filter was built with a pointer to this document, so it is released before the records and
// lists are deleted.
Document::~Document()
{
    filter.reset();
    DeleteRecords();
    atomicTags.DeleteAll();
    essentialTags.DeleteAll();
    fractalCache.DeleteAll();
}

std::int32_t Document::LoadFromMemory(std::size_t length, const void* bytes)
{
    // Once the final empty call has succeeded, every later call is refused until Clear resets
    // loadEnded.
    if (loadEnded) return DocumentLoad::AlreadyEnded;
    if (!filter) return DocumentLoad::OutOfMemory;
    try {
        // Either a length or a pointer makes the call a piece, and a length with a null pointer
        // fails. Only length 0 with a null pointer ends the load.
        if (length != 0 || bytes != nullptr) {
            if (!bytes) return DocumentLoad::Failed;
            stream.Append(bytes, length);
            return filter->Step() ? DocumentLoad::Ok : DocumentLoad::Failed;
        }
        // Marking the input complete lets the last step read what remains instead of waiting for
        // more; a filter with no reader skips that step.
        stream.SetInputComplete(true);
        if (filter->HasReader() && !filter->Step()) return DocumentLoad::Failed;
    } catch (const std::bad_alloc&) {
        return DocumentLoad::Failed;
    } catch (const CCFileException&) {
        return DocumentLoad::Failed;
    }
    loadEnded = true;
    // With both flags set this returns 1 | 2 = 3. With neither it returns 0, the same value as Ok.
    return (reservedFlag ? DocumentLoad::ReservedFlag : 0) | (unknownContent ? DocumentLoad::UnknownContentFlag : 0);
}

bool Document::GrowRecords(std::size_t count)
{
    // Never shrinks: if the array already has the count, it returns true without resizing.
    return records.Count() >= count || records.Resize(count);
}

// The document owns the record from the call on. When the array cannot grow, the record is
// unlinked from the current layer, current mould and layer list, then deleted, and false is
// returned.
bool Document::AddRecord(std::uint32_t number, DRecord* record)
{
    if (!GrowRecords(static_cast<std::size_t>(number) + 1)) {
        Forget(record);
        delete record;
        return false;
    }
    DRecord*& slot = records.At(number);
    // A different record at the same number is unlinked and then deleted, so no current pointer or
    // layer entry refers to freed memory. Storing the same pointer again deletes nothing.
    if (slot && slot != record) {
        Forget(slot);
        delete slot;
    }
    slot = record;
    return true;
}

DRecord* Document::GetRecord(std::size_t number) const
{
    // A number past the array gives null instead of an out-of-range access; slot 0 gives its null.
    return number < records.Count() ? records.Get(number) : nullptr;
}

std::optional<std::uint32_t> Document::ResolveColour(std::int32_t reference) const
{
    // Positive references are record numbers. Zero and negatives go to the built-in table, which
    // answers nothing for 0.
    if (reference > 0) {
        // Only a colour definition holds a colour; any other record, or none, names nothing.
        const DRecord* record = GetRecord(static_cast<std::size_t>(reference));
        if (!IsOfClass<DRColour>(record)) return std::nullopt;
        return static_cast<const DRColour*>(record)->colour;
    }
    return BuiltInColour(reference);
}

// A duplicate tag adds a second list item while the set keeps one entry, so the list can grow
// longer than the set.
bool Document::AddAtomicTag(std::uint32_t tag)
{
    auto* item = new (std::nothrow) AtomicTagListItem(tag);
    if (!item) return false;
    atomicTags.AddTail(item);
    atomicTagSet.insert(tag);
    return true;
}

bool Document::AddEssentialTag(std::uint32_t tag)
{
    auto* item = new (std::nothrow) EssentialTagListItem(tag);
    if (!item) return false;
    essentialTags.AddTail(item);
    essentialTagSet.insert(tag);
    return true;
}

void Document::RequestStop()
{
    if (filter) filter->RequestStop();
}

// Once set, the view rectangle stays until the document is destroyed; neither Clear nor Close
// resets it.
void Document::SetViewRect(const Rect& rect, std::int32_t value)
{
    viewRect = rect;
    viewValue = value;
}

// Reserving 16 on first use spares early reallocations. If push_back throws, the count and the
// current layer stay unchanged.
bool Document::AddLayer(DRLayer* layer)
{
    try {
        if (layers.capacity() == 0) layers.reserve(16);
        layers.push_back(layer);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // layerCount counts successful additions. Forget removes layers from the vector without
    // lowering it, and only Clear sets it back to 0.
    ++layerCount;
    currentLayer = layer;
    return true;
}

DRLayer* Document::FindLayer(std::u16string_view name) const
{
    // The UTF-16 name is converted to a narrow string and compared exactly with each layer's name;
    // the first match in order of addition wins.
    const std::string wanted = WideToAnsiString(name);
    for (DRLayer* layer : layers) {
        if (layer->name == wanted) return layer;
    }
    return nullptr;
}

// Called before a record is deleted so that the current layer, current mould and layer list keep
// no pointer to it. Comparing record pointers finds layers and moulds because they are records
// themselves.
void Document::Forget(DRecord* record)
{
    if (!record) return;
    if (record == currentLayer) currentLayer = nullptr;
    if (record == currentMould) currentMould = nullptr;
    layers.erase(std::remove(layers.begin(), layers.end(), record), layers.end());
}

void Document::DeleteRecords()
{
    // Deletes every slot, including the null at 0. The layer list and the current pointers point
    // into these records, so they are cleared with them.
    for (std::size_t i = 0; i < records.Count(); ++i) delete records.Get(i);
    records.Free();
    layers.clear();
    currentLayer = nullptr;
    currentMould = nullptr;
}

// The view rectangle and the fractal cache also survive. The stream keeps its bytes; only its
// completion flag is reset.
void Document::Clear()
{
    DeleteRecords();
    layerCount = 0;
    records.Init(1);
    records.Append(nullptr);
    // A new document is on its way: its pieces are waited for as those of the first were.
    stream.SetInputComplete(false);
    if (filter) {
        // The filter finishes its previous read and is attached to the stream again before the
        // next document's pieces arrive.
        filter->Finish();
        filter->AttachStream(&stream);
    }
    loadEnded = false;
    renderedOnce = false;
}

void Document::Close()
{
    Clear();
    // Resetting compression, buffer and error after Clear means the next load starts from an
    // empty, uncompressed, error-free stream.
    stream.SetCompression(false);
    stream.FreeBuffer();
    stream.ClearError();
}

// Linear search. An entry matches only when all eight key fields are equal, with the doubles
// compared exactly, so parameters that differ only by rounding give separate entries.
CachedFractal* Document::FindFractal(const CachedFractal& key) const
{
    for (ListItem* item = fractalCache.GetHead(); item; item = List::GetNext(item)) {
        auto* entry = static_cast<CachedFractal*>(item);
        if (entry->kind == key.kind && entry->seed == key.seed && entry->parameters[0] == key.parameters[0] &&
            entry->parameters[1] == key.parameters[1] && entry->parameters[2] == key.parameters[2] &&
            entry->resolution == key.resolution && entry->generatorFlag == key.generatorFlag &&
            entry->size == key.size)
            return entry;
    }
    return nullptr;
}

bool Document::AddFractal(std::unique_ptr<CachedFractal> entry, BITMAPINFOHEADER*& header, std::uint8_t*& bits)
{
    // On a hit the new entry is dropped when its unique_ptr goes out of scope, and the caller gets
    // the cached bitmap's pointers.
    if (CachedFractal* found = FindFractal(*entry)) {
        header = found->bitmap.Header();
        bits = found->bitmap.Bits();
        return true;
    }
    // A square 8-bit bitmap of size by size pixels.
    if (!entry->bitmap.Create(entry->size, entry->size, 8)) return false;
    // Converts pixels per inch to pixels per metre, an inch being 0.0254 m: 96 gives 96 × 10000 /
    // 254 ≈ 3779.5, rounded to 3780.
    const auto pixelsPerMetre = static_cast<LONG>(std::lround(entry->resolution * 10000.0 / 254.0));
    entry->bitmap.Header()->biXPelsPerMeter = pixelsPerMetre;
    entry->bitmap.Header()->biYPelsPerMeter = pixelsPerMetre;
    const bool generated =
        entry->kind == CachedFractal::Plasma ? GeneratePlasmaFractal(*entry) : GenerateNoiseFractal(*entry);
    // If the generator fails, the entry is freed on return and nothing is cached; header and bits
    // keep the nulls the callers set.
    if (!generated) return false;
    header = entry->bitmap.Header();
    bits = entry->bitmap.Bits();
    // The cache takes ownership. The returned pointers stay valid while the entry is listed, and
    // the destructor's DeleteAll frees it.
    fractalCache.AddTail(entry.release());
    return true;
}

bool Document::GetPlasmaFractal(std::uint32_t seed, double parameter1, double parameter2, double parameter3,
                                std::int32_t resolution, std::int32_t generatorFlag, Coord start, Coord end,
                                Coord secondEnd, BITMAPINFOHEADER*& header, std::uint8_t*& bits)
{
    // Cleared first so that every failure leaves the caller with null pointers.
    header = nullptr;
    bits = nullptr;
    FractalExtent extent;
    if (!Measure(resolution, start, end, secondEnd, extent)) return false;
    std::int32_t size = 4;
    while (size < LargestPlasma && (size < extent.pixels1 || size < extent.pixels2)) size *= 2;
    // The resolution the bitmap actually has across the longer extent: 128 pixels over 75000 units
    // gives 128 × 72000 / 75000 = 122 after integer division.
    const std::int64_t longest = std::max(extent.e1, extent.e2);
    // Three coinciding control points have no extent; the fill keeps its own resolution.
    const std::int64_t effective = longest > 0 ? std::int64_t{size} * UnitsPerInch / longest : resolution;

    std::unique_ptr<CachedFractal> entry(new (std::nothrow) CachedFractal);
    if (!entry) return false;
    entry->kind = CachedFractal::Plasma;
    entry->seed = seed;
    entry->parameters[0] = parameter1;
    entry->parameters[1] = parameter2;
    entry->parameters[2] = parameter3;
    // The key stores this effective resolution, clamped to the 32-bit range, rather than the
    // requested one.
    entry->resolution = static_cast<std::int32_t>(std::min<std::int64_t>(effective, INT32_MAX));
    entry->generatorFlag = generatorFlag;
    entry->size = size;
    return AddFractal(std::move(entry), header, bits);
}

bool Document::GetNoiseFractal(double scale, std::uint32_t seed, std::int32_t resolution, std::int32_t generatorFlag,
                               Coord start, Coord end, Coord secondEnd, BITMAPINFOHEADER*& header,
                               std::uint8_t*& bits)
{
    header = nullptr;
    bits = nullptr;
    FractalExtent extent;
    if (!Measure(resolution, start, end, secondEnd, extent)) return false;
    // The bitmap is square, sized to the larger extent, which Measure makes at least 2.
    const std::int64_t size = std::max(extent.pixels1, extent.pixels2);
    if (size >= FractalSizeLimit) return false;

    std::unique_ptr<CachedFractal> entry(new (std::nothrow) CachedFractal);
    if (!entry) return false;
    entry->kind = CachedFractal::Noise;
    entry->seed = seed;
    entry->parameters[0] = scale;
    // The unused parameter slots are zeroed so that noise keys with equal scales compare equal in
    // FindFractal.
    entry->parameters[1] = 0.0;
    entry->parameters[2] = 0.0;
    // Unlike plasma, the key holds the requested resolution as clamped by Measure.
    entry->resolution = resolution;
    entry->generatorFlag = generatorFlag;
    entry->size = static_cast<std::int32_t>(size);
    return AddFractal(std::move(entry), header, bits);
}
