#pragma once

#include "game/ui/framework/ScaleAnimation.h"
#include "game/ui/framework/View.h"

namespace Vessmer::Views {

/// The view of a popup.
class AnimatedView : public Core::View {
public:
    /// The backdrop, if it has one.
    Ref<SceneObject> backgroundBlocker;
    /// The shield that takes the pointer while it animates, if it has one.
    Ref<SceneObject> screenBlocker;
    Asset<Animations::IAnimation> openAnimation = std::make_shared<Animations::ScaleAnimation>(true);
    Asset<Animations::IAnimation> closeAnimation = std::make_shared<Animations::ScaleAnimation>(false);

    static void Describe(engine::Fields<AnimatedView>& fields);

    void ToggleScreenBlocker(bool state);

protected:
    void PlayOpen(Action onComplete) override;
    void PlayClose(Action onComplete) override;
    void ToggleImmediate(bool state) override;

private:
    void ToggleBackground(bool state);
};

}  // namespace Vessmer::Views
