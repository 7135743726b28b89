/*
 * Checks how SystemFunction binds an export by name. A present export gives a non-null address,
 * and a second Bind returns the same one. A missing library, a library without the export, a
 * near-miss name or an empty name gives null, on a second try too. The library is looked up at the
 * first Bind, not when the object is made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fake_system_fixture.h"

namespace velkaro {
namespace {

using platform::SystemFunction;
using testing::kFakeBare;
using testing::kFakeSystem;
using testing::kNoSuchLibrary;

TEST(SystemFunction, BindsAnExportByItsNameAndKeepsTheAddress) {
    SystemFunction init(kFakeSystem, "InitCommonControlsEx");
    const auto address = init.Bind();
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(init.Bind(), address);
}

TEST(SystemFunction, ReportsAMissingLibraryOrNameAsNull) {
    struct Case {
        const char* library;
        const char* name;
    } const cases[] = {
        {kNoSuchLibrary, "InitCommonControlsEx"},
        {kFakeBare, "InitCommonControlsEx"},
        {kFakeSystem, "InitCommonControlsExW"},
        {kFakeSystem, ""},
    };
    for (const auto& c : cases) {
        SystemFunction function(c.library, c.name);
        EXPECT_EQ(function.Bind(), nullptr) << c.library << " " << c.name;
        EXPECT_EQ(function.Bind(), nullptr) << c.library << " " << c.name;
    }
}

TEST(SystemFunction, LooksTheLibraryUpAtTheFirstBindNotBefore) {
    // The process id makes the path distinct between runs, and the remove clears a file left over
    // from an earlier run.
    const auto late = std::filesystem::path(::testing::TempDir()) /
                      ("velkaro-late-" + std::to_string(getpid()) + ".so");
    std::filesystem::remove(late);
    // Made while no file exists at the path; the copy comes afterwards, so a non-null Bind proves
    // the lookup waits for Bind.
    SystemFunction init(late.string(), "InitCommonControlsEx");
    std::filesystem::copy_file(kFakeSystem, late);
    EXPECT_NE(init.Bind(), nullptr);
    std::filesystem::remove(late);
}

}  // namespace
}  // namespace velkaro
