#pragma once

namespace velkaro {

// Initialises the system's common controls once, before the main window is created.
// True when the system function was bound and called; nothing is ever shown.
bool InitComCtrls();

}  // namespace velkaro
