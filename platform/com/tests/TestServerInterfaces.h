// The class and interface of the test server (TestServer.cpp), a module that exists only for the
// COM run time's tests: a counter that can stand alone or be aggregated.
#pragma once

#include "com/Unknown.h"

inline constexpr CLSID CLSID_TestCounter = MakeGuid("{6C1E0F43-8B1D-4E0A-9D57-2A4B3C9E7F10}");
inline constexpr IID IID_ICounter = MakeGuid("{6C1E0F44-8B1D-4E0A-9D57-2A4B3C9E7F10}");
// A class the server does not have.
inline constexpr CLSID CLSID_NotInTestServer = MakeGuid("{6C1E0F45-8B1D-4E0A-9D57-2A4B3C9E7F10}");

struct ICounter : IUnknown {
    static constexpr const IID& Iid = IID_ICounter;

    virtual HRESULT Add(LONG amount) = 0;
    virtual HRESULT GetValue(LONG* value) = 0;

protected:
    ~ICounter() = default;
};
