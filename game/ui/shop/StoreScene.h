#pragma once

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace Views {

/// The little 3D store behind the shop: the character in the focused skins, the projectiles and the money chest, each
/// with a virtual camera of its own.
class StoreScene : public engine::Component {
public:
    std::array<Ref<SceneObject>, 5> coinPiles;  // 10K, 25K, 50K, 100K, 200K
    Ref<engine::Animator> chest;
    /// "+" and the pack's name.
    Ref<engine::Text> coinAmount;
    Ref<SceneObject> playerVirtualCam;
    Ref<SceneObject> arrowHolderVirtualCam;
    Ref<SceneObject> bowVirtualCam;
    Ref<SceneObject> chestVirtualCam;
    Ref<SceneObject> defarrow;
    Ref<SceneObject> piercingarrow;
    Ref<SceneObject> firearrow;
    Ref<SceneObject> explosivearrow;
    Ref<SceneObject> stealtharrow;
    /// The character and the skins that the shop dresses.
    Ref<engine::Animator> characterAnimator;
    Ref<engine::Renderer> weaponSkin;
    Ref<engine::Renderer> rocketSkin;
    Ref<engine::Renderer> armorSkin;

    static void Describe(engine::Fields<StoreScene>& fields);
    static Ref<StoreScene> Instance();

    Ref<SceneObject> PlayerVirtualCam() const { return playerVirtualCam; }
    Ref<SceneObject> ArrowHolderVirtualCam() const { return arrowHolderVirtualCam; }
    Ref<SceneObject> BowVirtualCam() const { return bowVirtualCam; }
    Ref<SceneObject> ChestVirtualCam() const { return chestVirtualCam; }

    /// Shows the piles and the chest for a pack of that many coins.
    void ChestOpenClosed(int value);

protected:
    void Awake() override;
};

/// Turns the preview model back to its rest pose a while after a turn button is let go.
class RotateLeftRight : public engine::Component {
public:
    Ref<SceneObject> Object;

    static void Describe(engine::Fields<RotateLeftRight>& fields);

    void OnPressRotateLeft();
    void OnPressRotateRight();
    void OnReleaseRotateLeft() { _RotateLeft = false; }
    void OnReleaseRotateRight() { _RotateRight = false; }
    engine::Routine RotateToDefault();

private:
    void StopReturn();

    bool _RotateLeft = false;   // NOLINT(bugprone-reserved-identifier): the names the store's controls know
    bool _RotateRight = false;  // NOLINT(bugprone-reserved-identifier)
    engine::Tween sq;
};

}  // namespace Views
