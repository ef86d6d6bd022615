// ComPtr<Interface>: holds one reference to an interface and releases it when it goes.
//
//     ComPtr<IBitmapImporter> importer;
//     HRESULT hr = importer.CoCreate(CLSID_BitmapImporter);
//     ComPtr<IMarshal> marshal;
//     hr = importer.As(marshal);
#pragma once

#include <utility>

#include "com/ComApi.h"
#include "com/Unknown.h"

template <class I>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a reference of its own.
    explicit ComPtr(I* pointer) : pointer_(pointer)
    {
        if (pointer_) pointer_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.pointer_) {}
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(pointer_, other.pointer_);
        return *this;
    }
    ~ComPtr() { Reset(); }

    // Takes over a reference that the caller owns.
    static ComPtr Attach(I* pointer)
    {
        ComPtr held;
        held.pointer_ = pointer;
        return held;
    }
    I* Detach() { return std::exchange(pointer_, nullptr); }
    void Reset()
    {
        if (I* pointer = std::exchange(pointer_, nullptr)) pointer->Release();
    }
    // Releases what is held and gives the place for an out-parameter to fill.
    I** Put()
    {
        Reset();
        return &pointer_;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    I* Get() const { return pointer_; }
    I* operator->() const { return pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    template <class Q>
    HRESULT As(ComPtr<Q>& other) const
    {
        if (!pointer_) return E_POINTER;
        return pointer_->QueryInterface(Q::Iid, other.PutVoid());
    }

    HRESULT CoCreate(REFCLSID clsid, IUnknown* outer = nullptr, DWORD context = CLSCTX_INPROC_SERVER)
    {
        return CoCreateInstance(clsid, outer, context, I::Iid, PutVoid());
    }

private:
    I* pointer_ = nullptr;
};
