// CoInitialize and CoUninitialize: each thread counts its own initialisations. There is no
// marshalling between apartments; the count only lets the run time refuse a thread that never
// initialised COM, as callers written for Windows expect.
#include "com/Apartment.h"

#include "com/ComApi.h"

namespace {

struct ThreadApartment {
    int initialisations = 0;
    DWORD concurrency = COINIT_APARTMENTTHREADED;
};

thread_local ThreadApartment apartment;

}  // namespace

HRESULT CoInitializeEx(void*, DWORD concurrency)
{
    concurrency &= COINIT_APARTMENTTHREADED;
    if (apartment.initialisations > 0 && apartment.concurrency != concurrency) return RPC_E_CHANGED_MODE;
    apartment.concurrency = concurrency;
    return apartment.initialisations++ == 0 ? S_OK : S_FALSE;
}

HRESULT CoInitialize(void* reserved)
{
    return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED);
}

void CoUninitialize()
{
    if (apartment.initialisations > 0) --apartment.initialisations;
}

bool ThreadHasInitialisedCom()
{
    return apartment.initialisations > 0;
}
