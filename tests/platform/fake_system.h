#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the stand-in system library was asked, read back by the tests through
// FakeSystemLog() of the same library.
namespace velkaro::testing {

struct ShellRequest {
    const void* owner = nullptr;
    std::optional<std::string> operation;
    std::optional<std::string> file;
    std::optional<std::string> parameters;
    std::optional<std::string> directory;
    int showCommand = -1;
};

struct FakeSystemLog {
    int initCalls = 0;
    std::uint32_t initSize = 0;
    std::uint32_t initClasses = 0;
    std::vector<ShellRequest> shellRequests;
};

using FakeSystemLogFunction = FakeSystemLog* (*)();

}  // namespace velkaro::testing
