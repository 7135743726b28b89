#pragma once

// A few checks for programs that run under Wine, where GoogleTest is not at hand. Each
// program holds named cases; CTest runs one case per process, so a failure names its case
// and no case sees what another one loaded.

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace velkaro::windows_check {

inline int& Failures() {
    static int failures = 0;
    return failures;
}

inline void Fail(const char* file, int line, const char* what) {
    ++Failures();
    std::fprintf(stderr, "%s:%d: failed: %s\n", file, line, what);
}

inline void FailText(const char* file, int line, const char* what, std::string_view actual,
                     std::string_view expected) {
    Fail(file, line, what);
    std::fprintf(stderr, "    got      \"%.*s\"\n    expected \"%.*s\"\n",
                 static_cast<int>(actual.size()), actual.data(), static_cast<int>(expected.size()),
                 expected.data());
}

inline void FailNumber(const char* file, int line, const char* what, unsigned long long actual,
                       unsigned long long expected) {
    Fail(file, line, what);
    std::fprintf(stderr, "    got 0x%llx, expected 0x%llx\n", actual, expected);
}

struct Case {
    const char* name;
    void (*run)();
};

// Runs the case named by the first argument; the exit code is 0 only when it ran and
// every check in it held.
template <std::size_t N>
int RunCase(int argc, char** argv, const Case (&cases)[N]) {
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    for (const Case& c : cases) {
        if (wanted != c.name) continue;
        c.run();
        std::fprintf(stderr, "%s: %s\n", c.name, Failures() == 0 ? "passed" : "FAILED");
        return Failures() == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "no case \"%.*s\"; the cases are:\n", static_cast<int>(wanted.size()),
                 wanted.data());
    for (const Case& c : cases) std::fprintf(stderr, "  %s\n", c.name);
    return 2;
}

}  // namespace velkaro::windows_check

// Records a failure and goes on, so that one run shows every check that failed.
#define WINDOWS_CHECK(condition)                                                        \
    do {                                                                                \
        if (!(condition)) velkaro::windows_check::Fail(__FILE__, __LINE__, #condition); \
    } while (false)

// Equal texts, both shown when they differ.
#define WINDOWS_CHECK_TEXT(actual, expected)                                               \
    do {                                                                                   \
        const auto& actual_ = (actual);                                                    \
        const auto& expected_ = (expected);                                                \
        if (std::string_view(actual_) != std::string_view(expected_))                      \
            velkaro::windows_check::FailText(__FILE__, __LINE__, #actual " == " #expected, \
                                             actual_, expected_);                          \
    } while (false)

// Equal whole numbers, both shown when they differ.
#define WINDOWS_CHECK_NUMBER(actual, expected)                                               \
    do {                                                                                     \
        const auto actual_ = static_cast<unsigned long long>(actual);                        \
        const auto expected_ = static_cast<unsigned long long>(expected);                    \
        if (actual_ != expected_)                                                            \
            velkaro::windows_check::FailNumber(__FILE__, __LINE__, #actual " == " #expected, \
                                               actual_, expected_);                          \
    } while (false)

// As WINDOWS_CHECK, and ends the case: what follows depends on it.
#define WINDOWS_REQUIRE(condition)                                        \
    do {                                                                  \
        if (!(condition)) {                                               \
            velkaro::windows_check::Fail(__FILE__, __LINE__, #condition); \
            return;                                                       \
        }                                                                 \
    } while (false)
