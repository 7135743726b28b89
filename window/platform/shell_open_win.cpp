#include <windows.h>

#include <string>

#include "platform/shell_open.h"

namespace velkaro::platform {

namespace {

// ShellExecuteA takes its texts in the ANSI code page.
std::string ToAnsi(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, ansi.data(), size, nullptr, nullptr);
    return ansi;
}

}  // namespace

bool ShellOpen(std::wstring_view target) {
    static SystemFunction shellExecuteA("shell32.dll", "ShellExecuteA");
    // The verb and the two empty texts are ASCII, the same in every ANSI code page.
    return ShellOpenThrough(shellExecuteA, ToAnsi(target).c_str());
}

}  // namespace velkaro::platform
