#pragma once

#include <string_view>

#include "platform/system_function.h"

namespace velkaro::platform {

using ShellExecuteAFunction = void*(VELKARO_WINAPI*)(void* owner, const char* operation,
                                                     const char* file, const char* parameters,
                                                     const char* directory, int showCommand);

// SW_SHOWNORMAL: the program the shell starts must come up where the user can see it.
inline constexpr int kShowNormal = 1;

// One request to the shell, through `shellExecuteA`, to open `ansiTarget` (text in the
// ANSI code page) with the verb "Open", no owner window, no parameters and no working
// directory. The shell's answer is not looked at; false only when the function could not
// be bound.
bool ShellOpenThrough(SystemFunction& shellExecuteA, const char* ansiTarget);

#ifdef _WIN32
// Opens `target`, an absolute address, with the user's default program through
// ShellExecuteA of shell32.dll, bound at the first call.
bool ShellOpen(std::wstring_view target);
#endif

}  // namespace velkaro::platform
