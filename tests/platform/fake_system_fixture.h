#pragma once

#include <gtest/gtest.h>

#include "fake_system.h"
#include "platform/system_function.h"

namespace velkaro::testing {

// Paths of the stand-in libraries, set by the build.
inline constexpr char kFakeSystem[] = VELKARO_FAKE_SYSTEM;
inline constexpr char kFakeBare[] = VELKARO_FAKE_BARE;
inline constexpr char kNoSuchLibrary[] = VELKARO_NO_SUCH_LIBRARY;

// Gives each test an empty log of the stand-in system library.
class FakeSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto logFunction = logBinding.BindAs<FakeSystemLogFunction>();
        ASSERT_NE(logFunction, nullptr) << kFakeSystem;
        log = logFunction();
        *log = {};
    }

    platform::SystemFunction logBinding{kFakeSystem, "FakeSystemLog"};
    FakeSystemLog* log = nullptr;
};

}  // namespace velkaro::testing
