// Links the Windows start-up and shell call into a program, so that every function they
// need is found. Built by the Windows checks and never run here.
#include "com_ctrls.h"
#include "platform/shell_open.h"

int main() {
    const bool themed = velkaro::InitComCtrls();
    const bool asked = velkaro::platform::ShellOpen(L"https://velkaro.example.org");
    return themed && asked ? 0 : 1;
}
