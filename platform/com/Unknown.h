// IUnknown, the base of every COM interface, and IClassFactory, the class object that creates a
// server's objects.
//
// Interfaces are abstract structs of pure virtual methods in their declared order, without a
// virtual destructor (an object is destroyed by its last Release, never through an interface), each
// with its id as the static member Iid, which the run time's templates (ComPtr, InterfaceOf) read.
//
// The rules of IUnknown hold for every object: QueryInterface for IID_IUnknown always answers the
// same pointer (the object's identity); an interface that an object answers once it answers always;
// QueryInterface is reflexive, symmetric and transitive; each pointer handed out carries one
// reference, and the object lives until the last is released.
#pragma once

#include "com/ComTypes.h"
#include "com/Guid.h"

inline constexpr IID IID_IUnknown = MakeGuid("{00000000-0000-0000-C000-000000000046}");
inline constexpr IID IID_IClassFactory = MakeGuid("{00000001-0000-0000-C000-000000000046}");

struct IUnknown {
    static constexpr const IID& Iid = IID_IUnknown;

    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
    static constexpr const IID& Iid = IID_IClassFactory;

    // `outer` non-null asks for an aggregated object, whose own IUnknown is then the only interface
    // that may be asked for (CLASS_E_NOAGGREGATION otherwise).
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    // Keeps the server loaded while the lock is held.
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};
