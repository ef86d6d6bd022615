// IEnumUnknown, the enumerator of interface pointers that servers hand out (the template module's
// operation enumerator is one). Each pointer Next copies out carries a reference of its own.
#pragma once

#include "com/ComTypes.h"
#include "com/Unknown.h"

inline constexpr IID IID_IEnumUnknown = MakeGuid("{00000100-0000-0000-C000-000000000046}");

struct IEnumUnknown : IUnknown {
    static constexpr const IID& Iid = IID_IEnumUnknown;

    // Up to `count` pointers from the current position; S_FALSE when fewer remained.
    virtual HRESULT Next(ULONG count, IUnknown** items, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    // A new enumerator over the same items at the same position.
    virtual HRESULT Clone(IEnumUnknown** copy) = 0;

protected:
    ~IEnumUnknown() = default;
};
