/*
 * Checks ShellOpenThrough against the fake shell library. Each call sends exactly one request with
 * fixed arguments and returns true, even though the fake answers with a null handle. A function
 * that cannot be bound makes it return false and sends no request.
 */
#include <gtest/gtest.h>

#include "fake_system_fixture.h"
#include "platform/shell_open.h"

namespace velkaro {
namespace {

using platform::SystemFunction;
using testing::kFakeBare;
using testing::kFakeSystem;

using ShellOpenTest = testing::FakeSystemTest;

TEST_F(ShellOpenTest, EachCallMakesOneRequestWithTheSixArguments) {
    SystemFunction shellExecuteA(kFakeSystem, "ShellExecuteA");
    EXPECT_TRUE(platform::ShellOpenThrough(shellExecuteA, "https://velkaro.example.org"));
    EXPECT_TRUE(platform::ShellOpenThrough(shellExecuteA, "https://velkaro.example.org"));

    ASSERT_EQ(log->shellRequests.size(), 2u);
    for (const auto& request : log->shellRequests) {
        EXPECT_EQ(request.owner, nullptr);
        EXPECT_EQ(request.operation, "Open");
        EXPECT_EQ(request.file, "https://velkaro.example.org");
        // Each field is an optional string, so an empty text is told apart from a null pointer,
        // which the fake logs as no value.
        EXPECT_EQ(request.parameters, "");  // an empty text, not a null pointer
        EXPECT_EQ(request.directory, "");
        EXPECT_EQ(request.showCommand, 1);
    }
}

TEST_F(ShellOpenTest, AShellThatCannotBeBoundIsReportedOnlyToTheCaller) {
    SystemFunction shellExecuteA(kFakeBare, "ShellExecuteA");
    EXPECT_FALSE(platform::ShellOpenThrough(shellExecuteA, "https://velkaro.example.org"));
    EXPECT_TRUE(log->shellRequests.empty());
}

}  // namespace
}  // namespace velkaro
