// SystemParametersInfo over the desktop's session bus; see SystemParameters.h.
#include "win/SystemParameters.h"

#include <unistd.h>

#include <optional>
#include <string>

#include "win/ChildProcess.h"
#include "win/Environment.h"

namespace {

constexpr int BusTimeoutMs = 1000;

bool HasSessionBus()
{
    // A bus address in the environment is taken as a session bus without connecting to it.
    if (!Environment::Get("DBUS_SESSION_BUS_ADDRESS").empty()) return true;
    const std::string runtime = Environment::Get("XDG_RUNTIME_DIR");
    return !runtime.empty() && ::access((runtime + "/bus").c_str(), F_OK) == 0;
}

// The answer of one screen saver's GetActive: true, false, or none when it does not answer.
std::optional<bool> AskScreenSaver(const std::string& service)
{
    // The object path is the service name with dots as slashes: org.gnome.ScreenSaver becomes
    // /org/gnome/ScreenSaver.
    std::string path = "/" + service;
    for (char& c : path)
        if (c == '.') c = '/';
    const std::optional<std::string> reply = ChildProcess::Output(
        {"dbus-send", "--session", "--print-reply=literal", "--dest=" + service, path, service + ".GetActive"},
        BusTimeoutMs);
    // No reply within BusTimeoutMs, or a failed call, leaves the answer open so that the next
    // service is asked.
    if (!reply) return std::nullopt;
    if (reply->find("boolean true") != std::string::npos) return true;
    if (reply->find("boolean false") != std::string::npos) return false;
    return std::nullopt;
}

bool ScreenSaverRunning()
{
    if (!HasSessionBus()) return false;
    // The first service that answers decides, even when its answer is false.
    for (const char* service : {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"})
        if (const std::optional<bool> active = AskScreenSaver(service)) return *active;
    return false;
}

}  // namespace

BOOL SystemParametersInfo(UINT action, UINT, void* parameter, UINT)
{
    // Other actions and a null parameter answer FALSE and write nothing.
    if (action != SPI_GETSCREENSAVERRUNNING || !parameter) return FALSE;
    *static_cast<BOOL*>(parameter) = ScreenSaverRunning() ? TRUE : FALSE;
    return TRUE;
}
