// The error object of CreateErrorInfo and the thread's current error information.
#include "com/ErrorInfo.h"

#include <atomic>
#include <new>
#include <string>

namespace {

// One object serves both interfaces: what is set through ICreateErrorInfo is read back through
// IErrorInfo. CreateErrorInfo hands out its first reference, and the object deletes itself when
// the count reaches zero.
class ErrorObject final : public ICreateErrorInfo, public IErrorInfo {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        // IUnknown is answered through the ICreateErrorInfo base, so every IUnknown query gives
        // the same pointer, as COM identity comparisons require.
        if (iid == IID_IUnknown || iid == IID_ICreateErrorInfo) *object = static_cast<ICreateErrorInfo*>(this);
        else if (iid == IID_IErrorInfo) *object = static_cast<IErrorInfo*>(this);
        else return *object = nullptr, E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override
    {
        const ULONG left = --references_;
        // The result is taken into a local before `delete this`, so returning it never reads the
        // freed object.
        if (left == 0) delete this;
        return left;
    }

    HRESULT SetGUID(REFGUID guid) override { return guid_ = guid, S_OK; }
    HRESULT SetSource(LPOLESTR source) override { return Keep(source_, source); }
    HRESULT SetDescription(LPOLESTR description) override { return Keep(description_, description); }
    HRESULT SetHelpFile(LPOLESTR helpFile) override { return Keep(helpFile_, helpFile); }
    HRESULT SetHelpContext(DWORD helpContext) override { return helpContext_ = helpContext, S_OK; }

    HRESULT GetGUID(GUID* guid) override
    {
        if (!guid) return E_INVALIDARG;
        *guid = guid_;
        return S_OK;
    }
    HRESULT GetSource(BSTR* source) override { return Hand(source_, source); }
    HRESULT GetDescription(BSTR* description) override { return Hand(description_, description); }
    HRESULT GetHelpFile(BSTR* helpFile) override { return Hand(helpFile_, helpFile); }
    HRESULT GetHelpContext(DWORD* helpContext) override
    {
        if (!helpContext) return E_INVALIDARG;
        *helpContext = helpContext_;
        return S_OK;
    }

private:
    ~ErrorObject() = default;

    // A null text clears the field instead of failing. Text is copied up to its first null.
    static HRESULT Keep(std::u16string& field, LPOLESTR text)
    {
        field = text ? std::u16string(text) : std::u16string();
        return S_OK;
    }
    // Each call gives the caller a new BSTR that it owns. A null from BstrFromWide is reported as
    // out of memory.
    static HRESULT Hand(const std::u16string& field, BSTR* text)
    {
        if (!text) return E_INVALIDARG;
        *text = BstrFromWide(field);
        return *text ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at 1 for the reference that CreateErrorInfo returns.
    std::atomic<ULONG> references_{1};
    GUID guid_{};
    std::u16string source_, description_, helpFile_;
    DWORD helpContext_ = 0;
};

// The thread's error information; it holds one reference.
class ThreadError {
public:
    ~ThreadError() { Replace(nullptr); }
    // AddRef comes before Release, so replacing an object with itself keeps it alive. With a count
    // of 1, a Release first would delete it before it is stored again.
    void Replace(IErrorInfo* info)
    {
        if (info) info->AddRef();
        if (info_) info_->Release();
        info_ = info;
    }
    // Hands the held reference to the caller without AddRef and leaves none, so a second
    // GetErrorInfo answers S_FALSE.
    IErrorInfo* Take()
    {
        IErrorInfo* info = info_;
        info_ = nullptr;
        return info;
    }

private:
    IErrorInfo* info_ = nullptr;
};

// There is one per thread; its destructor releases what is still held when the thread ends.
thread_local ThreadError threadError;

}  // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** info)
{
    if (!info) return E_INVALIDARG;
    *info = new (std::nothrow) ErrorObject;
    return *info ? S_OK : E_OUTOFMEMORY;
}

// The reserved value is ignored; null clears.
HRESULT SetErrorInfo(DWORD, IErrorInfo* info)
{
    threadError.Replace(info);
    return S_OK;
}

HRESULT GetErrorInfo(DWORD, IErrorInfo** info)
{
    if (!info) return E_INVALIDARG;
    *info = threadError.Take();
    return *info ? S_OK : S_FALSE;
}
