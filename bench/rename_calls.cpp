// What a rename step's system calls cost on this file system: 10,000
// no-replace renames in one folder, by full paths or relative to the
// folder opened once, alone and with what a sound step adds (the look at
// the folder's path before a relative rename; the look at the entry the
// step left, which the journal records). The variants alternate over 15
// rounds on fresh files; prints the medians against the rename by paths.
//
//   rename_calls [FOLDER]     FOLDER: where the files go, default a new one in TMPDIR
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int COUNT = 10000;
constexpr int ROUNDS = 15;

struct Variant {
    const char* name;
    bool by_path; // else relative to the folder opened once
    bool look_at_folder; // stat of the folder's path before the rename
    bool look_at_entry; // status of the renamed entry after it
};

constexpr std::array VARIANTS {
    Variant {"renameat2 by paths", true, false, false},
    Variant {"renameat2 relative to the open folder", false, false, false},
    Variant {"stat of the folder + relative renameat2", false, true, false},
    Variant {"renameat2 by paths + lstat of the new path", true, false, true},
    Variant {"relative renameat2 + fstatat", false, false, true},
    Variant {"stat of the folder + relative renameat2 + fstatat", false, true, true},
};

std::string name_of(const char* stem, int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s_%05d.txt", stem, i);
    return name;
}

double run(const std::string& dir, const Variant& v)
{
    std::vector<std::string> from, to, from_path, to_path;
    for (int i = 0; i < COUNT; ++i) {
        from.push_back(name_of("file", i));
        to.push_back(name_of("renamed", i));
        from_path.push_back(dir + '/' + from.back());
        to_path.push_back(dir + '/' + to.back());
        ::close(::open(from_path.back().c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    }
    const int folder = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < COUNT; ++i) {
        if (v.look_at_folder)
            ::stat(dir.c_str(), &st);
        const int r = v.by_path
            ? ::renameat2(AT_FDCWD, from_path[i].c_str(), AT_FDCWD, to_path[i].c_str(), RENAME_NOREPLACE)
            : ::renameat2(folder, from[i].c_str(), folder, to[i].c_str(), RENAME_NOREPLACE);
        if (r != 0)
            std::perror("renameat2");
        if (v.look_at_entry && v.by_path)
            ::lstat(to_path[i].c_str(), &st);
        else if (v.look_at_entry)
            ::fstatat(folder, to[i].c_str(), &st, AT_SYMLINK_NOFOLLOW);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ::close(folder);
    for (const std::string& path : to_path)
        ::unlink(path.c_str());
    return took.count();
}

} // namespace

int main(int argc, char** argv)
{
    std::string dir;
    if (argc > 1) {
        dir = argv[1];
    } else {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp ? tmp : "/tmp") + "/rename-calls-XXXXXX";
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            return 2;
        }
        dir = pattern;
    }
    std::array<std::vector<double>, VARIANTS.size()> seconds;
    for (int round = 0; round < ROUNDS; ++round) {
        for (std::size_t k = 0; k < VARIANTS.size(); ++k) {
            const std::size_t v = (k + round) % VARIANTS.size();
            seconds[v].push_back(run(dir, VARIANTS[v]));
        }
    }
    std::array<double, VARIANTS.size()> median;
    for (std::size_t v = 0; v < VARIANTS.size(); ++v) {
        std::sort(seconds[v].begin(), seconds[v].end());
        median[v] = seconds[v][ROUNDS / 2];
    }
    std::printf("%d renames in %s, medians of %d alternating rounds\n", COUNT, dir.c_str(), ROUNDS);
    for (std::size_t v = 0; v < VARIANTS.size(); ++v) {
        const double base = median[VARIANTS[v].look_at_entry ? 3 : 0];
        std::printf(
            "| %s | %.1f µs | %.2f× |\n", VARIANTS[v].name, median[v] * 1e6 / COUNT, median[v] / base);
    }
    if (argc <= 1)
        ::rmdir(dir.c_str());
    return 0;
}
