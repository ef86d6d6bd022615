// CoGetClassObject, CoCreateInstance and CLSIDFromProgID: from a class id through the registry to
// the server's library and its class object.
#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

#include "com/Apartment.h"
#include "com/Bstr.h"
#include "com/ClassesRoot.h"
#include "com/ComApi.h"
#include "win/CodePage.h"

namespace {

using GetClassObjectFunction = HRESULT (*)(REFCLSID, REFIID, void**);

// Servers loaded so far, by the path they are registered under. A library, once loaded, stays for
// the life of the process: objects and class objects handed out keep pointing into it.
std::mutex serversMutex;
std::map<std::string, GetClassObjectFunction> servers;

HRESULT LoadServer(const std::string& path, GetClassObjectFunction& getClassObject)
{
    std::lock_guard guard(serversMutex);
    if (const auto known = servers.find(path); known != servers.end()) {
        getClassObject = known->second;
        return S_OK;
    }
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);
    auto* entry = reinterpret_cast<GetClassObjectFunction>(::dlsym(library, "DllGetClassObject"));
    if (!entry) {
        ::dlclose(library);
        return CO_E_ERRORINDLL;
    }
    servers.emplace(path, entry);
    getClassObject = entry;
    return S_OK;
}

}  // namespace

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* serverInfo, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (serverInfo) return E_INVALIDARG;
    if (!ThreadHasInitialisedCom()) return CO_E_NOTINITIALIZED;
    if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
    std::string path;
    if (!ClassesRoot::ReadText("CLSID\\" + GuidString(clsid) + "\\InprocServer32", "", path) || path.empty())
        return REGDB_E_CLASSNOTREG;
    GetClassObjectFunction getClassObject = nullptr;
    if (const HRESULT hr = LoadServer(path, getClassObject); FAILED(hr)) return hr;
    return getClassObject(clsid, iid, object);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    IClassFactory* factory = nullptr;
    if (const HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory,
                                            reinterpret_cast<void**>(&factory));
        FAILED(hr))
        return hr;
    const HRESULT hr = factory->CreateInstance(outer, iid, object);
    factory->Release();
    return hr;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid)
{
    if (!progId || !clsid) return E_INVALIDARG;
    *clsid = GUID_NULL;
    std::string name = AnsiFromWide(std::u16string_view(progId));
    // A ProgID is one key name; a backslash would reach into other keys.
    if (name.find('\\') != std::string::npos) return CO_E_CLASSSTRING;
    // A version-independent ProgID names its current version; a chain of them is followed a few steps
    // at most, so that a loop in the registry cannot hold the caller.
    for (int step = 0; step < 8 && !name.empty(); ++step) {
        std::string text;
        if (ClassesRoot::ReadText(name + "\\CLSID", "", text))
            return GuidFromString(text, *clsid) ? S_OK : CO_E_CLASSSTRING;
        if (!ClassesRoot::ReadText(name + "\\CurVer", "", text)) break;
        name = text;
    }
    return CO_E_CLASSSTRING;
}
