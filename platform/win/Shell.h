// The shell: opening a file, a folder or an address with its associated program, and finding the
// program for a file, with the result codes of the Windows shell (a code above 32 is success).
// The work is done by a shell backend: on a desktop, xdg-open and xdg-mime; in tests a recording
// fake (platform/testing installs one for every test, so no test ever starts a program).
//
// ShellExecute, for the default verb ("open", or none) and "explore" of folders:
// - an address ("http://...", "mailto:...", "www.example.com") goes to the program for its scheme;
// - a path is resolved by the path helper; a missing file answers SE_ERR_FNF, a missing folder on
//   the way SE_ERR_PNF;
// - an executable program file is started itself, with the parameters (split at blanks outside
//   double quotes), in the given working folder when that exists;
// - any other file or folder is opened by its associated program; with none, SE_ERR_NOASSOC.
// Other verbs answer SE_ERR_NOASSOC.
#pragma once

#include <memory>
#include <string>

#include "win/WinTypes.h"

constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_PNF = 3;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_OOM = 8;
constexpr int SE_ERR_NOASSOC = 31;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

constexpr std::size_t MAX_PATH = 260;

INT_PTR ShellExecute(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                     int showCommand);
// The program that opens `file` (resolved against `directory` when relative), copied into `result`
// (MAX_PATH bytes, cut to fit); a code above 32, or SE_ERR_FNF, SE_ERR_PNF or SE_ERR_NOASSOC.
INT_PTR FindExecutable(LPCSTR file, LPCSTR directory, LPSTR result);

// What the shell is asked to start once ShellExecute has checked the request.
struct ShellOpenRequest {
    std::string target;      // the real path, or the address
    std::string program;     // what ProgramFor answered; for a program file, the file itself
    std::string parameters;  // for a program file
    std::string directory;   // real path of the working folder, or empty
    int showCommand = SW_SHOWNORMAL;
    bool isAddress = false;
    bool isProgram = false;
};

class ShellBackend {
public:
    virtual ~ShellBackend() = default;
    // The program associated with an existing file or folder (a real path), or with an address's
    // scheme; empty when there is none.
    virtual std::string ProgramFor(const std::string& target, bool isAddress) = 0;
    // Starts the request; a ShellExecute code.
    virtual int Open(const ShellOpenRequest& request) = 0;
};

// Replaces the backend; a null one brings back the desktop's.
void SetShellBackend(std::shared_ptr<ShellBackend> backend);
