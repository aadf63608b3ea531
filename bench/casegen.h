#pragma once
// Realistic case databases for the benchmarks: Polish clients, case titles with
// court signatures, dates, code words and long multi-line texts of legal prose,
// all as Windows-1250 bytes, the same for the same seed on every machine.
#include <cstdint>
#include <string>

#include "storage/casetable.h"

class CaseGenerator {
public:
    explicit CaseGenerator(uint64_t seed);

    // The texts of the next case, as the record editor would have saved them.
    CaseTable::CaseFields next();

private:
    uint64_t nextRandom();
    // Uniform in [low, high].
    int between(int low, int high);
    // True with the given chance in percent.
    bool percent(int chance);
    template <typename List>
    const typename List::value_type &pick(const List &list);

    std::string client();
    std::string caseTitle();
    // A day number (days since 1970-01-01) within the years the cases span.
    int day();
    // The same in the form prose uses: "12.04.2023 r.".
    std::string date();
    std::string amount();
    std::string codeWord();
    std::string personName();
    std::string town();
    std::string sentence();
    std::string description(size_t targetBytes);
    std::string address();
    std::string state();
    static std::string encrypted(const std::string &plain);

    uint64_t state_;
};

// Writes a new database file at fileName holding `count` rows of table
// mecenas: the seed row a new database gets from the program, then count - 1
// generated cases, inserted in one transaction. An existing file is replaced.
// Throws std::runtime_error on any failure.
void generateCaseDatabase(const std::string &fileName, int64_t count, uint64_t seed);
