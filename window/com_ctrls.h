#pragma once

#include <cstdint>

#include "platform/system_function.h"

namespace velkaro {

// Initialises the system's common controls once, before the main window is created, so
// that the controls take the themed look the manifest asks for. True when the system
// function was bound and called, whatever it returned; nothing is ever shown.
bool InitComCtrls();

namespace mComCtrls {

// The record InitCommonControlsEx reads through its argument.
struct INITCOMMONCONTROLSEX {
    std::uint32_t dwSize;
    std::uint32_t dwICC;
};
static_assert(sizeof(INITCOMMONCONTROLSEX) == 8);

// The extended combo-box class: the one class asked for.
inline constexpr std::uint32_t ICC_USEREX_CLASSES = 0x200;

using InitCommonControlsExFunction = std::int32_t(VELKARO_WINAPI*)(const INITCOMMONCONTROLSEX*);

// InitComCtrls over any binding of InitCommonControlsEx, so the logic runs against a
// stand-in library where comctl32.dll does not exist.
bool InitComCtrlsThrough(platform::SystemFunction& initCommonControlsEx);

}  // namespace mComCtrls
}  // namespace velkaro
