#pragma once

#include "engine/console/ImGuiHost.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;

/// The open console. It covers the screen and keeps the pointer from the game for as long as it exists.
class ConsoleWindow {
public:
    ConsoleWindow();
    ~ConsoleWindow();

    /// Returns false when its close button was pressed.
    bool RunFrame();

private:
    ImGuiHost m_host;
    Ref<SceneObject> m_shield;
    Subscriptions m_subscriptions;
};

}  // namespace engine
