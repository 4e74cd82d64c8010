// The rows of a table as tests of their own, each with a fresh program: a row runs and reports
// alone (--gtest_filter='Qt/BadInput.PastedLines'), and ctest lists every row by its name.
// A front end registers a table once, before the tests run:
//
//   const bool badInput = behaviour::registerRows<QtDriverFactory>("Qt", badInputTable());
#pragma once

#include "behaviour/driver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace behaviour {

struct NamedRow {
    std::string what;                 // a few words; the test is named after them
    std::function<void(Driver&)> run; // acts as a user and reads what the window shows
};

struct RowTable {
    const char* suite;
    std::vector<NamedRow> rows;
};

// "Ctrl+F5 on the intro" is CtrlF5OnTheIntro: letters and digits, each word capitalised.
inline std::string testNameOf(const std::string& what) {
    std::string name;
    bool wordStart = true;
    for (const char ch : what) {
        const auto byte = static_cast<unsigned char>(ch);
        if (std::isalnum(byte) == 0) {
            wordStart = true;
            continue;
        }
        name.push_back(wordStart ? static_cast<char>(std::toupper(byte)) : ch);
        wordStart = false;
    }
    return name;
}

template <class Factory> class RowTest final : public ::testing::Test {
public:
    explicit RowTest(const NamedRow& row) : row_(row) {}
    void TestBody() override {
        const auto driver = Factory::create();
        row_.run(*driver);
    }

private:
    const NamedRow& row_;
};

// The table lives as long as the program: its rows are read when their tests run.
template <class Factory> bool registerRows(const char* frontEnd, const RowTable& table) {
    static std::deque<RowTable> kept; // a deque keeps its elements in place as it grows
    const RowTable& held = kept.emplace_back(table);
    const std::string suite = std::string(frontEnd) + "/" + held.suite;
    for (const NamedRow& row : held.rows) {
        ::testing::RegisterTest(suite.c_str(), testNameOf(row.what).c_str(), nullptr, nullptr,
                                __FILE__, __LINE__,
                                [&row]() -> ::testing::Test* { return new RowTest<Factory>(row); });
    }
    return true;
}

// A row that needs a fixture's helpers (the presenting suite's reading of the whole window):
// the row runs on a fresh fixture of its own, which has made the program.
template <class Fixture> struct FixtureRow {
    std::string what;
    std::function<void(Fixture&)> run;
};

template <class Fixture> class FixtureRowTest final : public Fixture {
public:
    explicit FixtureRowTest(const FixtureRow<Fixture>& row) : row_(row) {}
    void TestBody() override { row_.run(*this); }

private:
    const FixtureRow<Fixture>& row_;
};

template <class Fixture>
bool registerRows(const char* frontEnd, const char* suiteName,
                  const std::vector<FixtureRow<Fixture>>& rows) {
    static std::deque<std::vector<FixtureRow<Fixture>>> kept;
    const auto& held = kept.emplace_back(rows);
    const std::string suite = std::string(frontEnd) + "/" + suiteName;
    for (const FixtureRow<Fixture>& row : held) {
        ::testing::RegisterTest(suite.c_str(), testNameOf(row.what).c_str(), nullptr, nullptr,
                                __FILE__, __LINE__,
                                [&row]() -> Fixture* { return new FixtureRowTest<Fixture>(row); });
    }
    return true;
}

} // namespace behaviour
