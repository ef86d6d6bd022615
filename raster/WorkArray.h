// A growable array for the work of one call (the spans of region sub-rows, the sides of a stroke
// outline, the spans of a hairline row). It starts in an area of its own and grows through the
// host's allocator, which it gives back when released; the library allocates nothing else.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "raster/WorkAllocator.h"

template <class T, std::uint32_t InlineCapacity>
class WorkArray {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    explicit WorkArray(const WorkAllocator& allocator) : allocator_(allocator) {}
    ~WorkArray() { Release(); }
    WorkArray(const WorkArray&) = delete;
    WorkArray& operator=(const WorkArray&) = delete;

    std::uint32_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    T* Data() { return items_; }
    const T* Data() const { return items_; }
    T& operator[](std::uint32_t i) { return items_[i]; }
    const T& operator[](std::uint32_t i) const { return items_[i]; }
    T& Back() { return items_[size_ - 1]; }

    void Clear() { size_ = 0; }
    void Push(const T& item)
    {
        if (size_ == capacity_) Grow(size_ + 1);
        items_[size_++] = item;
    }
    void Resize(std::uint32_t size)
    {
        if (size > capacity_) Grow(size);
        size_ = size;
    }
    template <std::uint32_t OtherCapacity>
    void CopyFrom(const WorkArray<T, OtherCapacity>& other)
    {
        Resize(other.Size());
        std::memcpy(items_, other.Data(), other.Size() * sizeof(T));
    }

    void Release()
    {
        if (items_ != inline_) allocator_.Release(items_);
        items_ = inline_;
        capacity_ = InlineCapacity;
        size_ = 0;
    }

private:
    void Grow(std::uint32_t needed)
    {
        std::uint64_t capacity = std::uint64_t{capacity_} * 2;
        while (capacity < needed) capacity *= 2;
        auto* items = static_cast<T*>(allocator_.Allocate(static_cast<std::uint32_t>(capacity * sizeof(T))));
        std::memcpy(items, items_, size_ * sizeof(T));
        if (items_ != inline_) allocator_.Release(items_);
        items_ = items;
        capacity_ = static_cast<std::uint32_t>(capacity);
    }

    const WorkAllocator& allocator_;
    T inline_[InlineCapacity];
    T* items_ = inline_;
    std::uint32_t capacity_ = InlineCapacity;
    std::uint32_t size_ = 0;
};

// A span of a sub-row, 18.14.
struct SubSpan {
    std::int32_t left;
    std::int32_t right;
};

using SpanScratch = WorkArray<SubSpan, 1024>;
