// Marshalling: IMarshal, which an object answers to be handed between apartments, and
// IPSFactoryBuffer, the class object of a proxy/stub server. Objects here are only ever called in
// process and directly, on the caller's thread, so nothing is marshalled: the free-threaded
// marshaler that an object aggregates answers IMarshal and declines every marshalling request, and
// a proxy/stub class object declines to make proxies and stubs (ProxyStubServer.h).
#pragma once

#include "com/ComTypes.h"
#include "com/Unknown.h"

inline constexpr IID IID_IMarshal = MakeGuid("{00000003-0000-0000-C000-000000000046}");
inline constexpr IID IID_IPSFactoryBuffer = MakeGuid("{D5F569D0-593B-101A-B569-08002B2DBF7A}");

struct IStream;
struct IRpcProxyBuffer;
struct IRpcStubBuffer;

struct IMarshal : IUnknown {
    static constexpr const IID& Iid = IID_IMarshal;

    virtual HRESULT GetUnmarshalClass(REFIID iid, void* object, DWORD destinationContext, void* reserved,
                                      DWORD flags, CLSID* clsid) = 0;
    virtual HRESULT GetMarshalSizeMax(REFIID iid, void* object, DWORD destinationContext, void* reserved,
                                      DWORD flags, DWORD* size) = 0;
    virtual HRESULT MarshalInterface(IStream* stream, REFIID iid, void* object, DWORD destinationContext,
                                     void* reserved, DWORD flags) = 0;
    virtual HRESULT UnmarshalInterface(IStream* stream, REFIID iid, void** object) = 0;
    virtual HRESULT ReleaseMarshalData(IStream* stream) = 0;
    virtual HRESULT DisconnectObject(DWORD reserved) = 0;

protected:
    ~IMarshal() = default;
};

struct IPSFactoryBuffer : IUnknown {
    static constexpr const IID& Iid = IID_IPSFactoryBuffer;

    virtual HRESULT CreateProxy(IUnknown* outer, REFIID iid, IRpcProxyBuffer** proxy, void** object) = 0;
    virtual HRESULT CreateStub(REFIID iid, IUnknown* server, IRpcStubBuffer** stub) = 0;

protected:
    ~IPSFactoryBuffer() = default;
};

// The free-threaded marshaler, aggregated by `outer`: `marshaler` receives its inner IUnknown,
// which the outer object keeps, hands IMarshal queries to, and releases when it is destroyed.
HRESULT CoCreateFreeThreadedMarshaler(IUnknown* outer, IUnknown** marshaler);
