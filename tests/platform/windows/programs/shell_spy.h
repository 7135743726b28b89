#pragma once

// What shell_spy.dll saw of the one ShellExecuteA request passed through it.

namespace velkaro::windows_check {

struct ShellSpyLog {
    int calls = 0;
    const void* owner = nullptr;
    char operation[32] = {};
    char file[256] = {};
    bool parametersGiven = false;
    char parameters[32] = {};
    bool directoryGiven = false;
    char directory[32] = {};
    int showCommand = -1;
    void* result = nullptr;
};

using ShellSpyLogFunction = ShellSpyLog* (*)();

}  // namespace velkaro::windows_check
