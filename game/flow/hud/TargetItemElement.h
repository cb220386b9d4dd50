#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// The kinds of target that get a row; `Empty` gets none.
enum class TargetUIs { Empty, Enemy, Heli, Tank, Ship, Building, Truck, Car, Air, Train };

/// How many targets of one kind the level holds, and how many are destroyed.
struct Target {
    Asset<engine::Sprite> icon;
    int totalCount = 0;
    int detroyedCount = 0;

    static void Describe(engine::Fields<Target>& fields);
};

/// A row of the target panel.
class TargetItemElement : public engine::Component {
public:
    Ref<engine::Text> totalCount;
    Ref<engine::Text> DestroyedCount;
    Ref<engine::Image> targetIcon;
    /// The done mark.
    Ref<engine::Image> DestroyedIcon;

    static void Describe(engine::Fields<TargetItemElement>& fields);

    void Show(const Target& target);
};

}  // namespace game
