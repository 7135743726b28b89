#include "platform/shell_open.h"

namespace velkaro::platform {

bool ShellOpenThrough(SystemFunction& shellExecuteA, const char* ansiTarget) {
    const auto function = shellExecuteA.BindAs<ShellExecuteAFunction>();
    if (function == nullptr) return false;
    // Empty texts, not null pointers, for the parameters and the directory.
    static_cast<void>(function(nullptr, "Open", ansiTarget, "", "", kShowNormal));
    return true;
}

}  // namespace velkaro::platform
