// Document: the in-memory form of one native document: its records in file order, indexed by
// record number, and the state that the records and the document object share: layers, the
// atomic and essential tag lists, the view rectangle, the cache of generated fractal bitmaps and
// a handful of flags. Bytes reach it through LoadFromMemory, piece by piece; its import filter
// (BaseWendrakeFilter) reads records from them as far as they go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "docengine/CCFile.h"
#include "docengine/CCObject.h"
#include "docengine/Coord.h"
#include "docengine/List.h"
#include "docengine/Rect.h"
#include "docengine/SegmentedArray.h"
#include "win/WinGdi.h"

class BaseWendrakeFilter;
class DRecord;
class DRLayer;
class DRMould;
class CachedFractal;

// What LoadFromMemory returns; the document object hands these on as its HRESULTs. The final call
// returns the load flags (0 to 3) instead.
namespace DocumentLoad {
constexpr std::int32_t Ok = 0;
constexpr std::int32_t Failed = static_cast<std::int32_t>(0x80001001u);
constexpr std::int32_t AlreadyEnded = static_cast<std::int32_t>(0x80001003u);
constexpr std::int32_t OutOfMemory = static_cast<std::int32_t>(0x8007000Eu);
constexpr std::int32_t ReservedFlag = 1;
constexpr std::int32_t UnknownContentFlag = 2;
}  // namespace DocumentLoad

class Document : public CCObject {
    CC_DECLARE_CLASS(Document)

public:
    Document();
    ~Document() override;

    // A piece of the document (the first at least 8 bytes), or with no bytes the end of the load,
    // which returns the load flags: bit 0 the reserved flag, bit 1 unknown content.
    std::int32_t LoadFromMemory(std::size_t length, const void* bytes);

    // Stores a record (the document owns it) at its number, deleting one already there.
    bool AddRecord(std::uint32_t number, DRecord* record);
    // Makes the record array hold at least `count` entries.
    bool GrowRecords(std::size_t count);
    DRecord* GetRecord(std::size_t number) const;
    std::size_t GetRecordCount() const { return records.Count(); }

    // The colour a colour reference names: a colour definition record's value, a built-in colour,
    // or nothing (also for a reference to a record that is no colour definition, or to none).
    std::optional<std::uint32_t> ResolveColour(std::int32_t reference) const;

    bool IsAtomicTag(std::uint32_t tag) const { return atomicTagSet.count(tag) != 0; }
    bool IsEssentialTag(std::uint32_t tag) const { return essentialTagSet.count(tag) != 0; }
    bool AddAtomicTag(std::uint32_t tag);
    bool AddEssentialTag(std::uint32_t tag);
    const List& GetAtomicTags() const { return atomicTags; }
    const List& GetEssentialTags() const { return essentialTags; }

    void RequestStop();

    const Rect* GetViewRect() const { return viewRect ? &*viewRect : nullptr; }
    std::int32_t GetViewValue() const { return viewValue; }
    void SetViewRect(const Rect& rect, std::int32_t value);

    // Counts the layer and makes it the current layer; false when it cannot be kept in the list.
    bool AddLayer(DRLayer* layer);
    DRLayer* FindLayer(std::u16string_view name) const;
    DRLayer* GetCurrentLayer() const { return currentLayer; }
    std::int32_t GetLayerCount() const { return layerCount; }
    const std::vector<DRLayer*>& GetLayers() const { return layers; }
    DRMould* GetCurrentMould() const { return currentMould; }
    void SetCurrentMould(DRMould* mould) { currentMould = mould; }

    void SetUnknownContent() { unknownContent = true; }
    bool HasUnknownContent() const { return unknownContent; }
    void SetHasWebAddresses() { hasWebAddresses = true; }
    bool HasWebAddresses() const { return hasWebAddresses; }
    bool IsLoadEnded() const { return loadEnded; }
    bool IsRenderedOnce() const { return renderedOnce; }
    void SetRenderedOnce() { renderedOnce = true; }

    // A cached fractal bitmap for a fill's parameters and control points, generated on first use;
    // false when none can be had (no bitmap for the fill).
    bool GetPlasmaFractal(std::uint32_t seed, double parameter1, double parameter2, double parameter3,
                          std::int32_t resolution, std::int32_t generatorFlag, Coord start, Coord end,
                          Coord secondEnd, BITMAPINFOHEADER*& header, std::uint8_t*& bits);
    bool GetNoiseFractal(double scale, std::uint32_t seed, std::int32_t resolution, std::int32_t generatorFlag,
                         Coord start, Coord end, Coord secondEnd, BITMAPINFOHEADER*& header, std::uint8_t*& bits);
    const List& GetFractalCache() const { return fractalCache; }

    // Forgets the records and layers so that a new document can be loaded; the stream's bytes and
    // the tag lists stay.
    void Clear();
    // As Clear, and the stream starts empty again.
    void Close();

    CCFile& GetStream() { return stream; }
    BaseWendrakeFilter* GetFilter() const { return filter.get(); }

private:
    void DeleteRecords();
    void Forget(DRecord* record);
    CachedFractal* FindFractal(const CachedFractal& key) const;
    bool AddFractal(std::unique_ptr<CachedFractal> entry, BITMAPINFOHEADER*& header, std::uint8_t*& bits);

    bool loadEnded = false;
    bool renderedOnce = false;
    bool reservedFlag = false;
    bool unknownContent = false;
    bool hasWebAddresses = false;
    std::unique_ptr<BaseWendrakeFilter> filter;
    CCFile stream;
    std::optional<Rect> viewRect;
    std::int32_t viewValue = 0;
    DRLayer* currentLayer = nullptr;
    DRMould* currentMould = nullptr;
    List atomicTags;
    List essentialTags;
    // The lists answer in file order; the sets answer lookups at once, however long a list grows.
    std::unordered_set<std::uint32_t> atomicTagSet;
    std::unordered_set<std::uint32_t> essentialTagSet;
    List fractalCache;
    std::int32_t layerCount = 0;
    std::vector<DRLayer*> layers;
    SegmentedArray<DRecord> records;  // index 0 holds null
};

CC_DEFINE_CLASS(Document, CCObject)
