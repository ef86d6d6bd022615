// PicReader's registry entries, class objects and module lifetime.
#include "PicReaderTest.h"
#include "com/Marshal.h"

namespace {

// Keys under the classes root; the interface key and the proxy/stub class key share the
// interface's id, since the proxy/stub class is registered under that id.
const std::string ClassKey = "CLSID\\{1E18CBAE-9735-11D5-8FA3-004005712A88}";
const std::string InterfaceKey = "Interface\\{73265B00-54F5-11D1-9BAD-0020AFE14B3D}";
const std::string ProxyStubKey = "CLSID\\{73265B00-54F5-11D1-9BAD-0020AFE14B3D}";
const std::string TypeLibKey = "TypeLib\\{36918510-741D-4C0C-8D8F-968FDA004DE3}";

// TplShaper's class, which PicReader does not serve.
constexpr CLSID CLSID_VTManipulator = MakeGuid("{31A6E652-EBA2-11D0-8C33-00A024729DDE}");

}  // namespace

// SetUp has already registered the module from its library, so these keys come from that
// registration.
TEST_F(PicReader, RegistrationWritesTheClassProxyStubAndTypeLibrary)
{
    EXPECT_EQ(ClassesRootText("Brenmoor.BitmapImporter.1"), "BitmapImporter Class");
    EXPECT_EQ(ClassesRootText("Brenmoor.BitmapImporter.1\\CLSID"), "{1E18CBAE-9735-11D5-8FA3-004005712A88}");
    EXPECT_EQ(ClassesRootText("Brenmoor.BitmapImporter"), "BitmapImporter Class");
    EXPECT_EQ(ClassesRootText("Brenmoor.BitmapImporter\\CurVer"), "Brenmoor.BitmapImporter.1");
    EXPECT_EQ(ClassesRootText(ClassKey), "BitmapImporter Class");
    EXPECT_EQ(ClassesRootText(ClassKey + "\\ProgID"), "Brenmoor.BitmapImporter.1");
    EXPECT_EQ(ClassesRootText(ClassKey + "\\VersionIndependentProgID"), "Brenmoor.BitmapImporter");
    EXPECT_EQ(ClassesRootText(ClassKey + "\\InprocServer32"), PICREADER_PATH);
    // The threading model and server path come from the ClassRegistration and the library's own
    // path.
    EXPECT_EQ(ClassesRootText(ClassKey + "\\InprocServer32", "ThreadingModel"), "Apartment");

    EXPECT_EQ(ClassesRootText(InterfaceKey), "IBitmapImporter");
    EXPECT_EQ(ClassesRootText(InterfaceKey + "\\ProxyStubClsid32"), "{73265B00-54F5-11D1-9BAD-0020AFE14B3D}");
    // NumMethods is the count given to the module's ProxyStubServer, IUnknown's methods included.
    EXPECT_EQ(ClassesRootText(InterfaceKey + "\\NumMethods"), "7");
    EXPECT_EQ(ClassesRootText(ProxyStubKey), "PSFactoryBuffer");
    EXPECT_EQ(ClassesRootText(ProxyStubKey + "\\InprocServer32"), PICREADER_PATH);

    EXPECT_EQ(ClassesRootText(TypeLibKey + "\\1.0"), "PicReader 1.0 Type Library");
    EXPECT_EQ(ClassesRootText(TypeLibKey + "\\1.0\\0\\win32"), PICREADER_PATH);
    // The type library is registered as version 1.0 under locale 0 with no flags, the numbers
    // given to TypeLibraryRegistration.
    EXPECT_EQ(ClassesRootText(TypeLibKey + "\\1.0\\FLAGS"), "0");

    CLSID clsid{};
    // The version-independent name must lead to the class's id.
    EXPECT_EQ(CLSIDFromProgID(u"Brenmoor.BitmapImporter", &clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_BitmapImporter);
}

TEST_F(PicReader, UnregistrationRemovesEverythingButTheClsidKey)
{
    importer.Reset();
    EXPECT_EQ(module.UnregisterServer(), S_OK);
    for (const std::string& key : {std::string("Brenmoor.BitmapImporter.1"), std::string("Brenmoor.BitmapImporter"),
                                   ClassKey, InterfaceKey, ProxyStubKey, TypeLibKey})
        EXPECT_FALSE(ClassesRootHasKey(key)) << key;
    // The shared CLSID key survives; only the class's own subkey under it goes.
    EXPECT_TRUE(ClassesRootHasKey("CLSID"));
    EXPECT_EQ(importer.CoCreate(CLSID_BitmapImporter), REGDB_E_CLASSNOTREG);
    // Registering again gives one set of keys.
    EXPECT_EQ(module.RegisterServer(), S_OK);
    EXPECT_EQ(module.RegisterServer(), S_OK);
    EXPECT_EQ(importer.CoCreate(CLSID_BitmapImporter), S_OK);
}

TEST_F(PicReader, TheModuleServesItsClassAndTheProxyStubOnly)
{
    // A non-null start shows that a refused class writes null into the out pointer.
    void* object = reinterpret_cast<void*>(1);
    // A class id the module does not serve gets CLASS_E_CLASSNOTAVAILABLE from both the proxy/stub
    // part and the class table.
    EXPECT_EQ(module.GetClassObject(CLSID_VTManipulator, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(module.GetClassObject(CLSID_BitmapImporter, IID_IClassFactory, nullptr), E_POINTER);

    // The proxy/stub class object answers, but makes no proxies, and keeps the module while held.
    importer.Reset();
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
    IPSFactoryBuffer* proxyStub = nullptr;
    ASSERT_EQ(module.GetClassObject(IID_IBitmapImporter, IID_IPSFactoryBuffer, reinterpret_cast<void**>(&proxyStub)),
              S_OK);
    EXPECT_EQ(module.CanUnloadNow(), S_FALSE);
    void* proxy = reinterpret_cast<void*>(1);
    // CreateProxy refuses with E_NOINTERFACE and nulls its out pointer.
    EXPECT_EQ(proxyStub->CreateProxy(nullptr, IID_IBitmapImporter, nullptr, &proxy), E_NOINTERFACE);
    EXPECT_EQ(proxy, nullptr);
    proxyStub->Release();
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
}

TEST_F(PicReader, TheImporterAnswersIMarshalAndCanBeAggregated)
{
    ComPtr<IMarshal> marshal;
    EXPECT_EQ(importer.As(marshal), S_OK);
    ComPtr<IUnknown> a, b;
    importer.As(a);
    marshal.As(b);
    // Both queries for IUnknown give the same pointer, so IMarshal belongs to the importer's own
    // identity.
    EXPECT_EQ(a.Get(), b.Get());
    // A live importer keeps the module loaded.
    EXPECT_EQ(module.CanUnloadNow(), S_FALSE);

    // Aggregated: the outer object's IUnknown controls the importer.
    CountedObject outer;
    ComPtr<IUnknown> inner;
    ASSERT_EQ(CoCreateInstance(CLSID_BitmapImporter, &outer, CLSCTX_INPROC_SERVER, IID_IUnknown, inner.PutVoid()), S_OK);
    IBitmapImporter* part = nullptr;
    ASSERT_EQ(inner->QueryInterface(IID_IBitmapImporter, reinterpret_cast<void**>(&part)), S_OK);
    // Interfaces handed out by the aggregated importer count on the outer object, so its count
    // rises with each and drops with each release.
    EXPECT_EQ(outer.references, 2u);
    part->Release();
    EXPECT_EQ(outer.references, 1u);
    inner.Reset();

    // Every reference is released before the check, since any one left would keep the module
    // loaded.
    a.Reset();
    b.Reset();
    marshal.Reset();
    importer.Reset();
    EXPECT_EQ(module.CanUnloadNow(), S_OK);
}
