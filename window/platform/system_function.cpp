/*
 * Loads a shared library by name and looks up one exported function, through LoadLibraryA and
 * GetProcAddress on Windows or dlopen and dlsym elsewhere; Bind keeps only a found address, so a
 * failed lookup is repeated on the next call.
 */
#include "platform/system_function.h"

#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace velkaro::platform {

namespace {

SystemFunction::Address Look(const std::string& library, const std::string& name) {
#ifdef _WIN32
    HMODULE module = LoadLibraryA(library.c_str());
    if (module == nullptr) return nullptr;
    FARPROC found = GetProcAddress(module, name.c_str());
    // When the name is absent, the handle this load took is released; when it is found, the handle
    // stays open so the address remains valid.
    if (found == nullptr) FreeLibrary(module);
    return reinterpret_cast<SystemFunction::Address>(found);
#else
    void* module = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) return nullptr;
    void* found = dlsym(module, name.c_str());
    if (found == nullptr) dlclose(module);
    return reinterpret_cast<SystemFunction::Address>(found);
#endif
}

}  // namespace

SystemFunction::SystemFunction(std::string library, std::string name)
    : library_(std::move(library)), name_(std::move(name)) {}

SystemFunction::Address SystemFunction::Bind() {
    if (address_ == nullptr) address_ = Look(library_, name_);
    return address_;
}

}  // namespace velkaro::platform
