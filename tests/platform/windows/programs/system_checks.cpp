// The binding of system functions, the common-controls start-up and the shell call,
// against Wine's own comctl32.dll and shell32.dll. This program carries no manifest.
#include <windows.h>

#include <string>

#include "com_ctrls.h"
#include "common_controls.h"
#include "platform/shell_open.h"
#include "platform/site_settings.h"
#include "platform/system_function.h"
#include "shell_spy.h"
#include "windows_check.h"

namespace {

using velkaro::platform::SystemFunction;
using velkaro::windows_check::Case;

// A name no system has, so the loader's search fails everywhere.
constexpr char kNoSuchLibrary[] = "velkaro-no-such-library.dll";

// The website's absolute address, as the link label asks for it; ASCII, since the host
// name is bare.
std::string SiteTarget() { return "https://" + std::string(velkaro::platform::kSiteAddress); }

struct Export {
    const char* library;
    const char* name;
};

void BindsExportsByName() {
    const Export exports[] = {{"comctl32.dll", "InitCommonControlsEx"},
                              {"shell32.dll", "ShellExecuteA"}};
    for (const Export& e : exports) {
        SystemFunction function(e.library, e.name);
        const SystemFunction::Address address = function.Bind();
        WINDOWS_CHECK(address != nullptr);
        // The binding loaded the library itself and found the export the loader knows.
        const HMODULE module = GetModuleHandleA(e.library);
        WINDOWS_REQUIRE(module != nullptr);
        WINDOWS_CHECK(address ==
                      reinterpret_cast<SystemFunction::Address>(GetProcAddress(module, e.name)));
        WINDOWS_CHECK(function.Bind() == address);
    }
}

void MissingLibraryOrNameIsNull() {
    const Export missing[] = {
        {kNoSuchLibrary, "InitCommonControlsEx"},
        {"comctl32.dll", "InitCommonControlsExW"},
        {"shell32.dll", "ShellExecuteAW"},
        {"kernel32.dll", "ShellExecuteA"},
    };
    for (const Export& e : missing) {
        SystemFunction function(e.library, e.name);
        WINDOWS_CHECK(function.Bind() == nullptr);
        WINDOWS_CHECK(function.Bind() == nullptr);  // a failure is not remembered as success
    }
}

void InitComCtrlsCallsTheSystem() {
    WINDOWS_CHECK(velkaro::InitComCtrls());
    WINDOWS_CHECK(GetModuleHandleA("comctl32.dll") != nullptr);
    WINDOWS_CHECK(velkaro::InitComCtrls());  // later calls use the kept binding

    SystemFunction noLibrary(kNoSuchLibrary, "InitCommonControlsEx");
    SystemFunction noFunction("kernel32.dll", "InitCommonControlsEx");
    WINDOWS_CHECK(!velkaro::mComCtrls::InitComCtrlsThrough(noLibrary));
    WINDOWS_CHECK(!velkaro::mComCtrls::InitComCtrlsThrough(noFunction));
}

// Without a manifest the loader gives the plain library of the system folder.
void CommonControlsFromTheSystemFolder() {
    WINDOWS_REQUIRE(velkaro::InitComCtrls());
    WINDOWS_CHECK_TEXT(velkaro::windows_check::LoadedCommonControlsPath(),
                       velkaro::windows_check::SystemCommonControlsPath());
}

// The program's own call; what the shell hands on is checked by the test that runs this.
void ShellOpensTheSite() {
    const std::string target = SiteTarget();
    WINDOWS_CHECK(velkaro::platform::ShellOpen(std::wstring(target.begin(), target.end())));
}

// The request the shell gets, seen by a spy that passes it on to the real ShellExecuteA.
void ShellRequestArguments() {
    SystemFunction spy("shell_spy.dll", "ShellExecuteA");
    const std::string target = SiteTarget();
    WINDOWS_REQUIRE(velkaro::platform::ShellOpenThrough(spy, target.c_str()));

    SystemFunction logBinding("shell_spy.dll", "ShellSpyLog");
    const auto log = logBinding.BindAs<velkaro::windows_check::ShellSpyLogFunction>();
    WINDOWS_REQUIRE(log != nullptr);
    const velkaro::windows_check::ShellSpyLog& requests = *log();
    WINDOWS_REQUIRE(requests.calls == 1);
    WINDOWS_CHECK(requests.owner == nullptr);
    WINDOWS_CHECK_TEXT(requests.operation, "Open");
    WINDOWS_CHECK_TEXT(requests.file, target);
    WINDOWS_CHECK(requests.parametersGiven);  // empty texts, not null pointers
    WINDOWS_CHECK_TEXT(requests.parameters, "");
    WINDOWS_CHECK(requests.directoryGiven);
    WINDOWS_CHECK_TEXT(requests.directory, "");
    WINDOWS_CHECK_NUMBER(requests.showCommand, SW_SHOWNORMAL);
    // Above 32: the shell took the request.
    WINDOWS_CHECK(reinterpret_cast<INT_PTR>(requests.result) > 32);
}

const Case kCases[] = {
    {"system_function_binds_by_name", BindsExportsByName},
    {"system_function_missing_is_null", MissingLibraryOrNameIsNull},
    {"init_com_ctrls", InitComCtrlsCallsTheSystem},
    {"common_controls_without_manifest", CommonControlsFromTheSystemFolder},
    {"shell_open", ShellOpensTheSite},
    {"shell_request", ShellRequestArguments},
};

}  // namespace

int main(int argc, char** argv) { return velkaro::windows_check::RunCase(argc, argv, kCases); }
