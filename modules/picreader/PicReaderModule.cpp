// PicReader's exports: its class object, the proxy/stub part of IBitmapImporter, and
// self-registration of the class, the proxy/stub and the type library.
#include "BitmapImporter.h"
#include "PicReader.h"
#include "com/ClassFactory.h"
#include "com/ComModule.h"
#include "com/ProxyStubServer.h"
#include "com/Registration.h"

namespace {

// IBitmapImporter's four methods after IUnknown's three.
ProxyStubServer proxyStub(IID_IBitmapImporter, "IBitmapImporter", 7);

constexpr ClassEntry Classes[] = {ClassEntryOf<BitmapImporter>(CLSID_BitmapImporter)};

constexpr ProgIdRegistration ProgIds[] = {{"Brenmoor.BitmapImporter.1", "Brenmoor.BitmapImporter"}};
const ClassRegistration BitmapImporterClass{CLSID_BitmapImporter, "BitmapImporter Class", ProgIds, "Apartment"};

// The library describes the coclass and IBitmapImporter, which is no automation interface: it is
// marshalled by the module's own proxy/stub part.
constexpr TypeLibraryInterface Interfaces[] = {{IID_IBitmapImporter, "IBitmapImporter", false}};
const TypeLibraryRegistration TypeLibrary{LIBID_PICREADERLib, "PicReader 1.0 Type Library", 1, 0, 0, Interfaces};

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    const HRESULT hr = proxyStub.GetClassObject(clsid, iid, object);
    if (hr != CLASS_E_CLASSNOTAVAILABLE) return hr;
    return ThisModule().GetClassObject(Classes, clsid, iid, object);
}

STDAPI DllCanUnloadNow()
{
    return proxyStub.CanUnloadNow() == S_OK && ThisModule().CanUnloadNow() == S_OK ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer()
{
    const std::string path = ThisModule().Path();
    if (const HRESULT hr = proxyStub.Register(path); FAILED(hr)) return hr;
    if (const HRESULT hr = RegisterServerClass(BitmapImporterClass, path); FAILED(hr)) return hr;
    return RegisterTypeLibrary(TypeLibrary, path);
}

STDAPI DllUnregisterServer()
{
    proxyStub.Unregister();
    UnregisterServerClass(BitmapImporterClass);
    UnregisterTypeLibrary(TypeLibrary);
    return S_OK;
}
