// COM classes of a server made real by ComObject: their construction hooks, the module's lock
// count, and an aggregated free-threaded marshaler.
#include <gtest/gtest.h>

#include "com/ComObject.h"
#include "com/ComPtr.h"
#include "com/Marshal.h"
#include "ComTest.h"
#include "TestServerInterfaces.h"

namespace {

// Counts destructor runs; each test resets it before use.
int destroyed = 0;

// A counter that aggregates the free-threaded marshaler, as the bitmap importer does.
class Marshalled : public ComObjectRoot, public ICounter {
public:
    ~Marshalled() { ++destroyed; }

    // The controlling unknown is passed, so the marshaler's interfaces answer QueryInterface back
    // through this object and share its identity.
    HRESULT FinalConstruct() { return CoCreateFreeThreadedMarshaler(ControllingUnknown(), &marshaler_); }
    void FinalRelease()
    {
        // FinalRelease releases the inner marshaler.
        if (marshaler_) marshaler_->Release();
    }
    void* InterfaceFor(REFIID iid) { return InterfaceOf<ICounter>(this, iid); }
    // Interfaces missing from InterfaceFor, such as IMarshal, are asked of the inner marshaler.
    HRESULT QueryAggregated(REFIID iid, void** object) { return marshaler_->QueryInterface(iid, object); }

    HRESULT Add(LONG) override { return S_OK; }
    HRESULT GetValue(LONG* value) override { return *value = 0, S_OK; }

private:
    IUnknown* marshaler_ = nullptr;
};

class Refusing : public ComObjectRoot, public ICounter {
public:
    ~Refusing() { ++destroyed; }
    // Construction always fails, to check the cleanup.
    HRESULT FinalConstruct() { return E_OUTOFMEMORY; }
    void* InterfaceFor(REFIID iid) { return InterfaceOf<ICounter>(this, iid); }
    HRESULT Add(LONG) override { return S_OK; }
    HRESULT GetValue(LONG*) override { return S_OK; }
};

}  // namespace

TEST(ComObject, AnAggregatedMarshalerAnswersIMarshalForTheObject)
{
    destroyed = 0;
    ComPtr<ICounter> counter;
    ASSERT_EQ(ComObject<Marshalled>::Create(nullptr, IID_ICounter, counter.PutVoid()), S_OK);
    // The module holds one lock while the object lives.
    EXPECT_EQ(ThisModule().LockCount(), 1);

    ComPtr<IMarshal> marshal;
    ASSERT_EQ(counter.As(marshal), S_OK);
    ComPtr<IUnknown> fromCounter, fromMarshal;
    ASSERT_EQ(counter.As(fromCounter), S_OK);
    ASSERT_EQ(marshal.As(fromMarshal), S_OK);
    EXPECT_EQ(fromCounter.Get(), fromMarshal.Get());  // one identity
    ComPtr<ICounter> back;
    EXPECT_EQ(marshal.As(back), S_OK);
    CLSID clsid{};
    EXPECT_EQ(marshal->GetUnmarshalClass(IID_ICounter, counter.Get(), 0, nullptr, 0, &clsid), E_NOTIMPL);

    counter.Reset();
    marshal.Reset();
    fromCounter.Reset();
    fromMarshal.Reset();
    // back still holds a reference, so the object survives until it is reset.
    EXPECT_EQ(destroyed, 0);
    back.Reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(ThisModule().LockCount(), 0);
}

TEST(ComObject, AFailedConstructionLeavesNoObjectAndNoLock)
{
    destroyed = 0;
    // A non-null start shows that Create clears the output on failure.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(ComObject<Refusing>::Create(nullptr, IID_ICounter, &object), E_OUTOFMEMORY);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(ThisModule().LockCount(), 0);

    // An interface the class lacks: the object goes again.
    EXPECT_EQ(ComObject<Marshalled>::Create(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(ThisModule().LockCount(), 0);
}
