// What the SDK's modules, services and bridges do while the application loads, in the order they do it.
#pragma once

namespace app {

void RunHooksBeforeFirstScene();
void RunHooksAfterFirstScene();

}  // namespace app
