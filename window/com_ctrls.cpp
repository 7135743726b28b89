#include "com_ctrls.h"

namespace velkaro {

namespace mComCtrls {

bool InitComCtrlsThrough(platform::SystemFunction& initCommonControlsEx) {
    const auto function = initCommonControlsEx.BindAs<InitCommonControlsExFunction>();
    if (function == nullptr) return false;
    const INITCOMMONCONTROLSEX record{sizeof(INITCOMMONCONTROLSEX), ICC_USEREX_CLASSES};
    // Its BOOL is dropped: a refusal changes nothing the program could act on.
    static_cast<void>(function(&record));
    return true;
}

}  // namespace mComCtrls

bool InitComCtrls() {
#ifdef _WIN32
    static platform::SystemFunction initCommonControlsEx("comctl32.dll", "InitCommonControlsEx");
    return mComCtrls::InitComCtrlsThrough(initCommonControlsEx);
#else
    // Qt takes the desktop's own style by itself; there is nothing to initialise.
    return true;
#endif
}

}  // namespace velkaro
