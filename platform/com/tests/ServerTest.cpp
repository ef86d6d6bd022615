// Registering a server, creating its objects through the registry, aggregation, and the rules of
// reference counting that let a server unload.
#include <atomic>

#include <gtest/gtest.h>

#include "com/ComApi.h"
#include "com/ComPtr.h"
#include "ComTest.h"
#include "ServerLibrary.h"
#include "TestServerInterfaces.h"

namespace {

// The counter's key under HKEY_CLASSES_ROOT, built from the GUID's text, is the root of every
// registration check below.
const std::string CounterKey = "CLSID\\" + GuidString(CLSID_TestCounter);

class Server : public ComTest {
protected:
    // The base setup runs first, then the server is registered, so every test starts with the
    // counter class in the registry; a failed registration ends the test there.
    void SetUp() override
    {
        ComTest::SetUp();
        ASSERT_EQ(server.RegisterServer(), S_OK);
    }

    // The library loads when the fixture is constructed, before SetUp, and unloads when the
    // fixture is destroyed.
    ServerLibrary server{TEST_SERVER_PATH};
};

// An outer object that aggregates a counter and shows its ICounter as its own.
class Outer final : public IUnknown {
public:
    // Passes this as the controlling unknown and asks for IID_IUnknown, so inner_ receives the
    // inner object's own IUnknown.
    HRESULT Aggregate() { return CoCreateInstance(CLSID_TestCounter, this, CLSCTX_INPROC_SERVER, IID_IUnknown, reinterpret_cast<void**>(&inner_)); }

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown) {
            *object = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        // The request is handed to the inner object, whose ICounter counts its references on this
        // outer object; that is why outer.references rises in the test.
        if (iid == IID_ICounter) return inner_->QueryInterface(iid, object);
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override
    {
        // The count starts at 1 for the object itself. At 0 the inner object is released and
        // inner_ cleared, so a later drop to 0 releases nothing twice.
        const ULONG left = --references;
        if (left == 0) {
            if (inner_) inner_->Release();
            inner_ = nullptr;
        }
        return left;
    }

    std::atomic<ULONG> references{1};

private:
    IUnknown* inner_ = nullptr;
};

}  // namespace

// Registration writes the class name, both ProgIDs, the library path with Apartment threading, and
// the reverse links from each ProgID.
TEST_F(Server, RegistrationWritesTheClassAndItsProgIds)
{
    EXPECT_EQ(ClassesRootText(CounterKey), "TestCounter Class");
    EXPECT_EQ(ClassesRootText(CounterKey + "\\ProgID"), "Disc.TestCounter.1");
    EXPECT_EQ(ClassesRootText(CounterKey + "\\VersionIndependentProgID"), "Disc.TestCounter");
    EXPECT_EQ(ClassesRootText(CounterKey + "\\InprocServer32"), TEST_SERVER_PATH);
    EXPECT_EQ(ClassesRootText(CounterKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(ClassesRootText("Disc.TestCounter.1"), "TestCounter Class");
    EXPECT_EQ(ClassesRootText("Disc.TestCounter.1\\CLSID"), GuidString(CLSID_TestCounter));
    EXPECT_EQ(ClassesRootText("Disc.TestCounter\\CurVer"), "Disc.TestCounter.1");
    EXPECT_FALSE(ClassesRootHasKey(CounterKey + "\\Programmable"));
}

TEST_F(Server, ObjectsAreMadeByClassIdAndByProgId)
{
    ComPtr<ICounter> counter;
    ASSERT_EQ(counter.CoCreate(CLSID_TestCounter), S_OK);
    EXPECT_EQ(counter->Add(5), S_OK);
    LONG value = 0;
    EXPECT_EQ(counter->GetValue(&value), S_OK);
    EXPECT_EQ(value, 5);

    // Lookup accepts both the versioned and the version-independent ProgID, and the lowercase
    // spelling shows it ignores case.
    for (const char16_t* progId : {u"Disc.TestCounter.1", u"Disc.TestCounter", u"disc.testcounter"}) {
        CLSID clsid{};
        EXPECT_EQ(CLSIDFromProgID(progId, &clsid), S_OK);
        EXPECT_EQ(clsid, CLSID_TestCounter);
    }
    CLSID clsid = CLSID_TestCounter;
    // On failure the output is reset to GUID_NULL even though it held a value beforehand. A name
    // containing a subkey path is not taken as a ProgID.
    EXPECT_EQ(CLSIDFromProgID(u"Disc.Missing", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(clsid, GUID_NULL);
    EXPECT_EQ(CLSIDFromProgID(u"Disc.TestCounter.1\\CLSID", &clsid), CO_E_CLASSSTRING);
}

TEST_F(Server, UnregistrationLeavesTheClsidKey)
{
    // The class key and both ProgID keys go, but the shared CLSID parent key stays. Creation then
    // reports REGDB_E_CLASSNOTREG.
    EXPECT_EQ(server.UnregisterServer(), S_OK);
    EXPECT_FALSE(ClassesRootHasKey(CounterKey));
    EXPECT_FALSE(ClassesRootHasKey("Disc.TestCounter.1"));
    EXPECT_FALSE(ClassesRootHasKey("Disc.TestCounter"));
    EXPECT_TRUE(ClassesRootHasKey("CLSID"));

    ComPtr<ICounter> counter;
    EXPECT_EQ(counter.CoCreate(CLSID_TestCounter), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(server.UnregisterServer(), S_OK);  // again: nothing left to remove
}

TEST_F(Server, CreationFailsAsOnWindows)
{
    // The output starts non-null to show that a failed creation writes nullptr into it.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(CLSID_NotInTestServer, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
    // Only an in-process server is registered, so asking for a local server alone finds no class.
    EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
    // The created counter does not expose IClassFactory, hence E_NOINTERFACE. A null output
    // pointer gives E_POINTER.
    EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_ALL, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_ALL, IID_ICounter, nullptr), E_POINTER);

    // The class's server answers only for its own classes.
    EXPECT_EQ(server.GetClassObject(CLSID_NotInTestServer, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(server.GetClassObject(CLSID_TestCounter, IID_IClassFactory, nullptr), E_POINTER);

    // A class registered in a library that is not there, or that is no server.
    const std::string key = "CLSID\\" + GuidString(CLSID_NotInTestServer) + "\\InprocServer32";
    HKEY open = nullptr;
    // Registers the foreign class by hand, first at a path that does not exist, giving
    // ERROR_MOD_NOT_FOUND as an HRESULT, then at a library that is no server, giving
    // CO_E_ERRORINDLL.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &open, nullptr),
              ERROR_SUCCESS);
    const std::string missing = "/nonexistent/Missing.so";
    // The size counts the terminating NUL, as REG_SZ data needs.
    RegSetValueEx(open, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(missing.c_str()), missing.size() + 1);
    EXPECT_EQ(CoCreateInstance(CLSID_NotInTestServer, nullptr, CLSCTX_ALL, IID_IUnknown, &object),
              HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND));
    const std::string notServer = TEST_NOT_A_SERVER_PATH;
    RegSetValueEx(open, "", 0, REG_SZ, reinterpret_cast<const BYTE*>(notServer.c_str()), notServer.size() + 1);
    EXPECT_EQ(CoCreateInstance(CLSID_NotInTestServer, nullptr, CLSCTX_ALL, IID_IUnknown, &object), CO_E_ERRORINDLL);
    RegCloseKey(open);
}

TEST_F(Server, AThreadMustInitialiseComFirst)
{
    // This thread is already initialised, so a second CoInitialize returns S_FALSE and switching
    // to the multithreaded model is refused. Each successful initialise needs its own
    // CoUninitialize, hence two before creation fails with CO_E_NOTINITIALIZED.
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
    CoUninitialize();
    CoUninitialize();
    void* object = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, nullptr, CLSCTX_ALL, IID_ICounter, &object), CO_E_NOTINITIALIZED);
    EXPECT_EQ(CoInitialize(nullptr), S_OK);  // for TearDown
}

TEST_F(Server, QueryInterfaceKeepsIdentityAndSymmetry)
{
    ComPtr<ICounter> counter;
    ASSERT_EQ(counter.CoCreate(CLSID_TestCounter), S_OK);
    ComPtr<IUnknown> first, second;
    // IUnknown reached along two paths is the same pointer, and ICounter reached back from
    // IUnknown is the original one.
    ASSERT_EQ(counter.As(first), S_OK);
    ComPtr<ICounter> again;
    ASSERT_EQ(first.As(again), S_OK);
    ASSERT_EQ(again.As(second), S_OK);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(again.Get(), counter.Get());
    ComPtr<IClassFactory> factory;
    // A failed As leaves the target empty.
    EXPECT_EQ(counter.As(factory), E_NOINTERFACE);
    EXPECT_FALSE(factory);
    EXPECT_EQ(counter->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST_F(Server, AnAggregatedObjectCountsOnItsOuterOne)
{
    Outer outer;
    void* object = nullptr;
    // An aggregated object can only be asked for its own IUnknown.
    EXPECT_EQ(CoCreateInstance(CLSID_TestCounter, &outer, CLSCTX_ALL, IID_ICounter, &object), CLASS_E_NOAGGREGATION);
    ASSERT_EQ(outer.Aggregate(), S_OK);
    // The aggregated inner object keeps the server from unloading.
    EXPECT_EQ(server.CanUnloadNow(), S_FALSE);

    ICounter* counter = nullptr;
    ASSERT_EQ(outer.QueryInterface(IID_ICounter, reinterpret_cast<void**>(&counter)), S_OK);
    EXPECT_EQ(outer.references, 2u);  // the inner object's interface holds the outer one
    IUnknown* identity = nullptr;
    ASSERT_EQ(counter->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)), S_OK);
    EXPECT_EQ(identity, static_cast<IUnknown*>(&outer));
    // The identity returned by the inner object is the outer one and counts on it: 1 + counter +
    // identity = 3. Releasing both brings the count back to 1.
    EXPECT_EQ(outer.references, 3u);
    identity->Release();
    EXPECT_EQ(counter->Add(2), S_OK);
    counter->Release();
    EXPECT_EQ(outer.references, 1u);

    outer.Release();  // the outer object goes and releases the inner one
    // Once the outer count reaches 0 the inner object is gone, and nothing keeps the server
    // loaded.
    EXPECT_EQ(server.CanUnloadNow(), S_OK);
}

TEST_F(Server, TheServerCanUnloadOnceEveryReferenceAndLockIsGone)
{
    EXPECT_EQ(server.CanUnloadNow(), S_OK);
    ComPtr<ICounter> counter;
    ASSERT_EQ(counter.CoCreate(CLSID_TestCounter), S_OK);
    EXPECT_EQ(server.CanUnloadNow(), S_FALSE);
    // Copying a ComPtr adds a reference, so resetting the first pointer leaves the object alive
    // until the copy is reset too.
    ComPtr<ICounter> copy = counter;
    counter.Reset();
    EXPECT_EQ(server.CanUnloadNow(), S_FALSE);
    copy.Reset();
    EXPECT_EQ(server.CanUnloadNow(), S_OK);

    // A held class object, and a lock on the server, keep it loaded.
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(CoGetClassObject(CLSID_TestCounter, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.PutVoid()),
              S_OK);
    EXPECT_EQ(server.CanUnloadNow(), S_FALSE);
    // The lock outlives the factory that set it. A second class object is needed to undo it, and
    // only after that one is released does CanUnloadNow return S_OK.
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    factory.Reset();
    EXPECT_EQ(server.CanUnloadNow(), S_FALSE);
    ASSERT_EQ(CoGetClassObject(CLSID_TestCounter, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory, factory.PutVoid()),
              S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    factory.Reset();
    EXPECT_EQ(server.CanUnloadNow(), S_OK);
}
