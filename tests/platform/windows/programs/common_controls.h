#pragma once

// Which comctl32.dll a program got: the plain one of the system folder, or the
// common-controls 6 copy of the side-by-side store that the manifest asks for.

#include <windows.h>

#include <string>

namespace velkaro::windows_check {

inline std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The file of the comctl32.dll loaded in this process, in lower case; empty when none is.
inline std::string LoadedCommonControlsPath() {
    const HMODULE module = GetModuleHandleA("comctl32.dll");
    if (module == nullptr) return {};
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    return Lower(std::string(path, length));
}

// Where the loader takes comctl32.dll from without a manifest.
inline std::string SystemCommonControlsPath() {
    char path[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    return Lower(std::string(path, length)) + "\\comctl32.dll";
}

// The folder of the side-by-side store that holds the 64-bit common controls 6 under the
// vendor's key, followed by the rest of the version, a platform tag and a hash.
inline std::string CommonControls6Folder() {
    char path[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(path, MAX_PATH);
    return Lower(std::string(path, length)) +
           "\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6.0.";
}

}  // namespace velkaro::windows_check
