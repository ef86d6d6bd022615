// Self-registration of in-process servers: what a module's DllRegisterServer writes under
// HKEY_CLASSES_ROOT and its DllUnregisterServer removes, from static descriptions of its classes,
// its type library and its proxy/stub interfaces. Every function answers the registry's failure as
// an HRESULT (facility Win32); what was written before a failure stays.
//
// For a class:
//     <ProgID>                        = description, CLSID = {clsid}
//     <version-independent ProgID>    = description, CurVer = <ProgID>
//     CLSID\{clsid}                   = description (the key is deleted and written afresh)
//         ProgID                      = the first ProgID
//         VersionIndependentProgID    = the first version-independent ProgID
//         InprocServer32              = the module's full path, ThreadingModel = the model
//         Programmable                (an empty key, for automation classes)
//         TypeLib                     = {libid}, when the class names its type library
// Unregistering deletes the ProgID keys and CLSID\{clsid} whole; HKEY_CLASSES_ROOT\CLSID stays.
//
// For a type library (what the system's type-library registration writes; no type library is read):
//     TypeLib\{libid}\<major>.<minor>           = the help string
//         FLAGS = "0", HELPDIR = the module's folder, <lcid>\win32 = the module's full path
//     Interface\{iid}, for each automation interface in it: = its name,
//         ProxyStubClsid and ProxyStubClsid32 = the automation marshaler's class id,
//         TypeLib = {libid} with the value Version
//
// For a proxy/stub interface (the proxy/stub class id is normally the interface's own id):
//     Interface\{iid}                 = its name, ProxyStubClsid32 = {proxy/stub clsid},
//                                       NumMethods = its method count, IUnknown's three included
//     CLSID\{proxy/stub clsid}        = "PSFactoryBuffer", InprocServer32 = the module's full path,
//                                       ThreadingModel = "Both"
#pragma once

#include <span>
#include <string>

#include "com/ComTypes.h"
#include "com/Guid.h"

struct ProgIdRegistration {
    const char* progId;
    const char* versionIndependentProgId;
};

struct ClassRegistration {
    const CLSID& clsid;
    const char* description;
    // The first pair is the one the class key names.
    std::span<const ProgIdRegistration> progIds;
    const char* threadingModel;
    bool programmable = false;
    const GUID* typeLibrary = nullptr;
};

struct TypeLibraryInterface {
    const IID& iid;
    const char* name;
    // Dual and automation-compatible interfaces are marshalled from the type library and registered
    // with it; others have a proxy/stub server of their own.
    bool automation;
};

struct TypeLibraryRegistration {
    const GUID& libid;
    const char* helpString;
    WORD majorVersion;
    WORD minorVersion;
    LCID locale;
    std::span<const TypeLibraryInterface> interfaces;
};

inline constexpr CLSID CLSID_PSOAInterface = MakeGuid("{00020424-0000-0000-C000-000000000046}");

HRESULT RegisterServerClass(const ClassRegistration& entry, const std::string& modulePath);
HRESULT UnregisterServerClass(const ClassRegistration& entry);

HRESULT RegisterTypeLibrary(const TypeLibraryRegistration& library, const std::string& modulePath);
HRESULT UnregisterTypeLibrary(const TypeLibraryRegistration& library);

HRESULT RegisterProxyStub(REFIID iid, const char* name, ULONG methodCount, REFCLSID proxyStub,
                          const std::string& modulePath);
HRESULT UnregisterProxyStub(REFIID iid, REFCLSID proxyStub);

// The full path of the shared library (or program) that holds `address`; empty when none does.
std::string ModuleFileOf(const void* address);
