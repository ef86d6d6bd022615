// The COM run time's functions: the apartment of a thread, the task allocator, and finding and
// creating objects of registered classes.
//
// Servers are in process only. A class id is looked up under HKEY_CLASSES_ROOT
// "CLSID\{clsid}\InprocServer32" in the registry layer, whose default value is the full path of the
// server's shared library; the library is loaded once (dlopen) and stays loaded while the process
// runs, and its DllGetClassObject hands out the class object. There are no out-of-process servers
// and no marshalling between apartments.
#pragma once

#include <cstddef>

#include "com/ComTypes.h"
#include "com/Guid.h"
#include "com/Unknown.h"

// Each thread that creates objects initialises COM first and ends it as often as it began it.
// The first call of a thread answers S_OK, a further one S_FALSE, and one that asks for the other
// concurrency model RPC_E_CHANGED_MODE (it must not be balanced by CoUninitialize).
constexpr DWORD COINIT_MULTITHREADED = 0x0;
constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;
HRESULT CoInitializeEx(void* reserved, DWORD concurrency);
HRESULT CoInitialize(void* reserved);
void CoUninitialize();

// The task allocator: memory that one module allocates and another frees (the BSTR arrays of
// automation out-parameters, strings of StringFromCLSID). Null frees nothing.
void* CoTaskMemAlloc(std::size_t size);
void* CoTaskMemRealloc(void* block, std::size_t size);
void CoTaskMemFree(void* block);

// Server contexts; only in-process servers exist.
constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER;
constexpr DWORD CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
constexpr DWORD CLSCTX_ALL = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

// Results beside those of the server itself:
//   CO_E_NOTINITIALIZED    the thread has not initialised COM
//   REGDB_E_CLASSNOTREG    no in-process server is registered for the class (or the context asks
//                          for no in-process server)
//   HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND)  the registered library cannot be loaded
//   CO_E_ERRORINDLL        the library exports no DllGetClassObject
// `serverInfo` names a remote machine and must be null.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* serverInfo, REFIID iid, void** object);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);

// The class id of a ProgID from HKEY_CLASSES_ROOT "<progId>\CLSID"; a version-independent ProgID
// without its own CLSID key is followed through its CurVer key to the ProgID it names. An unknown
// ProgID gives CO_E_CLASSSTRING.
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);
