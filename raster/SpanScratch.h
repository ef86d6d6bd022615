// A growable row of sub-pixel spans for the region stages: the spans of the sub-row being captured,
// of the previous one, and the region's current list while it clips. It starts in an area of its own
// and grows through the host's allocator, which it gives back when released.
#pragma once

#include <cstdint>
#include <cstring>

#include "raster/WorkAllocator.h"

struct SubSpan {
    std::int32_t left;
    std::int32_t right;
};

class SpanScratch {
public:
    explicit SpanScratch(const WorkAllocator& allocator) : allocator_(allocator) {}
    ~SpanScratch() { Release(); }
    SpanScratch(const SpanScratch&) = delete;
    SpanScratch& operator=(const SpanScratch&) = delete;

    std::uint32_t Size() const { return size_; }
    SubSpan* Data() { return spans_; }
    const SubSpan* Data() const { return spans_; }
    SubSpan& operator[](std::uint32_t i) { return spans_[i]; }
    const SubSpan& operator[](std::uint32_t i) const { return spans_[i]; }

    void Clear() { size_ = 0; }
    void Push(SubSpan span)
    {
        if (size_ == capacity_) Grow(size_ + 1);
        spans_[size_++] = span;
    }
    void Resize(std::uint32_t size)
    {
        if (size > capacity_) Grow(size);
        size_ = size;
    }
    void CopyFrom(const SpanScratch& other)
    {
        Resize(other.size_);
        std::memcpy(spans_, other.spans_, other.size_ * sizeof(SubSpan));
    }

    void Release()
    {
        if (spans_ != inline_) allocator_.Release(spans_);
        spans_ = inline_;
        capacity_ = InlineCapacity;
        size_ = 0;
    }

private:
    static constexpr std::uint32_t InlineCapacity = 512;

    void Grow(std::uint32_t needed)
    {
        std::uint32_t capacity = capacity_ * 2;
        while (capacity < needed) capacity *= 2;
        auto* spans = static_cast<SubSpan*>(allocator_.Allocate(capacity * sizeof(SubSpan)));
        std::memcpy(spans, spans_, size_ * sizeof(SubSpan));
        if (spans_ != inline_) allocator_.Release(spans_);
        spans_ = spans;
        capacity_ = capacity;
    }

    const WorkAllocator& allocator_;
    SubSpan inline_[InlineCapacity];
    SubSpan* spans_ = inline_;
    std::uint32_t capacity_ = InlineCapacity;
    std::uint32_t size_ = 0;
};
