// The test server: one class, TestCounter, registered as "Disc.TestCounter.1" with the
// version-independent ProgID "Disc.TestCounter", and the four exports of every server.
#include "com/ClassFactory.h"
#include "com/ComModule.h"
#include "com/ComObject.h"
#include "com/Registration.h"
#include "TestServerInterfaces.h"

namespace {

class TestCounter : public ComObjectRoot, public ICounter {
public:
    // Gives ComObjectRoot the pointer for an interface ID; ICounter is the only interface named
    // here.
    void* InterfaceFor(REFIID iid) { return InterfaceOf<ICounter>(this, iid); }

    HRESULT Add(LONG amount) override
    {
        value_ += amount;
        return S_OK;
    }
    HRESULT GetValue(LONG* value) override
    {
        if (!value) return E_POINTER;
        *value = value_;
        return S_OK;
    }

private:
    LONG value_ = 0;
};

// The table DllGetClassObject searches; a CLSID missing from it is refused with
// CLASS_E_CLASSNOTAVAILABLE, as the tests expect.
constexpr ClassEntry Classes[] = {ClassEntryOf<TestCounter>(CLSID_TestCounter)};

constexpr ProgIdRegistration CounterProgIds[] = {{"Disc.TestCounter.1", "Disc.TestCounter"}};
// Registration writes these values: the class name, the versioned and version-independent ProgIDs,
// and the Apartment threading model.
const ClassRegistration CounterRegistration{CLSID_TestCounter, "TestCounter Class", CounterProgIds, "Apartment"};

}  // namespace

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    return ThisModule().GetClassObject(Classes, clsid, iid, object);
}

STDAPI DllCanUnloadNow()
{
    return ThisModule().CanUnloadNow();
}

STDAPI DllRegisterServer()
{
    // The module's own path becomes the InprocServer32 value, which the tests compare with
    // TEST_SERVER_PATH.
    return RegisterServerClass(CounterRegistration, ThisModule().Path());
}

STDAPI DllUnregisterServer()
{
    // The result of unregistering is not checked and S_OK is always returned, so unregistering
    // twice still succeeds.
    UnregisterServerClass(CounterRegistration);
    return S_OK;
}
