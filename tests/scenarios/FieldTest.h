#pragma once

#include "engine/Engine.h"
#include "game/flow/hud/TargetItemElement.h"
#include "tests/support/GameTest.h"

namespace tests {

/// The whole game on the proving ground: a bare level whose one wave has a sentry far at the back, so that it goes on
/// whatever happens to the things under test.
class FieldTest : public GameTest {
protected:
    /// Both are lists of nodes, placed round a point 32 units ahead of the cover. Returns in that cover, drawing when
    /// frames are kept.
    void Play(std::string_view props, std::string_view wave = "");
    /// Changes to that weapon first, and waits for what the hit sets off.
    void Shoot(std::string_view weapon, std::string_view target);

    /// A node that is a copy of the template below "Templates/".
    static std::string At(std::string_view templateName, Vec3 position = engine::kZero);
    static Ref<SceneObject> Find(std::string_view name) { return engine::FindByName(name); }
    static bool IsLoose(Ref<SceneObject> object);
    /// The live soldiers, besides the sentry.
    static int Soldiers();
    static int Destroyed(game::TargetUIs kind);

    /// Draws every frame from now on, when BACKBLAST_FRAMES names a folder for frames that a person may look at.
    void Watch();
    /// Writes the frame shown to that folder, as NAME.png.
    void Frame(std::string_view name);
};

}  // namespace tests
