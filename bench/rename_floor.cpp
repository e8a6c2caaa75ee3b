// The floor of a real rename: one rename(2) per pair read from a file of
// NUL-separated old and new paths, and nothing else.
//
//   rename_floor PAIRS
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: rename_floor PAIRS\n", stderr);
        return 2;
    }
    std::FILE* in = std::fopen(argv[1], "rb");
    if (!in) {
        std::perror(argv[1]);
        return 2;
    }
    std::string text;
    char block[1 << 16];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;)
        text.append(block, n);
    std::fclose(in);

    std::vector<const char*> paths;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\0', start);
        if (end == std::string::npos)
            break;
        paths.push_back(text.c_str() + start);
        start = end + 1;
    }
    int failed = 0;
    for (std::size_t i = 0; i + 1 < paths.size(); i += 2) {
        if (std::rename(paths[i], paths[i + 1]) != 0) {
            std::perror(paths[i]);
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
