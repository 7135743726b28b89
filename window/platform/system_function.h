#pragma once

#include <string>

// Functions of the system's own libraries are bound when first needed, by name, so that a
// missing library or export costs the caller a false result instead of the whole start.

#ifdef _WIN32
#define VELKARO_WINAPI __stdcall
#else
#define VELKARO_WINAPI
#endif

namespace velkaro::platform {

// A function of a shared library, found by the library's name and the function's name
// (never by ordinal). The first Bind() loads the library and looks the name up; the
// address found is kept for the rest of the run and the library is never unloaded.
class SystemFunction {
  public:
    using Address = void (*)();

    SystemFunction(std::string library, std::string name);
    SystemFunction(const SystemFunction&) = delete;
    SystemFunction& operator=(const SystemFunction&) = delete;

    // The function's address, or null when the library does not load or lacks the name.
    // A failure is not remembered: the next call tries again.
    Address Bind();

    // Bind() as a pointer to the function's real type.
    template <class FunctionPointer>
    FunctionPointer BindAs() {
        return reinterpret_cast<FunctionPointer>(Bind());
    }

  private:
    std::string library_;
    std::string name_;
    Address address_ = nullptr;
};

}  // namespace velkaro::platform
