// The program file's resources, compiled from the generated resource script and linked
// into this program, read back through the system's own functions: the version record,
// the icon and the manifest, and what the manifest does to the loading of comctl32.dll.
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "com_ctrls.h"
#include "common_controls.h"
#include "windows_check.h"

namespace {

using velkaro::windows_check::Case;

constexpr WORD kRussian = 1049;

std::string OwnPath() {
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return std::string(path, length);
}

void VersionRecord() {
    const std::string path = OwnPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    WINDOWS_REQUIRE(size > 0);
    std::vector<char> record(size);
    WINDOWS_REQUIRE(GetFileVersionInfoA(path.c_str(), 0, size, record.data()));

    void* value = nullptr;
    UINT length = 0;
    WINDOWS_REQUIRE(VerQueryValueA(record.data(), "\\", &value, &length));
    WINDOWS_REQUIRE(length == sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    WINDOWS_CHECK_NUMBER(fixed->dwSignature, 0xFEEF04BD);
    WINDOWS_CHECK_NUMBER(fixed->dwFileVersionMS, 0x00010000);  // 1.0
    WINDOWS_CHECK_NUMBER(fixed->dwFileVersionLS, 0x00000000);  // .0.0
    WINDOWS_CHECK_NUMBER(fixed->dwProductVersionMS, 0x00010000);
    WINDOWS_CHECK_NUMBER(fixed->dwProductVersionLS, 0x00000000);
    WINDOWS_CHECK_NUMBER(fixed->dwFileFlagsMask, VS_FFI_FILEFLAGSMASK);
    WINDOWS_CHECK_NUMBER(fixed->dwFileFlags, 0);
    WINDOWS_CHECK_NUMBER(fixed->dwFileOS, VOS__WINDOWS32);
    WINDOWS_CHECK_NUMBER(fixed->dwFileType, VFT_APP);
    WINDOWS_CHECK_NUMBER(fixed->dwFileSubtype, VFT2_UNKNOWN);

    WINDOWS_REQUIRE(VerQueryValueA(record.data(), "\\VarFileInfo\\Translation", &value, &length));
    WINDOWS_REQUIRE(length == 2 * sizeof(WORD));  // one language and code page
    const auto* translation = static_cast<const WORD*>(value);
    WINDOWS_CHECK_NUMBER(translation[0], 0x0409);
    WINDOWS_CHECK_NUMBER(translation[1], 0x04B0);

    struct Entry {
        const char* key;
        const char* text;
    } const strings[] = {
        {"ProductName", "Velkaro"},          {"FileVersion", "1.00"},
        {"ProductVersion", "1.00"},          {"InternalName", "Velkaro"},
        {"OriginalFilename", "Velkaro.exe"},
    };
    for (const Entry& entry : strings) {
        const std::string key = std::string("\\StringFileInfo\\040904B0\\") + entry.key;
        if (!VerQueryValueA(record.data(), key.c_str(), &value, &length)) {
            WINDOWS_CHECK_TEXT(entry.key, "a key of the string table");
            continue;
        }
        WINDOWS_CHECK_TEXT(static_cast<const char*>(value), entry.text);
    }
}

void WindowIcon() {
    const HMODULE self = GetModuleHandleA(nullptr);
    // The icon group: one image, 16 x 16 at 32 bits. It is a 6-byte head (reserved, type,
    // count: 16 bits each) and then one 14-byte entry an image (width and height a byte
    // each, colours, reserved, then planes and bits a pixel at 16 bits, ...).
    HRSRC group = FindResourceA(self, MAKEINTRESOURCEA(1), RT_GROUP_ICON);
    WINDOWS_REQUIRE(group != nullptr);
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(self, group)));
    WINDOWS_REQUIRE(directory != nullptr && SizeofResource(self, group) >= 6 + 14);
    const auto word = [directory](int at) {
        return static_cast<WORD>(directory[at] | directory[at + 1] << 8);
    };
    WINDOWS_CHECK_NUMBER(word(2), 1);  // icons, not cursors
    WINDOWS_CHECK_NUMBER(word(4), 1);  // one image
    WINDOWS_CHECK_NUMBER(directory[6], 16);
    WINDOWS_CHECK_NUMBER(directory[7], 16);
    WINDOWS_CHECK_NUMBER(word(6 + 6), 32);

    // The system makes the icon at the size the resource holds.
    const auto icon =
        static_cast<HICON>(LoadImageA(self, MAKEINTRESOURCEA(1), IMAGE_ICON, 0, 0, 0));
    WINDOWS_REQUIRE(icon != nullptr);
    ICONINFO info{};
    WINDOWS_REQUIRE(GetIconInfo(icon, &info));
    BITMAP colour{};
    WINDOWS_CHECK(GetObjectA(info.hbmColor, sizeof colour, &colour) == sizeof colour);
    WINDOWS_CHECK_NUMBER(colour.bmWidth, 16);
    WINDOWS_CHECK_NUMBER(colour.bmHeight, 16);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
}

// The enumerations hand each callback the caller's pointer back as an integer.
BOOL CALLBACK KeepName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    reinterpret_cast<std::vector<ULONG_PTR>*>(names)->push_back(
        IS_INTRESOURCE(name) ? reinterpret_cast<ULONG_PTR>(name) : 0);
    return TRUE;
}

BOOL CALLBACK KeepLanguage(HMODULE, LPCSTR, LPCSTR, WORD language, LONG_PTR languages) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    reinterpret_cast<std::vector<WORD>*>(languages)->push_back(language);
    return TRUE;
}

// One manifest: type 24, name 1, language 1049, byte for byte the file.
void ManifestResource() {
    const HMODULE self = GetModuleHandleA(nullptr);
    std::vector<ULONG_PTR> names;
    EnumResourceNamesA(self, RT_MANIFEST, KeepName, reinterpret_cast<LONG_PTR>(&names));
    WINDOWS_REQUIRE(names.size() == 1);
    WINDOWS_CHECK_NUMBER(names[0], 1);
    std::vector<WORD> languages;
    EnumResourceLanguagesA(self, RT_MANIFEST, MAKEINTRESOURCEA(1), KeepLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    WINDOWS_REQUIRE(languages.size() == 1);
    WINDOWS_CHECK_NUMBER(languages[0], kRussian);

    HRSRC found = FindResourceExA(self, RT_MANIFEST, MAKEINTRESOURCEA(1), kRussian);
    WINDOWS_REQUIRE(found != nullptr);
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(self, found)));
    WINDOWS_REQUIRE(bytes != nullptr);
    const std::string resource(bytes, SizeofResource(self, found));

    std::ifstream file(VELKARO_MANIFEST_FILE, std::ios::binary);
    WINDOWS_REQUIRE(file.is_open());
    const std::string expected{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
    WINDOWS_CHECK(!expected.empty());
    WINDOWS_CHECK(resource == expected);
}

// The manifest makes the loader give the common-controls 6 copy of the side-by-side store.
void CommonControls6WithTheManifest() {
    WINDOWS_REQUIRE(velkaro::InitComCtrls());
    // (Wine's copies both report version 5 through DllGetVersion: only the path tells them apart.)
    const std::string path = velkaro::windows_check::LoadedCommonControlsPath();
    const std::string folder = velkaro::windows_check::CommonControls6Folder();
    const bool inTheStore = path.rfind(folder, 0) == 0 && path.ends_with("\\comctl32.dll");
    if (!inTheStore) WINDOWS_CHECK_TEXT(path, folder + "...\\comctl32.dll");
}

const Case kCases[] = {
    {"version_record", VersionRecord},
    {"window_icon", WindowIcon},
    {"manifest_resource", ManifestResource},
    {"common_controls_with_manifest", CommonControls6WithTheManifest},
};

}  // namespace

int main(int argc, char** argv) { return velkaro::windows_check::RunCase(argc, argv, kCases); }
