// ShellExecute and FindExecutable, and the desktop's backend over xdg-mime and xdg-open.
#include "win/Shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "rtl/SysUtils.h"
#include "win/ChildProcess.h"
#include "win/Environment.h"
#include "win/Paths.h"

namespace fs = std::filesystem;

namespace {

// What ShellExecute answers for a request the shell took (the original answered a module handle).
constexpr INT_PTR Started = 42;
constexpr int MimeTimeoutMs = 5000;

// An address, and the scheme it names: "http://x", "mailto:a@b", and "www.x" for "http://www.x".
// A scheme needs two characters at least, so "C:\..." stays a path.
bool AddressOf(std::string_view text, std::string& address)
{
    if (StartsText("www.", text)) {
        address = "http://" + std::string(text);
        return true;
    }
    const std::size_t colon = text.find(':');
    // A colon at index 0 or 1 is no scheme: "C:\docs" has its colon at 1 and stays a path, while
    // "ab:c" passes; the first character must be a letter.
    if (colon == std::string_view::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    // Every scheme character after the first must be a letter, digit, '+', '-' or '.', so "my
    // file:1" is refused because of the blank.
    for (std::size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    address = std::string(text);
    return true;
}

std::string SchemeOf(const std::string& address)
{
    // Every address AddressOf accepts contains a colon, so this is the text before the first one,
    // lowercased: "MAILTO:a@b" gives "mailto".
    return LowerCase(address.substr(0, address.find(':')));
}

// Parameters split at blanks; double quotes hold blanks together and are dropped.
std::vector<std::string> SplitParameters(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (const char c : text) {
        // A quote also starts a word, so `""` yields one empty word; an unclosed quote keeps
        // blanks to the end. Example: `-a "b c"  d` gives "-a", "b c", "d".
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

bool IsProgramFile(const std::string& path)
{
    struct stat status {};
    // Only a regular file this process may execute counts; a folder with its execute bit set does
    // not.
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// A path resolved for the shell: the code above 32 when it exists, else SE_ERR_FNF or SE_ERR_PNF.
int Locate(const std::string& file, std::string& path)
{
    path = ResolvePath(file);
    struct stat status {};
    // Any existing entry, file or folder, gives Started, which is above 32.
    if (::stat(path.c_str(), &status) == 0) return static_cast<int>(Started);
    std::string parent = path;
    while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
    // Trailing slashes are dropped first, so "/a/b/" yields parent "/a" and not "/a/b".
    parent = fs::path(parent).parent_path().string();
    // A bare name (empty parent) or an existing parent folder means the file alone is missing:
    // "/home/u/x.txt" with /home/u present gives SE_ERR_FNF, with /home/u absent SE_ERR_PNF.
    return parent.empty() || (::stat(parent.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) ? SE_ERR_FNF
                                                                                                 : SE_ERR_PNF;
}

std::string Trimmed(const std::optional<std::string>& output)
{
    return output ? Trim(*output) : std::string();
}

// The command of a desktop entry's Exec line: its first word, found on PATH when it can be.
std::string ProgramOfDesktopEntry(const std::string& id)
{
    // The data home is searched before the XDG_DATA_DIRS folders, so an entry there wins over a
    // system one of the same id.
    std::vector<std::string> folders{Environment::DataHome() + "/"};
    for (const std::string& folder : Environment::Folders("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        folders.push_back(folder);
    for (const std::string& folder : folders) {
        std::ifstream entry(folder + "applications/" + id);
        std::string line;
        bool inEntry = false;
        while (std::getline(entry, line)) {
            // Each section header resets the flag, so Exec lines of other sections, such as
            // desktop actions, are skipped.
            if (!line.empty() && line.front() == '[') inEntry = line.starts_with("[Desktop Entry]");
            if (!inEntry || !line.starts_with("Exec=")) continue;
            const std::vector<std::string> words = SplitParameters(line.substr(5));
            // An empty Exec line ends only this file; the next folder is still searched.
            if (words.empty()) break;
            const std::string found = ChildProcess::FindProgram(words.front());
            // Only the first word is kept, so field codes such as %u in later words are dropped; a
            // command not found on PATH is answered bare.
            return found.empty() ? words.front() : found;
        }
    }
    // With no readable entry the id itself is answered, which is not empty and so still counts as
    // an association.
    return id;
}

class DesktopShell : public ShellBackend {
public:
    std::string ProgramFor(const std::string& target, bool isAddress) override
    {
        // An address's MIME type is "x-scheme-handler/<scheme>"; a file's comes from xdg-mime, and
        // a failed or silent query leaves it empty.
        const std::string type = isAddress ? "x-scheme-handler/" + SchemeOf(target)
                                           : Trimmed(ChildProcess::Output({"xdg-mime", "query", "filetype", target},
                                                                          MimeTimeoutMs));
        if (type.empty()) return {};
        const std::string entry = Trimmed(ChildProcess::Output({"xdg-mime", "query", "default", type}, MimeTimeoutMs));
        return entry.empty() ? std::string() : ProgramOfDesktopEntry(entry);
    }

    int Open(const ShellOpenRequest& request) override
    {
        std::vector<std::string> argv;
        // A program file runs directly with its split parameters; anything else goes to xdg-open,
        // which picks the handler itself.
        if (request.isProgram) {
            argv.push_back(request.target);
            for (const std::string& word : SplitParameters(request.parameters)) argv.push_back(word);
        } else {
            argv = {"xdg-open", request.target};
        }
        const pid_t pid = ChildProcess::Start(argv, request.directory);
        // The failure is judged by errno from ChildProcess::Start: permission errors give
        // SE_ERR_ACCESSDENIED, ENOMEM gives SE_ERR_OOM, any other SE_ERR_NOASSOC.
        if (pid < 0) {
            if (errno == EACCES || errno == EPERM) return SE_ERR_ACCESSDENIED;
            if (errno == ENOMEM) return SE_ERR_OOM;
            return SE_ERR_NOASSOC;  // nothing there to open it with
        }
        ChildProcess::Release(pid);
        return static_cast<int>(Started);
    }
};

std::mutex mutex;
std::shared_ptr<ShellBackend> backend;

std::shared_ptr<ShellBackend> Backend()
{
    std::lock_guard guard(mutex);
    // The desktop backend is made on first use, and again after SetShellBackend installed a null
    // one.
    if (!backend) backend = std::make_shared<DesktopShell>();
    return backend;
}

}  // namespace

void SetShellBackend(std::shared_ptr<ShellBackend> replacement)
{
    std::lock_guard guard(mutex);
    backend = std::move(replacement);
}

INT_PTR ShellExecute(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, int showCommand)
{
    if (!file || !*file) return SE_ERR_FNF;
    const std::string verb = operation ? LowerCase(operation) : "";
    // A shared copy is taken, so a backend replaced during this call lives until the call ends.
    const std::shared_ptr<ShellBackend> shell = Backend();
    ShellOpenRequest request;
    request.showCommand = showCommand;
    // The working folder is kept only when it resolves to an existing folder; otherwise
    // request.directory stays empty.
    if (directory && *directory) {
        const std::string folder = ResolvePath(directory);
        struct stat status {};
        if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) request.directory = folder;
    }

    // Addresses are tried before paths, so "mailto:a@b" is never looked up on disk.
    if (AddressOf(file, request.target)) {
        if (!verb.empty() && verb != "open") return SE_ERR_NOASSOC;
        request.isAddress = true;
    } else {
        if (const int code = Locate(file, request.target); code <= 32) return code;
        const bool folder = fs::is_directory(request.target);
        // "explore" is accepted only for folders; a file asked to be explored answers
        // SE_ERR_NOASSOC.
        if (!verb.empty() && verb != "open" && !(folder && verb == "explore")) return SE_ERR_NOASSOC;
        if (!folder && IsProgramFile(request.target)) {
            request.isProgram = true;
            request.program = request.target;
            request.parameters = parameters ? parameters : "";
        }
    }
    // Folders, documents and addresses all ask the backend; an empty answer ends in
    // SE_ERR_NOASSOC.
    if (!request.isProgram) request.program = shell->ProgramFor(request.target, request.isAddress);
    if (request.program.empty()) return SE_ERR_NOASSOC;
    return shell->Open(request);
}

INT_PTR FindExecutable(LPCSTR file, LPCSTR directory, LPSTR result)
{
    // The result is emptied first, so every failure leaves an empty string.
    if (result) result[0] = '\0';
    if (!file || !*file) return SE_ERR_FNF;
    std::string name = file;
    // A name is relative unless it starts with '/' or '\' or has a drive colon second, as in
    // "C:x".
    const bool relative = name.front() != '/' && name.front() != '\\' && !(name.size() > 1 && name[1] == ':');
    if (relative && directory && *directory) name = std::string(directory) + "\\" + name;
    std::string path;
    if (const int code = Locate(name, path); code <= 32) return code;
    const std::string program = IsProgramFile(path) ? path : Backend()->ProgramFor(path, false);
    if (program.empty()) return SE_ERR_NOASSOC;
    if (result) {
        // At most MAX_PATH - 1 (259) bytes are copied, leaving room for the terminating null.
        const std::size_t length = std::min(program.size(), MAX_PATH - 1);
        std::memcpy(result, program.data(), length);
        result[length] = '\0';
    }
    return Started;
}
