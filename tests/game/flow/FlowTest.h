#pragma once

#include "game/Game.h"
#include "game/flow/progress/PlayerData.h"
#include "game/ui/framework/UIModule.h"
#include "sdk/foundation/inventory/Hollin.h"
#include "tests/support/PlatformTest.h"

namespace tests {

/// The game's classes and a started inventory, in an empty scene.
class FlowTest : public PlatformTest {
protected:
    void OnLaunch() override {
        PlatformTest::OnLaunch();
        game::RegisterGameComponents(engine::ComponentRegistry::Instance());
        ZandrelGames::HollinModule::Hollin::Instance().Initialize();
    }

    static SceneObject& Place(const std::string& path) { return engine::Instantiate(Template::Load(path)); }
};

}  // namespace tests
