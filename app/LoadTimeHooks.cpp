#include "app/LoadTimeHooks.h"

namespace app {

void RunHooksBeforeFirstScene() {}

void RunHooksAfterFirstScene() {}

}  // namespace app
