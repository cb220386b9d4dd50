/*
 * Answers a click with a haptic tick and a sound, which is either the vision sound or a random
 * pick from the clips that the audio manager lists for this kind of button.
 */
#include "game/flow/feedback/ButtonAudio.h"

#include "engine/ui/widgets/Button.h"
#include "game/flow/feedback/VibrationManager.h"
#include "game/flow/utilities/ListExtensions.h"

namespace game {

void ButtonAudio::Describe(engine::Fields<ButtonAudio>& fields) {
    fields.Add("buttonType", &ButtonAudio::buttonType);
    fields.Add("_button", &ButtonAudio::_button);
    fields.Add("visionButton", &ButtonAudio::visionButton);
    fields.Operation("PlayClick", &ButtonAudio::PlayClick);
}

void ButtonAudio::Awake() {
    if (!_button) _button = GetComponent<engine::Button>();
    _button->OnClick().Add(this, &ButtonAudio::PlayClick);
}

void ButtonAudio::PlayClick() const {
    VibrationManager::Haptic(VibrationType::Selection);
    AudioManager& audio = *AudioManager::Instance();
    if (visionButton) {
        audio.VisionSound();
    } else if (const AudioManager::Clip clip = ListExtensions::Random(audio.ObjectTypeSoundSelect(buttonType))) {
        // Reached only with a clip that is set; otherwise the click gives just the haptic tick.
        audio.ButtonClick(clip);
    }
}

}  // namespace game
