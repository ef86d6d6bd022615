// The registry store and its two faces: names, order, types and bytes through the hive file; the
// return codes of the registry functions; the contact manager's TRegistry and TRegIniFile; and
// several processes changing one hive at once, or dying half-way through a change.
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "win/RegIniFile.h"
#include "win/Registry.h"
#include "win/RegistryStore.h"
#include "win/WinReg.h"

namespace fs = std::filesystem;

namespace {

std::string HiveText(RegistryStore::Hive hive = RegistryStore::Hive::CurrentUser)
{
    std::ifstream in(RegistryStore::HiveFile(hive), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `work` in a child process; the child's exit status is 0 when `work` returned true.
pid_t InChild(const std::function<bool()>& work)
{
    const pid_t pid = fork();
    // The child leaves with _exit, so its parent's exit handlers and gtest shutdown do not run in
    // it. fork gives the child a copy of this process, cached hives included.
    if (pid == 0) _exit(work() ? 0 : 1);
    return pid;
}

int ExitStatus(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal reports 128 plus the signal number, so it cannot be mistaken for
    // the 0 or 1 that work returns.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

HKEY CreateKey(HKEY root, const char* path)
{
    HKEY key = nullptr;
    // A failure is reported but does not stop the test; the caller then gets whatever
    // RegCreateKeyEx left in key.
    EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                             nullptr),
              ERROR_SUCCESS);
    return key;
}

LONG SetString(HKEY key, const char* name, const std::string& text)
{
    // The size counts the terminating null, so "abc" is stored as four bytes.
    return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>(text.size() + 1));
}

std::string QueryString(HKEY key, const char* name)
{
    // A failed query, including one whose value needs more than 256 bytes, gives "<missing>". A
    // value of another type gives "<not a string>".
    char buffer[256] = {};
    DWORD size = sizeof buffer;
    DWORD type = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS)
        return "<missing>";
    return type == REG_SZ ? std::string(buffer) : "<not a string>";
}

std::vector<std::string> Lines(const TStrings& list)
{
    std::vector<std::string> lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
    return lines;
}

}  // namespace

TEST(Registry, NamesIgnoreCaseAndKeepTheCaseTheyWereWrittenWith)
{
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Trevine Software\\Marnova\\Database", true));
    registry.WriteString("Path", "/home/anna/Marnova/");
    // "PATH" overwrites the value that "Path" made, and the name keeps the case it was first
    // written with.
    registry.WriteString("PATH", "/srv/marnova/");

    TRegistry other;
    ASSERT_TRUE(other.OpenKey("\\SOFTWARE\\trevine software\\MARNOVA\\database", false));
    EXPECT_EQ(other.ReadString("path"), "/srv/marnova/");
    TStringList names;
    other.GetValueNames(names);
    EXPECT_EQ(Lines(names), std::vector<std::string>{"Path"});
    ASSERT_TRUE(other.OpenKey("\\software", false));
    other.GetKeyNames(names);
    // The subkey name also keeps the case it was first created with, although the path was written
    // in another case above.
    EXPECT_EQ(Lines(names), std::vector<std::string>{"Trevine Software"});
}

TEST(Registry, SubkeysAndValuesKeepTheOrderTheyWereMadeIn)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Order");
    // Subkeys are made in an order that is not sorted, so the enumeration below can only match by
    // keeping the order of creation.
    for (const char* name : {"beta", "Alpha", "gamma"}) RegCloseKey(CreateKey(key, name));
    for (const char* name : {"z", "Y", "x"}) SetString(key, name, name);
    SetString(key, "z", "again");  // a new value for an old name keeps its place
    RegistryStore::ForgetCachedHives();  // and so does reading the file afresh

    char name[32];
    std::vector<std::string> keys, values;
    // Each index is asked until a call fails. size is reset first because the call overwrites it
    // with the length of the name.
    for (DWORD i = 0;; ++i) {
        DWORD size = sizeof name;
        if (RegEnumKeyEx(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        keys.push_back(name);
    }
    for (DWORD i = 0;; ++i) {
        DWORD size = sizeof name;
        if (RegEnumValue(key, i, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        values.push_back(name);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"beta", "Alpha", "gamma"}));
    EXPECT_EQ(values, (std::vector<std::string>{"z", "Y", "x"}));
    RegCloseKey(key);
}

TEST(Registry, AnyBytesInNamesAndValuesSurviveTheFile)
{
    std::string keyName, valueName, text, binary;
    // The key name skips the backslash, because that separates path parts. No name can hold byte 0
    // when it is passed as a C string.
    for (int c = 1; c < 256; ++c) {
        if (c != '\\') keyName += static_cast<char>(c);
        valueName += static_cast<char>(c);
        text += static_cast<char>(c);
    }
    // The binary value holds all 256 bytes, nulls included.
    for (int c = 0; c < 256; ++c) binary += static_cast<char>(c);
    const std::string utf8 = "Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC";  // "Grüße €"

    HKEY key = CreateKey(HKEY_CURRENT_USER, keyName.c_str());
    ASSERT_EQ(SetString(key, valueName.c_str(), text), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueEx(key, "binary", 0, REG_BINARY, reinterpret_cast<const BYTE*>(binary.data()), 256),
              ERROR_SUCCESS);
    ASSERT_EQ(SetString(key, utf8.c_str(), utf8), ERROR_SUCCESS);
    const BYTE multi[] = {'a', 0, 'b', 0, 0};
    // Data given under a type with no named constant is still stored and read back byte for byte.
    ASSERT_EQ(RegSetValueEx(key, "multi", 0, 7, multi, sizeof multi), ERROR_SUCCESS);
    const BYTE shortDword[] = {1, 2, 3};
    // A REG_DWORD of only three bytes is stored as given; the query further down reads back a size
    // of 3.
    ASSERT_EQ(RegSetValueEx(key, "short", 0, REG_DWORD, shortDword, sizeof shortDword), ERROR_SUCCESS);
    RegCloseKey(key);

    // Valid UTF-8 stays readable in the file; the rest is escaped.
    EXPECT_NE(HiveText().find("\"" + utf8 + "\" = sz \"" + utf8 + "\""), std::string::npos);

    // Forgetting the cache makes the reads below come from the hive file rather than from memory.
    RegistryStore::ForgetCachedHives();
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, keyName.c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    std::vector<char> buffer(512);
    DWORD size = static_cast<DWORD>(buffer.size()), type = 0;
    ASSERT_EQ(RegQueryValueEx(key, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    // The size read back includes the null that SetString counted.
    EXPECT_EQ(std::string(buffer.data(), size), text + '\0');

    // size goes in as the buffer size and comes out as the data size, so it is reset before every
    // query.
    size = static_cast<DWORD>(buffer.size());
    ASSERT_EQ(RegQueryValueEx(key, "binary", nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(std::string(buffer.data(), size), binary);
    EXPECT_EQ(QueryString(key, utf8.c_str()), utf8);

    size = static_cast<DWORD>(buffer.size());
    ASSERT_EQ(RegQueryValueEx(key, "multi", nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, 7u);
    EXPECT_EQ(std::string(buffer.data(), size), std::string(reinterpret_cast<const char*>(multi), sizeof multi));
    size = static_cast<DWORD>(buffer.size());
    ASSERT_EQ(RegQueryValueEx(key, "short", nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 3u);
    RegCloseKey(key);
}

TEST(Registry, QueryAnswersTheSizeNeededWhenTheBufferIsSmall)
{
    HKEY key = CreateKey(HKEY_CURRENT_USER, "Software\\Nemb\\Glintra 3\\Startup");
    ASSERT_EQ(SetString(key, "rootpath", "/opt/glintra/"), ERROR_SUCCESS);  // 13 characters

    DWORD size = 0, type = 0;
    // With no buffer, the call answers the size alone: 13 characters plus the null make 14.
    EXPECT_EQ(RegQueryValueEx(key, "rootpath", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 14u);
    EXPECT_EQ(type, REG_SZ);

    char small[8];
    size = sizeof small;
    // Eight bytes are too few, so the call answers ERROR_MORE_DATA and still sets size to the 14
    // needed.
    EXPECT_EQ(RegQueryValueEx(key, "rootpath", nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 14u);

    char exact[14];
    size = sizeof exact;
    // A buffer of exactly 14 bytes is enough.
    EXPECT_EQ(RegQueryValueEx(key, "rootpath", nullptr, nullptr, reinterpret_cast<BYTE*>(exact), &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(exact, "/opt/glintra/");

    EXPECT_EQ(RegQueryValueEx(key, "missing", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    // A buffer with no size pointer is refused with ERROR_INVALID_PARAMETER.
    EXPECT_EQ(RegQueryValueEx(key, "rootpath", nullptr, nullptr, reinterpret_cast<BYTE*>(exact), nullptr),
              ERROR_INVALID_PARAMETER);

    // A caller that passes its whole buffer stores the text up to its null, not the rest.
    char buffer[64] = "Proj one";
    std::memcpy(buffer + 20, "garbage", 8);
    ASSERT_EQ(RegSetValueEx(key, "Proj", 0, REG_SZ, reinterpret_cast<BYTE*>(buffer), sizeof buffer), ERROR_SUCCESS);
    size = 0;
    RegQueryValueEx(key, "Proj", nullptr, nullptr, nullptr, &size);
    // "Proj one" is 8 characters, and with its null that makes 9; the 64-byte size and the bytes
    // at offset 20 are dropped.
    EXPECT_EQ(size, 9u);
    RegCloseKey(key);
}

TEST(Registry, KeyFunctionsAnswerTheUsualErrors)
{
    // key starts as a non-null value, so the next check proves that a failed open sets it to
    // nullptr.
    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Missing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
    // These functions refuse a subkey path that begins with a backslash, although TRegistry
    // accepts one.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "\\Software", 0, KEY_READ, &key), ERROR_BAD_PATHNAME);
    // A null place for the handle is refused.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);

    DWORD disposition = 0;
    HKEY options = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Nemb\\Glintra 3\\Options", 0, nullptr, 0, 0x2001F,
                             nullptr, &options, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    HKEY again = nullptr;
    // The same path in another case opens the existing key, as disposition shows.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "software\\nemb\\glintra 3\\options", 0, nullptr, 0, KEY_READ,
                             nullptr, &again, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);

    // A key opened for reading refuses changes.
    const DWORD one = 1;
    // again was opened with KEY_READ, so setting a value through it fails. options, opened with
    // the wider mask, may set one.
    EXPECT_EQ(RegSetValueEx(again, "ProjHint", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegSetValueEx(options, "ProjHint", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteValue(options, "Missing"), ERROR_FILE_NOT_FOUND);
    // The value name is matched without case.
    EXPECT_EQ(RegDeleteValue(options, "projhint"), ERROR_SUCCESS);

    // Enumeration past the end, and names that do not fit.
    char name[4];
    DWORD size = sizeof name;
    HKEY nemb = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Nemb", 0, KEY_READ, &nemb), ERROR_SUCCESS);
    // The name of the one subkey does not fit in four bytes, so ERROR_MORE_DATA comes back. Index
    // 1 lies past the end and gives ERROR_NO_MORE_ITEMS.
    EXPECT_EQ(RegEnumKeyEx(nemb, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    size = sizeof name;
    EXPECT_EQ(RegEnumKeyEx(nemb, 1, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

    // A key with subkeys is not deleted alone; a leaf is; the handle of a deleted key says so.
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Nemb"), ERROR_ACCESS_DENIED);
    // The path is relative to the open nemb handle. Only the leaf Options goes, and its parent
    // stays.
    EXPECT_EQ(RegDeleteKey(nemb, "Glintra 3\\Options"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKey(nemb, "Glintra 3\\Options"), ERROR_FILE_NOT_FOUND);
    // options is still open, but its key is gone, so setting values and making subkeys through it
    // both answer ERROR_KEY_DELETED.
    EXPECT_EQ(RegSetValueEx(options, "ProjHint", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), 4),
              ERROR_KEY_DELETED);
    HKEY below = nullptr;
    EXPECT_EQ(RegCreateKeyEx(options, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &below, nullptr),
              ERROR_KEY_DELETED);

    // Closed and made-up handles are no handles.
    EXPECT_EQ(RegCloseKey(options), ERROR_SUCCESS);
    // A handle closed once is invalid afterwards, for closing again and for queries.
    EXPECT_EQ(RegCloseKey(options), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueEx(options, "x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    // Closing a predefined root answers success.
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    RegCloseKey(again);
    RegCloseKey(nemb);
}

TEST(Registry, DeleteTreeTakesTheKeyWithEverythingBelowIt)
{
    HKEY key = nullptr;
    // One call makes all three levels.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, "CLSID\\{1}\\InprocServer32", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                             &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // The subkey and everything below it go, and the CLSID parent stays.
    EXPECT_EQ(RegDeleteTree(HKEY_CLASSES_ROOT, "CLSID\\{1}"), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "CLSID\\{1}", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "CLSID", 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(RegDeleteTree(HKEY_CLASSES_ROOT, "CLSID\\{1}"), ERROR_FILE_NOT_FOUND);
    // A null subkey is refused, not taken to mean the root itself.
    EXPECT_EQ(RegDeleteTree(HKEY_CLASSES_ROOT, nullptr), ERROR_INVALID_PARAMETER);
}

TEST(Registry, BothFacesShareOneStore)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    ASSERT_TRUE(registry.OpenKey("CLSID\\{336BD230-BDA6-11D1-B444-00A024ED787A}", true));
    // WriteInteger stores a REG_DWORD, as the query below shows through the other face.
    registry.WriteInteger("CorrectPerspective", 7);

    HKEY key = nullptr;
    // The path is read back in lower case and still found.
    ASSERT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "clsid\\{336bd230-bda6-11d1-b444-00a024ed787a}", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD value = 0, size = sizeof value, type = 0;
    ASSERT_EQ(RegQueryValueEx(key, "CorrectPerspective", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(value, 7u);
    RegCloseKey(key);

    // Hives are separate files.
    EXPECT_TRUE(fs::exists(RegistryStore::HiveFile(RegistryStore::Hive::ClassesRoot)));
    // Writing to one hive made no file for the other.
    EXPECT_FALSE(fs::exists(RegistryStore::HiveFile(RegistryStore::Hive::CurrentUser)));
    // A key in one hive is not visible from another.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "CLSID", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

TEST(Registry, TRegistryReadsAndWritesTheOpenKey)
{
    TRegistry registry;
    // With false, a missing key is not created and the call fails; with true it is made.
    EXPECT_FALSE(registry.OpenKey("\\Software\\Trevine Software\\Marnova", false));
    ASSERT_TRUE(registry.OpenKey("\\Software\\Trevine Software\\Marnova", true));
    // A path with no leading backslash is taken below the key already open, and CurrentPath is
    // given without a leading backslash.
    ASSERT_TRUE(registry.OpenKey("Colors", true));  // relative to the open key
    EXPECT_EQ(registry.CurrentPath(), "Software\\Trevine Software\\Marnova\\Colors");
    registry.WriteInteger("Back", 15395583);
    registry.WriteBool("Shown", true);
    EXPECT_EQ(registry.ReadInteger("back"), 15395583);
    EXPECT_TRUE(registry.ReadBool("Shown"));
    // A missing value reads as an empty string, while ReadInteger throws for a missing value and
    // for one that is not a number.
    EXPECT_EQ(registry.ReadString("Missing"), "");
    EXPECT_THROW(registry.ReadInteger("Missing"), ERegistryException);
    registry.WriteString("Text", "x");
    EXPECT_THROW(registry.ReadInteger("Text"), ERegistryException);
    EXPECT_TRUE(registry.ValueExists("TEXT"));
    EXPECT_TRUE(registry.DeleteValue("Text"));
    EXPECT_FALSE(registry.ValueExists("Text"));

    TRegistry reader;
    ASSERT_TRUE(reader.OpenKeyReadOnly("\\Software\\Trevine Software\\Marnova\\Colors"));
    // A key opened read-only refuses writes with ERegistryException but still reads.
    EXPECT_THROW(reader.WriteString("Back", "0"), ERegistryException);
    EXPECT_EQ(reader.ReadInteger("Back"), 15395583);

    // DeleteKey takes everything below the key with it.
    EXPECT_TRUE(registry.KeyExists("\\Software\\Trevine Software"));
    // Unlike RegDeleteKey, this removes a key that has subkeys. Its parent stays.
    EXPECT_TRUE(registry.DeleteKey("\\Software\\Trevine Software"));
    EXPECT_FALSE(registry.KeyExists("\\Software\\Trevine Software\\Marnova\\Colors"));
    EXPECT_TRUE(registry.KeyExists("\\Software"));
}

TEST(Registry, RegIniFileReadsDefaultsAndWritesNumbersAsText)
{
    // Sections are subkeys of the given key and names are values in them. A missing section or
    // name reads as the default.
    TRegIniFile settings("\\Software\\Trevine Software\\Marnova");
    EXPECT_EQ(settings.ReadInteger("Colors", "Back", 15395583), 15395583);
    EXPECT_FALSE(settings.ReadBool("Welcome", "Shown Screen", false));
    EXPECT_TRUE(settings.ReadBool("Warnings", "Show Date Warning", true));
    EXPECT_EQ(settings.ReadString("Calendar", "Starting Day", "Monday"), "Monday");

    settings.WriteString("Database", "Path", "/home/anna/Marnova/");
    settings.WriteString("Database", "Name", "Marnova.MDB");
    // Numbers and booleans are stored as text, so -8 reads back as "-8" and true as "1".
    settings.WriteInteger("Screen Position", "Left", -8);
    settings.WriteBool("Welcome", "Shown Screen", true);
    EXPECT_EQ(settings.ReadInteger("screen position", "left", 0), -8);
    EXPECT_EQ(settings.ReadString("Screen Position", "Left", ""), "-8");
    EXPECT_TRUE(settings.ReadBool("Welcome", "Shown Screen", false));
    EXPECT_EQ(settings.ReadString("Welcome", "Shown Screen", ""), "1");

    // A number stored as a DWORD by another program reads as well.
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("\\Software\\Trevine Software\\Marnova\\Timeout", true));
    // TRegistry stores this as a DWORD, and TRegIniFile reads that type too.
    registry.WriteInteger("Minutes", 20);
    EXPECT_EQ(settings.ReadInteger("Timeout", "Minutes", 0), 20);
    EXPECT_EQ(settings.ReadInteger("Database", "Path", 5), 5);  // not a number: the default

    TStringList list;
    settings.ReadSections(list);
    // Sections come in the order they were made. Colors, Warnings and Calendar are absent, so the
    // reads above made no sections.
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Database", "Screen Position", "Welcome", "Timeout"}));
    settings.ReadSection("Database", list);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Path", "Name"}));

    // DeleteKey removes one value and EraseSection removes the whole subkey.
    settings.DeleteKey("Database", "Name");
    EXPECT_EQ(settings.ReadString("Database", "Name", "gone"), "gone");
    settings.EraseSection("Screen Position");
    settings.ReadSections(list);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Database", "Welcome", "Timeout"}));
}

TEST(Registry, TheRootFolderComesFromTheEnvironment)
{
    TRegIniFile("\\Software\\Test").WriteString("S", "V", "in the test root");
    // The hive file lies directly in the folder named by DISC_REGISTRY_ROOT.
    EXPECT_EQ(fs::path(RegistryStore::HiveFile(RegistryStore::Hive::CurrentUser)).parent_path(),
              fs::path(std::getenv("DISC_REGISTRY_ROOT")));
    EXPECT_NE(HiveText().find("in the test root"), std::string::npos);

    // Without it, the hives live in the XDG configuration folder.
    unsetenv("DISC_REGISTRY_ROOT");
    EXPECT_EQ(RegistryStore::RootFolder(), std::string(std::getenv("XDG_CONFIG_HOME")) + "/disc/registry");
    // After the unset, the value written above is not found, so the store uses the folder that the
    // environment names at the time of the call.
    EXPECT_EQ(TRegIniFile("\\Software\\Test").ReadString("S", "V", "not here"), "not here");
}

TEST(Registry, TwoProcessesWritingAtOnceLoseNothing)
{
    constexpr int count = 150;
    TRegIniFile settings("\\Software\\Shared");
    // This write makes the parent read the hive before the fork, so each child starts with that
    // copy.
    settings.WriteString("Start", "Seen", "before");  // this process has read the hive now

    // Each writer makes 150 values of its own in the shared "Values" section, and a "Last" in a
    // section named after itself. The two children's writes to the one hive interleave.
    const auto writer = [](const std::string& who) {
        return [who] {
            TRegIniFile ini("\\Software\\Shared");
            for (int i = 0; i < count; ++i) {
                ini.WriteInteger("Values", who + std::to_string(i), i);
                ini.WriteInteger(who, "Last", i);
            }
            return true;
        };
    };
    const pid_t first = InChild(writer("a"));
    const pid_t second = InChild(writer("b"));
    // Meanwhile this process reads: it never finds a hive it cannot parse.
    const pid_t reader = InChild([] {
        TRegIniFile ini("\\Software\\Shared");
        for (int i = 0; i < 300; ++i)
            if (ini.ReadString("Start", "Seen", "") != "before") return false;
        return true;
    });
    EXPECT_EQ(ExitStatus(first), 0);
    EXPECT_EQ(ExitStatus(second), 0);
    EXPECT_EQ(ExitStatus(reader), 0);

    // Without being told, this process sees what the others wrote.
    for (const std::string who : {"a", "b"}) {
        // The parent still holds the copy it read before the fork, yet it sees every later write,
        // so the store notices changes to the file.
        EXPECT_EQ(settings.ReadInteger(who, "Last", -1), count - 1);
        for (int i = 0; i < count; ++i) EXPECT_EQ(settings.ReadInteger("Values", who + std::to_string(i), -1), i);
    }
    RegistryStore::ForgetCachedHives();
    TStringList names;
    settings.ReadSection("Values", names);
    // Each of the 2 * 150 = 300 names is in the file, so neither writer overwrote the other's
    // values.
    EXPECT_EQ(names.Count(), 2 * count);
}

TEST(Registry, ACrashBeforeTheRenameLeavesTheOldHive)
{
    TRegIniFile settings("\\Software\\Trevine Software\\Marnova");
    settings.WriteString("Database", "Path", "/old/");
    const std::string before = HiveText();

    const pid_t child = InChild([] {
        // The hook runs just before the new file replaces the hive, and _exit(42) ends the child
        // there. Exit status 42 proves the hook ran, rather than the child returning false and
        // exiting with 1.
        RegistryStore::SetBeforeReplaceHook([] { _exit(42); });
        TRegIniFile("\\Software\\Trevine Software\\Marnova").WriteString("Database", "Path", "/new/");
        return false;  // not reached
    });
    ASSERT_EQ(ExitStatus(child), 42);
    // The half-written ".new" file is left beside the hive.
    EXPECT_TRUE(fs::exists(RegistryStore::HiveFile(RegistryStore::Hive::CurrentUser) + ".new"));

    // The hive file is byte for byte what it was before the child's write.
    EXPECT_EQ(HiveText(), before);
    RegistryStore::ForgetCachedHives();
    EXPECT_EQ(settings.ReadString("Database", "Path", ""), "/old/");
    settings.WriteString("Database", "Name", "Marnova.MDB");  // the half-written file is no obstacle
    RegistryStore::ForgetCachedHives();
    EXPECT_EQ(settings.ReadString("Database", "Name", ""), "Marnova.MDB");
    // The later write kept the old Path beside the new Name.
    EXPECT_EQ(settings.ReadString("Database", "Path", ""), "/old/");
}

TEST(Registry, AHiveFileThatDoesNotParseIsNeverWrittenOver)
{
    const std::string file = RegistryStore::HiveFile(RegistryStore::Hive::CurrentUser);
    fs::create_directories(fs::path(file).parent_path());
    // The value line's quote never closes, so the file cannot be parsed.
    std::ofstream(file) << "disc-registry 1\n\"Software\"\n  \"Broken = sz\n";

    HKEY key = nullptr;
    // A hive that does not parse makes key creation answer ERROR_REGISTRY_IO_FAILED.
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\X", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_REGISTRY_IO_FAILED);
    TRegIniFile settings("\\Software\\Trevine Software\\Marnova");
    // Reads from that hive give the default, and writes throw ERegistryException.
    EXPECT_EQ(settings.ReadString("Database", "Path", "default"), "default");
    EXPECT_THROW(settings.WriteString("Database", "Path", "/x/"), ERegistryException);
    // The file is exactly as it was written above.
    EXPECT_EQ(HiveText(), "disc-registry 1\n\"Software\"\n  \"Broken = sz\n");
}
