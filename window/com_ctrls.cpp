#include "com_ctrls.h"

// Placeholder until the common-controls start-up lands.
namespace velkaro {

bool InitComCtrls() { return true; }

}  // namespace velkaro
