// Exports ShellExecuteA under its own name, records the request and hands it on to the
// real one of shell32.dll, so a test sees both the arguments and what the shell did.
#define WIN32_LEAN_AND_MEAN  // keeps the system's own ShellExecuteA out of sight
#include <windows.h>

#include <cstring>

#include "shell_spy.h"

namespace {

velkaro::windows_check::ShellSpyLog requests;

// Copies `text` into `to`, cut to fit; false for a null pointer.
template <std::size_t N>
bool Keep(char (&to)[N], const char* text) {
    if (text == nullptr) return false;
    std::strncpy(to, text, N - 1);
    return true;
}

using ShellExecuteAFunction = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

}  // namespace

extern "C" {

__declspec(dllexport) velkaro::windows_check::ShellSpyLog* ShellSpyLog() { return &requests; }

__declspec(dllexport) void* WINAPI
    ShellExecuteA(HWND owner, const char* operation, const char* file, const char* parameters,
                  const char* directory, int showCommand) {
    ++requests.calls;
    requests.owner = owner;
    Keep(requests.operation, operation);
    Keep(requests.file, file);
    requests.parametersGiven = Keep(requests.parameters, parameters);
    requests.directoryGiven = Keep(requests.directory, directory);
    requests.showCommand = showCommand;
    const HMODULE shell = LoadLibraryA("shell32.dll");
    const auto real = reinterpret_cast<ShellExecuteAFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteA")));
    requests.result = real == nullptr
                          ? nullptr
                          : real(owner, operation, file, parameters, directory, showCommand);
    return requests.result;
}

}  // extern "C"
