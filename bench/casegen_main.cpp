// temidor_casegen <file> <count> [seed]: writes a database of realistic cases
// for the benchmarks (see casegen.h).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "bench/casegen.h"

namespace {

bool parseNumber(const char *text, unsigned long long &value)
{
    // Only non-empty digit strings pass; a leading '-' is refused because strtoull would wrap it
    // to a huge value.
    if (!text || !*text || *text == '-')
        return false;
    char *end = nullptr;
    value = std::strtoull(text, &end, 10);
    // Trailing characters such as "12x" make the parse fail.
    return *end == '\0';
}

} // namespace

int main(int argc, char **argv)
{
    unsigned long long count = 0, seed = 1;
    // Counts above 100,000,000 are refused, so the cast to int64_t below keeps the value; the seed
    // defaults to 1.
    if (argc < 3 || argc > 4 || !parseNumber(argv[2], count) || (argc == 4 && !parseNumber(argv[3], seed))
        || count > 100000000ull) {
        std::fprintf(stderr, "usage: %s <file> <count> [seed]\n", argv[0]);
        // Exit code 2 means bad usage; 1 means generation failed.
        return 2;
    }
    try {
        generateCaseDatabase(argv[1], static_cast<int64_t>(count), seed);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
