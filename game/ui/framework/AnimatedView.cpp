/*
 * Opens and closes a popup, animated or at once, and keeps its backdrop and pointer shield in
 * step. Both animated paths raise the shield first and lower it when the animation reports its
 * end, just before the caller's onComplete runs.
 */
#include "game/ui/framework/AnimatedView.h"

namespace Vessmer::Views {

void AnimatedView::Describe(engine::Fields<AnimatedView>& fields) {
    fields.Extends<View>();
    fields.Add("backgroundBlocker", &AnimatedView::backgroundBlocker);
    fields.Add("screenBlocker", &AnimatedView::screenBlocker);
    fields.Add("openAnimation", &AnimatedView::openAnimation);
    fields.Add("closeAnimation", &AnimatedView::closeAnimation);
}

void AnimatedView::ToggleScreenBlocker(bool state) {
    if (screenBlocker) screenBlocker->SetActive(state);
}

void AnimatedView::ToggleBackground(bool state) {
    if (backgroundBlocker) backgroundBlocker->SetActive(state);
}

void AnimatedView::PlayOpen(Action onComplete) {
    ToggleBackground(true);
    ToggleScreenBlocker(true);
    const auto done = [this, onComplete] {
        ToggleScreenBlocker(false);
        onComplete();
    };
    openAnimation->Play(*contentRoot, engine::WhileAlive(*this, done));
}

void AnimatedView::PlayClose(Action onComplete) {
    ToggleScreenBlocker(true);
    // The backdrop stays until the closing animation has ended, whereas PlayOpen shows it before
    // its animation starts.
    const auto done = [this, onComplete] {
        ToggleBackground(false);
        ToggleScreenBlocker(false);
        onComplete();
    };
    closeAnimation->Play(*contentRoot, engine::WhileAlive(*this, done));
}

void AnimatedView::ToggleImmediate(bool state) {
    // The last closing animation may have left it shrunk to nothing.
    if (state) contentRoot->SetLocalScale(engine::kOne);
    contentRoot->SetActive(state);
    ToggleBackground(state);
    // Lowered in both directions, since the switch may cut into an animation whose end has not
    // lowered the shield yet.
    ToggleScreenBlocker(false);
}

}  // namespace Vessmer::Views
