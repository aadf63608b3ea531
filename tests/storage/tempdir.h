#pragma once
// A fresh directory per test, removed with everything in it afterwards, and a
// database file opened inside it through the program's own storage layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "storage/sqlitedatabase.h"

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "temidor-storage-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;

    std::string file(const std::string &name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A test with its own directory and one open database file in it.
class StorageTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string dbFile = dir.file("test.db");
    SQLiteDatabasePtr db = OpenSQLiteDatabase(dbFile);

    // Runs sql, expecting ESQLiteException, and gives its message.
    template <typename F>
    static std::string errorOf(F &&f)
    {
        try {
            f();
        } catch (const ESQLiteException &e) {
            return e.what();
        }
        ADD_FAILURE() << "no ESQLiteException raised";
        return {};
    }
};
