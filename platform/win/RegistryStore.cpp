// The registry store: hive files, their text form, and the locking that lets several processes
// change one hive at once. See RegistryStore.h for the rules.
//
// The hive file is text, one key or value a line, nesting shown by two spaces of indentation:
//
//     disc-registry 1
//     "Software"
//       "Trevine Software"
//         "Marnova"
//           "Database"
//             "Path" = sz "/home/anna/Marnova/"
//             "Count" = dword 42
//             "Flag" = binary 01 00 00 00
//
// Names and texts are quoted; a backslash, a quote, control bytes and bytes that are not part of
// valid UTF-8 are escaped (\\ \" \n \r \t \xHH), so any bytes round-trip and the file stays readable.
// A key's values come before its subkeys, each list in the order it was made. Other value types, and
// DWORDs that are not four bytes long, are written as "type N" followed by their bytes in hex.
#include "win/RegistryStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "rtl/CaseFolding.h"
#include "win/Environment.h"

namespace fs = std::filesystem;

namespace RegistryStore {
namespace {

constexpr std::string_view Header = "disc-registry 1";

bool SameName(std::string_view a, std::string_view b)
{
    return CaseFolding::CompareIgnoringCase(a, b) == 0;
}

struct Key {
    std::string name;
    std::vector<Value> values;
    std::vector<std::unique_ptr<Key>> subKeys;

    Key* Find(std::string_view child) const
    {
        for (const auto& key : subKeys)
            if (SameName(key->name, child)) return key.get();
        return nullptr;
    }

    Key& FindOrAdd(std::string_view child)
    {
        if (Key* key = Find(child)) return *key;
        subKeys.push_back(std::make_unique<Key>());
        subKeys.back()->name = std::string(child);
        return *subKeys.back();
    }

    Value* FindValue(std::string_view valueName)
    {
        for (Value& value : values)
            if (SameName(value.name, valueName)) return &value;
        return nullptr;
    }
};

Key* Walk(Key& root, const KeyPath& path)
{
    Key* key = &root;
    for (const std::string& name : path)
        if (!(key = key->Find(name))) return nullptr;
    return key;
}

// ---- the text form ----

// Length of the valid UTF-8 sequence that starts at text[i], or 0.
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length;
    unsigned minimum;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, minimum = 0x10000;
    else return 0;
    if (i + length > text.size()) return 0;
    unsigned code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

void AppendHexByte(std::string& out, unsigned char byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (const std::size_t length = Utf8Length(text, i)) {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
        }
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c >= 0x7F) {
                out += "\\x";
                AppendHexByte(out, c);
            } else {
                out += static_cast<char>(c);
            }
        }
        ++i;
    }
    out += '"';
}

void AppendValue(std::string& out, const Value& value)
{
    AppendQuoted(out, value.name);
    out += " = ";
    if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) {
        out += value.type == REG_SZ ? "sz " : "expand_sz ";
        AppendQuoted(out, value.data);
        return;
    }
    if (DWORD number; DwordOf(value, number)) {
        out += "dword " + std::to_string(number);
        return;
    }
    out += value.type == REG_BINARY ? "binary" : "type " + std::to_string(value.type);
    for (const char c : value.data) {
        out += ' ';
        AppendHexByte(out, static_cast<unsigned char>(c));
    }
}

void AppendKey(std::string& out, const Key& key, int depth)
{
    const std::string indent(2 * depth, ' ');
    for (const Value& value : key.values) {
        out += indent;
        AppendValue(out, value);
        out += '\n';
    }
    for (const auto& sub : key.subKeys) {
        out += indent;
        AppendQuoted(out, sub->name);
        out += '\n';
        AppendKey(out, *sub, depth + 1);
    }
}

std::string Serialise(const Key& root)
{
    std::string out(Header);
    out += '\n';
    AppendKey(out, root, 0);
    return out;
}

// A reader over one line of the file.
class LineParser {
public:
    explicit LineParser(std::string_view line) : line_(line) {}

    bool AtEnd() const { return pos_ == line_.size(); }

    bool Literal(std::string_view word)
    {
        if (line_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool Quoted(std::string& text)
    {
        text.clear();
        if (!Literal("\"")) return false;
        while (pos_ < line_.size()) {
            const char c = line_[pos_++];
            if (c == '"') return true;
            if (c != '\\') {
                text += c;
                continue;
            }
            if (pos_ >= line_.size()) return false;
            switch (line_[pos_++]) {
            case '\\': text += '\\'; break;
            case '"': text += '"'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'x': {
                unsigned char byte;
                if (!HexByte(byte)) return false;
                text += static_cast<char>(byte);
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    bool Number(DWORD& number)
    {
        const char* first = line_.data() + pos_;
        const auto [end, error] = std::from_chars(first, line_.data() + line_.size(), number);
        if (error != std::errc() || end == first) return false;
        pos_ += end - first;
        return true;
    }

    // " hh" repeated to the end of the line.
    bool HexBytes(std::string& bytes)
    {
        bytes.clear();
        while (!AtEnd()) {
            unsigned char byte;
            if (!Literal(" ") || !HexByte(byte)) return false;
            bytes += static_cast<char>(byte);
        }
        return true;
    }

private:
    bool HexByte(unsigned char& byte)
    {
        if (pos_ + 2 > line_.size()) return false;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(line_.data() + pos_, line_.data() + pos_ + 2, value, 16);
        if (error != std::errc() || end != line_.data() + pos_ + 2) return false;
        byte = static_cast<unsigned char>(value);
        pos_ += 2;
        return true;
    }

    std::string_view line_;
    std::size_t pos_ = 0;
};

bool ParseValueData(LineParser& parser, Value& value)
{
    if (parser.Literal("sz ")) {
        value.type = REG_SZ;
        return parser.Quoted(value.data);
    }
    if (parser.Literal("expand_sz ")) {
        value.type = REG_EXPAND_SZ;
        return parser.Quoted(value.data);
    }
    if (parser.Literal("dword ")) {
        DWORD number;
        if (!parser.Number(number)) return false;
        value.type = REG_DWORD;
        value.data = DwordBytes(number);
        return true;
    }
    if (parser.Literal("binary")) {
        value.type = REG_BINARY;
        return parser.HexBytes(value.data);
    }
    if (parser.Literal("type ")) return parser.Number(value.type) && parser.HexBytes(value.data);
    return false;
}

// Parses a whole hive file; false when it is not one.
bool Parse(std::string_view text, Key& root)
{
    std::vector<Key*> parents{&root};  // parents[d] holds the lines at depth d
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return false;  // a complete file ends with a line end
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (first) {
            if (line != Header) return false;
            first = false;
            continue;
        }
        const std::size_t spaces = line.find_first_not_of(' ');
        if (spaces == std::string_view::npos || line[spaces] == '#') continue;
        if (spaces % 2 != 0 || spaces / 2 >= parents.size()) return false;
        parents.resize(spaces / 2 + 1);
        Key& parent = *parents.back();

        LineParser parser(line.substr(spaces));
        std::string name;
        if (!parser.Quoted(name)) return false;
        if (parser.AtEnd()) {
            parents.push_back(&parent.FindOrAdd(name));
            continue;
        }
        Value value;
        value.name = name;
        if (!parser.Literal(" = ") || !ParseValueData(parser, value) || !parser.AtEnd()) return false;
        if (Value* existing = parent.FindValue(name)) {
            existing->type = value.type;
            existing->data = std::move(value.data);
        } else {
            parent.values.push_back(std::move(value));
        }
    }
    return !first;
}

// ---- files ----

bool WriteAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReadAll(int fd, std::string& data)
{
    data.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) return true;
        data.append(buffer, static_cast<std::size_t>(got));
    }
}

std::function<void()> beforeReplaceHook;

const char* HiveName(Hive hive)
{
    switch (hive) {
    case Hive::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case Hive::CurrentUser: return "HKEY_CURRENT_USER";
    case Hive::LocalMachine: return "HKEY_LOCAL_MACHINE";
    }
    return "HKEY_CURRENT_USER";
}

// One hive as this process knows it. The file it last read stays open: as long as it is open its
// inode cannot be given to another file, so a different inode at the hive's path is a sure sign
// that another process has replaced the hive, whatever the clocks and sizes say.
class HiveState {
public:
    HiveState(std::string folder, std::string name)
        : folder_(std::move(folder)),
          path_(folder_ + "/" + name + ".hive"),
          lockPath_(folder_ + "/" + name + ".lock")
    {
    }
    ~HiveState() { Forget(); }
    HiveState(const HiveState&) = delete;
    HiveState& operator=(const HiveState&) = delete;

    // Brings the hive up to date with its file; the root is then valid until the next call.
    Status Refresh()
    {
        struct stat onDisk {};
        if (::stat(path_.c_str(), &onDisk) != 0) {
            if (errno != ENOENT) return Status::Unavailable;
            Forget();  // no file yet (or removed): an empty hive
            return Status::Ok;
        }
        if (pin_ >= 0) {
            struct stat pinned {};
            if (::fstat(pin_, &pinned) == 0 && pinned.st_ino == onDisk.st_ino && pinned.st_dev == onDisk.st_dev)
                return broken_ ? Status::Unavailable : Status::Ok;
        }
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            if (errno != ENOENT) return Status::Unavailable;
            Forget();
            return Status::Ok;
        }
        std::string text;
        Key root;
        const bool ok = ReadAll(fd, text) && Parse(text, root);
        Forget();
        pin_ = fd;
        if (!ok) {
            // Kept pinned, so that it is not read again until it changes; never written over.
            broken_ = true;
            std::fprintf(stderr, "registry: %s is not a registry hive file; it is left as it is\n", path_.c_str());
            return Status::Unavailable;
        }
        root_ = std::move(root);
        return Status::Ok;
    }

    Key& Root() { return root_; }

    // Runs `change` on the current hive under the hive's lock and writes the result, when `change`
    // says it changed something, to a new file that replaces the old one.
    template <class Change>
    Status Modify(Change change)
    {
        // The folder is the user's own, as the rest of their configuration.
        std::error_code error;
        if (fs::create_directories(folder_, error)) fs::permissions(folder_, fs::perms::owner_all, error);
        const int lock = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0) return Status::Unavailable;
        while (::flock(lock, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(lock);
                return Status::Unavailable;
            }
        }
        Status status = Refresh();
        bool changed = false;
        if (status == Status::Ok) status = change(root_, changed);
        if (status == Status::Ok && changed && !Replace()) {
            Forget();  // what is in memory is not what is on disk; read it again next time
            status = Status::Unavailable;
        }
        ::close(lock);  // releases the lock
        return status;
    }

    void Forget()
    {
        if (pin_ >= 0) ::close(pin_);
        pin_ = -1;
        broken_ = false;
        root_ = Key{};
    }

private:
    bool Replace()
    {
        const std::string temporary = path_ + ".new";
        const int fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        if (!WriteAll(fd, Serialise(root_)) || ::fsync(fd) != 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        if (beforeReplaceHook) beforeReplaceHook();
        if (::rename(temporary.c_str(), path_.c_str()) != 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return false;
        }
        // The rename itself reaches the disk with the folder.
        if (const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
        if (pin_ >= 0) ::close(pin_);
        pin_ = fd;  // the new file is the one we know
        return true;
    }

    std::string folder_;
    std::string path_;
    std::string lockPath_;
    Key root_;
    int pin_ = -1;
    bool broken_ = false;
};

std::mutex mutex;
std::string openRoot;
std::array<std::unique_ptr<HiveState>, 3> hives;

// The hive, for the root folder as the environment names it now (tests move it between tests).
HiveState& Open(Hive hive)
{
    const std::string root = RootFolder();
    if (root != openRoot) {
        for (auto& file : hives) file.reset();
        openRoot = root;
    }
    auto& file = hives[static_cast<std::size_t>(hive)];
    if (!file) file = std::make_unique<HiveState>(root, HiveName(hive));
    return *file;
}

// Runs `read` on the key after bringing the hive up to date.
template <class Read>
Status WithKey(Hive hive, const KeyPath& path, Read read)
{
    std::lock_guard guard(mutex);
    HiveState& file = Open(hive);
    if (const Status status = file.Refresh(); status != Status::Ok) return status;
    Key* key = Walk(file.Root(), path);
    if (!key) return Status::KeyMissing;
    return read(*key);
}

template <class Change>
Status ChangeKey(Hive hive, const KeyPath& path, Change change)
{
    std::lock_guard guard(mutex);
    return Open(hive).Modify([&](Key& root, bool& changed) {
        Key* key = Walk(root, path);
        if (!key) return Status::KeyMissing;
        return change(*key, changed);
    });
}

}  // namespace

std::string DwordBytes(DWORD number)
{
    std::string bytes(4, '\0');
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<char>((number >> (8 * k)) & 0xFF);
    return bytes;
}

bool DwordOf(const Value& value, DWORD& number)
{
    if (value.type != REG_DWORD || value.data.size() != 4) return false;
    number = 0;
    for (int k = 3; k >= 0; --k) number = (number << 8) | static_cast<unsigned char>(value.data[k]);
    return true;
}

bool SplitPath(std::string_view path, KeyPath& keys)
{
    keys.clear();
    if (path.empty()) return true;
    if (path.back() == '\\') path.remove_suffix(1);
    for (;;) {
        const std::size_t slash = path.find('\\');
        const std::string_view name = path.substr(0, slash);
        if (name.empty()) return false;
        keys.emplace_back(name);
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

KeyPath Join(const KeyPath& base, const KeyPath& sub)
{
    KeyPath path = base;
    path.insert(path.end(), sub.begin(), sub.end());
    return path;
}

Status KeyExists(Hive hive, const KeyPath& key)
{
    return WithKey(hive, key, [](Key&) { return Status::Ok; });
}

Status CreateKey(Hive hive, const KeyPath& base, const KeyPath& sub, bool* created)
{
    bool made = false;
    const Status status = ChangeKey(hive, base, [&](Key& key, bool& changed) {
        Key* at = &key;
        for (const std::string& name : sub) {
            if (Key* existing = at->Find(name)) {
                at = existing;
            } else {
                at = &at->FindOrAdd(name);
                made = changed = true;
            }
        }
        return Status::Ok;
    });
    if (created) *created = made;
    return status;
}

Status DeleteKey(Hive hive, const KeyPath& key, bool withSubKeys)
{
    if (key.empty()) return Status::Unavailable;  // a hive's root is not deleted
    const KeyPath parentPath(key.begin(), key.end() - 1);
    return ChangeKey(hive, parentPath, [&](Key& parent, bool& changed) {
        auto& subs = parent.subKeys;
        const auto found = std::find_if(subs.begin(), subs.end(),
                                        [&](const auto& sub) { return SameName(sub->name, key.back()); });
        if (found == subs.end()) return Status::KeyMissing;
        if (!withSubKeys && !(*found)->subKeys.empty()) return Status::HasSubKeys;
        subs.erase(found);
        changed = true;
        return Status::Ok;
    });
}

Status ReadValue(Hive hive, const KeyPath& key, std::string_view name, Value& value)
{
    return WithKey(hive, key, [&](Key& at) {
        const Value* found = at.FindValue(name);
        if (!found) return Status::ValueMissing;
        value = *found;
        return Status::Ok;
    });
}

Status WriteValue(Hive hive, const KeyPath& key, std::string_view name, DWORD type, std::string_view data)
{
    return ChangeKey(hive, key, [&](Key& at, bool& changed) {
        if (Value* existing = at.FindValue(name)) {
            if (existing->type == type && existing->data == data) return Status::Ok;
            existing->type = type;
            existing->data = std::string(data);
        } else {
            at.values.push_back(Value{std::string(name), type, std::string(data)});
        }
        changed = true;
        return Status::Ok;
    });
}

Status DeleteValue(Hive hive, const KeyPath& key, std::string_view name)
{
    return ChangeKey(hive, key, [&](Key& at, bool& changed) {
        const auto found = std::find_if(at.values.begin(), at.values.end(),
                                        [&](const Value& value) { return SameName(value.name, name); });
        if (found == at.values.end()) return Status::ValueMissing;
        at.values.erase(found);
        changed = true;
        return Status::Ok;
    });
}

Status SubKeyNames(Hive hive, const KeyPath& key, std::vector<std::string>& names)
{
    names.clear();
    return WithKey(hive, key, [&](Key& at) {
        for (const auto& sub : at.subKeys) names.push_back(sub->name);
        return Status::Ok;
    });
}

Status Values(Hive hive, const KeyPath& key, std::vector<Value>& values)
{
    values.clear();
    return WithKey(hive, key, [&](Key& at) {
        values = at.values;
        return Status::Ok;
    });
}

std::string RootFolder()
{
    fs::path root = Environment::Get("DISC_REGISTRY_ROOT");
    if (root.empty()) {
        const std::string config = Environment::Get("XDG_CONFIG_HOME");
        root = fs::path(config.empty() ? Environment::Get("HOME") + "/.config" : config) / "disc" / "registry";
    }
    std::string text = root.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::string HiveFile(Hive hive)
{
    return RootFolder() + "/" + HiveName(hive) + ".hive";
}

void SetBeforeReplaceHook(std::function<void()> hook)
{
    std::lock_guard guard(mutex);
    beforeReplaceHook = std::move(hook);
}

void ForgetCachedHives()
{
    std::lock_guard guard(mutex);
    for (auto& file : hives) file.reset();
}

}  // namespace RegistryStore
