#pragma once

namespace velkaro {

// The application's set-up, the same for the program and its tests: its name and
// version, the program's font (registered from the copy embedded in the program, so it
// is there on every machine) as the default font, and one style for every control.
// Call once, right after the QApplication is made and before any window exists.
void SetUpApplication();

}  // namespace velkaro
