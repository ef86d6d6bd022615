// TFileSearch over a 100 MB file of mail-like text beside memmem (bytes as they are, over the same
// kind of read-only map) and GNU grep -F -i (run as a program on the same file, in the C locale
// and in a UTF-8 one). Each search is timed whole: mapping or opening the file, scanning it to the
// end, closing it. The file stays in the page cache between runs, so all three read memory.
//
// Two words: one the text never holds (a scan of the whole file) and one it holds a few hundred
// times, which the searcher finds one by one with FindFrom and grep counts by line.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "foundation/FileSearch.h"
#include "rtl/Exceptions.h"
#include "win/Files.h"
#include "win/Folders.h"

extern char** environ;

namespace {

constexpr std::size_t FileSize = 100u << 20;
constexpr char AbsentWord[] = "Quixotical";
constexpr char RareWord[] = "Rendezvous";

// Words of two to ten letters, some capitalised, in lines of about 70 characters; the rare word
// now and then.
const std::string& TextFile()
{
    static const std::string path = [] {
        std::mt19937 random(7);
        std::vector<std::string> words;
        const std::string letters = "etaoinshrdlucmfwypvbgkjxz";
        for (int i = 0; i < 3000; ++i) {
            std::string word;
            const int length = 2 + static_cast<int>(random() % 9);
            for (int j = 0; j < length; ++j) word += letters[std::min<std::size_t>(random() % 26, random() % 26)];
            if (random() % 5 == 0) word[0] = static_cast<char>(word[0] - 'a' + 'A');
            words.push_back(word);
        }
        std::string text;
        text.reserve(FileSize + 100);
        std::size_t lineStart = 0;
        while (text.size() < FileSize) {
            text += random() % 200000 == 0 ? RareWord : words[random() % words.size()];
            if (text.size() - lineStart > 70) {
                text += "\r\n";
                lineStart = text.size();
            } else {
                text += ' ';
            }
        }
        text.resize(FileSize);
        const std::string file = TempFolder() + "mail.txt";
        WriteFileBytes(file, text);
        return file;
    }();
    return path;
}

void FileSearch(benchmark::State& state, const char* word)
{
    const std::string& file = TextFile();
    int found = 0;
    for (auto _ : state) {
        TFileSearch search(nullptr);
        search.SetPattern(word);
        search.SetFilename(file);
        found = 0;
        const int length = static_cast<int>(std::strlen(word));
        for (int result = search.Find(); result != -1; result = search.FindFrom(result - 2 + length)) ++found;
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = found;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * FileSize);
}

void Memmem(benchmark::State& state, const char* word)
{
    const std::string& file = TextFile();
    const std::size_t length = std::strlen(word);
    int found = 0;
    for (auto _ : state) {
        const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        void* view = ::mmap(nullptr, FileSize, PROT_READ, MAP_PRIVATE, descriptor, 0);
        ::close(descriptor);
        ::madvise(view, FileSize, MADV_SEQUENTIAL);
        const char* at = static_cast<const char*>(view);
        const char* end = at + FileSize;
        found = 0;
        while (const void* hit = ::memmem(at, end - at, word, length)) {
            ++found;
            at = static_cast<const char*>(hit) + 1;
        }
        ::munmap(view, FileSize);
        benchmark::DoNotOptimize(found);
    }
    state.counters["matches"] = found;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * FileSize);
}

void Grep(benchmark::State& state, const char* word, const char* locale)
{
    const std::string& file = TextFile();
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "LC_", 3) != 0 && std::strncmp(*variable, "LANG", 4) != 0) environment.push_back(*variable);
    environment.push_back(std::string("LC_ALL=") + locale);
    std::vector<char*> envp;
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::string pattern = word;
    std::string path = file;
    char grep[] = "grep", options[] = "-F", ignoreCase[] = "-i", count[] = "-c";
    char* argv[] = {grep, options, ignoreCase, count, pattern.data(), path.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Not /dev/null: grep notices it and stops at the first match, as -q would.
    const std::string output = TempFolder() + "grep.out";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    for (auto _ : state) {
        pid_t child = 0;
        if (posix_spawnp(&child, "grep", &actions, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("grep cannot be started");
            break;
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        benchmark::DoNotOptimize(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * FileSize);
}

BENCHMARK_CAPTURE(FileSearch, absent_word, AbsentWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Memmem, absent_word, AbsentWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Grep, absent_word_C, AbsentWord, "C")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Grep, absent_word_UTF8, AbsentWord, "C.UTF-8")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FileSearch, rare_word, RareWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Memmem, rare_word, RareWord)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Grep, rare_word_C, RareWord, "C")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Grep, rare_word_UTF8, RareWord, "C.UTF-8")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
