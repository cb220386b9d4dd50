#pragma once

#include "game/flow/feedback/AudioManager.h"

namespace engine {
class Button;
}

namespace game {

/// Gives a button its click and its haptic tick.
class ButtonAudio : public engine::Component {
public:
    ButtonType buttonType = ButtonType::DefaultButton;
    /// This object's own when not set.
    Ref<engine::Button> _button;
    /// Plays the night-vision sound in place of a click.
    bool visionButton = false;

    static void Describe(engine::Fields<ButtonAudio>& fields);

    void PlayClick() const;

protected:
    void Awake() override;
};

}  // namespace game
