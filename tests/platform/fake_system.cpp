// A stand-in for the two system libraries: exports InitCommonControlsEx and ShellExecuteA
// under their own names and records every call.
#include <cstdint>

#include "fake_system.h"

namespace {

velkaro::testing::FakeSystemLog calls;

std::optional<std::string> Text(const char* text) {
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

}  // namespace

extern "C" {

velkaro::testing::FakeSystemLog* FakeSystemLog() { return &calls; }

// Reads the record as the system would, two 32-bit words, and refuses like a system
// that lacks the class.
std::int32_t InitCommonControlsEx(const std::uint32_t* record) {
    ++calls.initCalls;
    calls.initSize = record[0];
    calls.initClasses = record[1];
    return 0;
}

void* ShellExecuteA(void* owner, const char* operation, const char* file, const char* parameters,
                    const char* directory, int showCommand) {
    calls.shellRequests.push_back(
        {owner, Text(operation), Text(file), Text(parameters), Text(directory), showCommand});
    return nullptr;  // what the shell gives for "out of memory": must not matter
}

}  // extern "C"
