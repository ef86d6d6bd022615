// The registry entries of Registration.h, and the path of a module.
#include "com/Registration.h"

#include <dlfcn.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "com/ClassesRoot.h"

namespace {

// Runs the writes in order and stops at the first failure, which becomes the result.
class Writes {
public:
    // Each write after a failure is skipped, so a chain like Text(...).Text(...) stops at the
    // first error and Result reports that error.
    Writes& Text(const std::string& key, const std::string& name, const std::string& text)
    {
        if (error_ == ERROR_SUCCESS) error_ = ClassesRoot::WriteText(key, name, text);
        return *this;
    }
    Writes& Key(const std::string& key)
    {
        if (error_ == ERROR_SUCCESS) error_ = ClassesRoot::CreateKey(key);
        return *this;
    }
    Writes& DeleteTree(const std::string& key)
    {
        if (error_ == ERROR_SUCCESS) error_ = ClassesRoot::DeleteTree(key);
        return *this;
    }
    // ERROR_SUCCESS maps to S_OK; any other registry code becomes a failing HRESULT of facility
    // Win32.
    HRESULT Result() const { return HRESULT_FROM_WIN32(static_cast<DWORD>(error_)); }

private:
    LONG error_ = ERROR_SUCCESS;
};

std::string ClassKey(REFCLSID clsid) { return "CLSID\\" + GuidString(clsid); }
std::string InterfaceKey(REFIID iid) { return "Interface\\" + GuidString(iid); }

// Lowercase hexadecimal without leading zeros, as the type-library keys use: 10 gives "a", 0x409
// gives "409".
std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%x", value);
    return text;
}

// Version 1.10 of a library gives "TypeLib\{libid}\1.a".
std::string VersionKey(const TypeLibraryRegistration& library)
{
    return "TypeLib\\" + GuidString(library.libid) + "\\" + Hex(library.majorVersion) + "." +
           Hex(library.minorVersion);
}

// "/usr/lib/x.so" gives "/usr/lib"; a path without a slash, or one whose only slash is its first
// character, gives an empty folder.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

HRESULT RegisterServerClass(const ClassRegistration& entry, const std::string& modulePath)
{
    const std::string clsid = GuidString(entry.clsid);
    const std::string classKey = ClassKey(entry.clsid);
    Writes writes;
    // Each ProgID points at the class, and each version-independent name points at its versioned
    // ProgID through CurVer.
    for (const ProgIdRegistration& names : entry.progIds) {
        writes.Text(names.progId, "", entry.description).Text(std::string(names.progId) + "\\CLSID", "", clsid);
        writes.Text(names.versionIndependentProgId, "", entry.description)
            .Text(std::string(names.versionIndependentProgId) + "\\CurVer", "", names.progId);
    }
    // Deleting the class key first drops subkeys from an earlier registration, such as
    // Programmable or TypeLib, that this entry no longer writes.
    writes.DeleteTree(classKey).Text(classKey, "", entry.description);
    // Only the first pair is named under the class key; with no pairs the ProgID values are left
    // out.
    if (!entry.progIds.empty()) {
        writes.Text(classKey + "\\ProgID", "", entry.progIds.front().progId)
            .Text(classKey + "\\VersionIndependentProgID", "", entry.progIds.front().versionIndependentProgId);
    }
    writes.Text(classKey + "\\InprocServer32", "", modulePath)
        .Text(classKey + "\\InprocServer32", "ThreadingModel", entry.threadingModel);
    if (entry.programmable) writes.Key(classKey + "\\Programmable");
    if (entry.typeLibrary) writes.Text(classKey + "\\TypeLib", "", GuidString(*entry.typeLibrary));
    return writes.Result();
}

// ProgID keys go first, then the class key; a failure stops the rest and leaves the later keys in
// place.
HRESULT UnregisterServerClass(const ClassRegistration& entry)
{
    Writes writes;
    for (const ProgIdRegistration& names : entry.progIds)
        writes.DeleteTree(names.progId).DeleteTree(names.versionIndependentProgId);
    return writes.DeleteTree(ClassKey(entry.clsid)).Result();
}

HRESULT RegisterTypeLibrary(const TypeLibraryRegistration& library, const std::string& modulePath)
{
    const std::string versionKey = VersionKey(library);
    Writes writes;
    writes.Text(versionKey, "", library.helpString)
        .Text(versionKey + "\\FLAGS", "", "0")
        .Text(versionKey + "\\HELPDIR", "", FolderOf(modulePath))
        .Text(versionKey + "\\" + Hex(library.locale) + "\\win32", "", modulePath);
    const std::string version = Hex(library.majorVersion) + "." + Hex(library.minorVersion);
    for (const TypeLibraryInterface& face : library.interfaces) {
        if (!face.automation) continue;
        const std::string key = InterfaceKey(face.iid);
        writes.Text(key, "", face.name)
            .Text(key + "\\ProxyStubClsid", "", GuidString(CLSID_PSOAInterface))
            .Text(key + "\\ProxyStubClsid32", "", GuidString(CLSID_PSOAInterface))
            .Text(key + "\\TypeLib", "", GuidString(library.libid))
            .Text(key + "\\TypeLib", "Version", version);
    }
    return writes.Result();
}

HRESULT UnregisterTypeLibrary(const TypeLibraryRegistration& library)
{
    Writes writes;
    // Only automation interfaces were registered with the library, so only those are deleted here;
    // the others belong to their proxy/stub registration.
    for (const TypeLibraryInterface& face : library.interfaces)
        if (face.automation) writes.DeleteTree(InterfaceKey(face.iid));
    writes.DeleteTree(VersionKey(library));
    // After any failure the libid key is left untouched.
    if (const HRESULT hr = writes.Result(); FAILED(hr)) return hr;
    // The library's own key goes with its last registered version.
    return HRESULT_FROM_WIN32(static_cast<DWORD>(ClassesRoot::DeleteIfEmpty("TypeLib\\" + GuidString(library.libid))));
}

HRESULT RegisterProxyStub(REFIID iid, const char* name, ULONG methodCount, REFCLSID proxyStub,
                          const std::string& modulePath)
{
    const std::string key = InterfaceKey(iid);
    const std::string classKey = ClassKey(proxyStub);
    // One chain, so a failure while writing the interface key stops the proxy/stub class from
    // being written.
    return Writes()
        .Text(key, "", name)
        .Text(key + "\\ProxyStubClsid32", "", GuidString(proxyStub))
        .Text(key + "\\NumMethods", "", std::to_string(methodCount))
        .Text(classKey, "", "PSFactoryBuffer")
        .Text(classKey + "\\InprocServer32", "", modulePath)
        .Text(classKey + "\\InprocServer32", "ThreadingModel", "Both")
        .Result();
}

HRESULT UnregisterProxyStub(REFIID iid, REFCLSID proxyStub)
{
    return Writes().DeleteTree(InterfaceKey(iid)).DeleteTree(ClassKey(proxyStub)).Result();
}

// dladdr finds the loaded object that contains the address; its name is made absolute with
// realpath, and when that fails the name is returned as dladdr gave it.
std::string ModuleFileOf(const void* address)
{
    Dl_info info{};
    // Zero from dladdr, or a null or empty object name, means no module holds the address.
    if (!::dladdr(address, &info) || !info.dli_fname || !*info.dli_fname) return {};
    char full[PATH_MAX];
    if (!::realpath(info.dli_fname, full)) return info.dli_fname;
    return full;
}
