#pragma once

#include "engine/scene/Component.h"

/// Starts the Facebook SDK and reports each app activation to it. While the SDK's own interface covers the game, the
/// game's time stands still.
class facebokInit : public engine::Component {
public:
    void InitCallback();
    static void OnHideGame(bool isGameShown);

private:
    void Awake() override;
};
