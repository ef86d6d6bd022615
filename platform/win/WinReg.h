// The registry functions of the Windows API, for the designer and the COM layer, over the registry
// store (RegistryStore.h). They answer ERROR_ codes as callers of that API expect:
//   ERROR_FILE_NOT_FOUND   the key or value does not exist
//   ERROR_MORE_DATA        the buffer is too small; for data, the size needed is stored
//   ERROR_NO_MORE_ITEMS    an enumeration index past the last subkey or value
//   ERROR_INVALID_HANDLE   a key handle that is not open
//   ERROR_ACCESS_DENIED    the handle was not opened for the operation, or a key with subkeys was
//                          to be deleted
//   ERROR_KEY_DELETED      the key of the handle has been deleted meanwhile
//   ERROR_BAD_PATHNAME     a subkey path with an empty name in it ("\Software", "a\\b")
//   ERROR_REGISTRY_IO_FAILED  the hive file cannot be read, understood or written
// Names and texts are bytes (Windows-1252 on the designer's side). String values are stored up to
// their first null and always read back with one terminating null, counted in the size.
#pragma once

#include "win/WinTypes.h"

LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM desired, PHKEY result);
LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR className, DWORD options, REGSAM desired,
                    const void* securityAttributes, PHKEY result, LPDWORD disposition);
LONG RegCloseKey(HKEY key);

LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);
LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
LONG RegDeleteValue(HKEY key, LPCSTR valueName);
// Deletes a subkey that has no subkeys of its own; an empty subKey deletes the key itself.
LONG RegDeleteKey(HKEY key, LPCSTR subKey);
// Deletes a subkey with everything below it. The subkey must be named: the Windows form that
// empties the key itself when given none is not offered.
LONG RegDeleteTree(HKEY key, LPCSTR subKey);

// Name sizes count characters and, on the way in, include the room for the terminating null.
LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPSTR className,
                  LPDWORD classNameSize, PFILETIME lastWriteTime);
LONG RegEnumValue(HKEY key, DWORD index, LPSTR valueName, LPDWORD valueNameSize, LPDWORD reserved, LPDWORD type,
                  LPBYTE data, LPDWORD dataSize);
