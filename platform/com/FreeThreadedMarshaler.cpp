// The free-threaded marshaler of CoCreateFreeThreadedMarshaler: an aggregated object that answers
// IMarshal for its outer object. Its marshalling methods answer E_NOTIMPL: interface pointers are
// passed between threads of the process as they are.
#include <atomic>
#include <new>

#include "com/Marshal.h"

namespace {

// inner_ is the non-delegating IUnknown and keeps the count. IMarshal's own IUnknown methods
// forward to outer_. Without an outer object, outer_ is inner_, so the marshaler controls itself.
class FreeThreadedMarshaler final : public IMarshal {
public:
    // inner_ is declared before outer_, so it is built first. It only stores the reference to the
    // marshaler that is still being constructed.
    explicit FreeThreadedMarshaler(IUnknown* outer) : inner_(*this), outer_(outer ? outer : &inner_) {}

    IUnknown* Inner() { return &inner_; }

    // The delegating IUnknown of IMarshal.
    HRESULT QueryInterface(REFIID iid, void** object) override { return outer_->QueryInterface(iid, object); }
    ULONG AddRef() override { return outer_->AddRef(); }
    ULONG Release() override { return outer_->Release(); }

    HRESULT GetUnmarshalClass(REFIID, void*, DWORD, void*, DWORD, CLSID* clsid) override
    {
        // The out-parameter is set to GUID_NULL even on E_NOTIMPL.
        if (clsid) *clsid = GUID_NULL;
        return E_NOTIMPL;
    }
    HRESULT GetMarshalSizeMax(REFIID, void*, DWORD, void*, DWORD, DWORD* size) override
    {
        if (size) *size = 0;
        return E_NOTIMPL;
    }
    HRESULT MarshalInterface(IStream*, REFIID, void*, DWORD, void*, DWORD) override { return E_NOTIMPL; }
    HRESULT UnmarshalInterface(IStream*, REFIID, void** object) override
    {
        if (object) *object = nullptr;
        return E_NOTIMPL;
    }
    HRESULT ReleaseMarshalData(IStream*) override { return E_NOTIMPL; }
    // Succeeds because no marshalled connection ever exists to break.
    HRESULT DisconnectObject(DWORD) override { return S_OK; }

private:
    // The marshaler's own, non-delegating IUnknown.
    class OwnUnknown final : public IUnknown {
    public:
        explicit OwnUnknown(FreeThreadedMarshaler& marshaler) : marshaler_(marshaler) {}
        HRESULT QueryInterface(REFIID iid, void** object) override
        {
            if (!object) return E_POINTER;
            if (iid == IID_IUnknown) {
                *object = static_cast<IUnknown*>(this);
            } else if (iid == IID_IMarshal) {
                *object = static_cast<IMarshal*>(&marshaler_);
            } else {
                *object = nullptr;
                return E_NOINTERFACE;
            }
            // The AddRef goes through the pointer handed out. For IMarshal it reaches outer_, so
            // under aggregation the outer object's count rises, as COM aggregation requires.
            static_cast<IUnknown*>(*object)->AddRef();
            return S_OK;
        }
        ULONG AddRef() override { return ++references_; }
        ULONG Release() override
        {
            const ULONG left = --references_;
            // Deleting the marshaler also destroys this inner object. `left` is a local, so
            // returning it afterwards is fine.
            if (left == 0) delete &marshaler_;
            return left;
        }

    private:
        FreeThreadedMarshaler& marshaler_;
        // Starts at 1 for the inner IUnknown that CoCreateFreeThreadedMarshaler returns.
        std::atomic<ULONG> references_{1};
    };

    OwnUnknown inner_;
    IUnknown* outer_;
};

}  // namespace

HRESULT CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** marshaler)
{
    if (!marshaler) return E_INVALIDARG;
    // Under nothrow, a failed allocation gives null rather than throwing. The caller receives the
    // inner IUnknown with its single reference.
    auto* made = new (std::nothrow) FreeThreadedMarshaler(outer);
    *marshaler = made ? made->Inner() : nullptr;
    return made ? S_OK : E_OUTOFMEMORY;
}
