// The proxy/stub part of a server that carries the marshalling code of one of its interfaces: its
// class object (whose class id is the interface's own id), its registration, and whether it can be
// unloaded. Nothing is marshalled in this process (Marshal.h): the class object answers
// IPSFactoryBuffer and declines to make proxies and stubs. A module keeps one as a static object
// and offers its class object first in DllGetClassObject.
#pragma once

#include <atomic>
#include <string>

#include "com/Marshal.h"
#include "com/Registration.h"

class ProxyStubServer {
public:
    ProxyStubServer(const IID& iid, const char* interfaceName, ULONG methodCount)
        : iid_(iid), name_(interfaceName), methodCount_(methodCount), factory_(*this)
    {
    }
    ProxyStubServer(const ProxyStubServer&) = delete;
    ProxyStubServer& operator=(const ProxyStubServer&) = delete;

    REFCLSID Clsid() const { return iid_; }

    // CLASS_E_CLASSNOTAVAILABLE for every class but its own.
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object)
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (clsid != iid_) return CLASS_E_CLASSNOTAVAILABLE;
        return factory_.QueryInterface(iid, object);
    }
    // S_FALSE while its class object is held.
    HRESULT CanUnloadNow() const { return references_ == 0 ? S_OK : S_FALSE; }

    HRESULT Register(const std::string& modulePath) const
    {
        return RegisterProxyStub(iid_, name_, methodCount_, iid_, modulePath);
    }
    HRESULT Unregister() const { return UnregisterProxyStub(iid_, iid_); }

private:
    class Factory final : public IPSFactoryBuffer {
    public:
        explicit Factory(ProxyStubServer& server) : server_(server) {}
        HRESULT QueryInterface(REFIID iid, void** object) override
        {
            if (!object) return E_POINTER;
            if (iid != IID_IUnknown && iid != IID_IPSFactoryBuffer) {
                *object = nullptr;
                return E_NOINTERFACE;
            }
            *object = static_cast<IPSFactoryBuffer*>(this);
            AddRef();
            return S_OK;
        }
        ULONG AddRef() override { return ++server_.references_; }
        ULONG Release() override { return --server_.references_; }
        HRESULT CreateProxy(IUnknown*, REFIID, IRpcProxyBuffer** proxy, void** object) override
        {
            if (proxy) *proxy = nullptr;
            if (object) *object = nullptr;
            return E_NOINTERFACE;
        }
        HRESULT CreateStub(REFIID, IUnknown*, IRpcStubBuffer** stub) override
        {
            if (stub) *stub = nullptr;
            return E_NOINTERFACE;
        }

    private:
        ProxyStubServer& server_;
    };

    const IID& iid_;
    const char* name_;
    ULONG methodCount_;
    std::atomic<ULONG> references_{0};
    Factory factory_;
};
