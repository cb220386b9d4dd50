#pragma once

#include "engine/core/TimeFreeze.h"
#include "engine/input/BackKeyShield.h"
#include "engine/scene/Component.h"
#include "platform/ports/max/Max.h"

#include <optional>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace platform {

/// Stands for an ad that covers the screen. The game stands still and gets no input until it ends or is closed.
class FullScreenAdPlaceholder : public engine::Component {
public:
    static constexpr float kSeconds = 3;

    engine::Event<> Clicked;
    /// Tells whether it ran to its end. The game has its time back by then.
    engine::Event<bool> Ended;

    static void Describe(engine::Fields<FullScreenAdPlaceholder>& fields);
    static FullScreenAdPlaceholder& Open(MaxFormat format, const MaxAdInfo& ad);

private:
    void Awake() override;
    void Update() override;
    void ShowProgress();
    void End(bool watched);

    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Button> m_creative;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_details;
    engine::Ref<engine::Text> m_countdown;
    engine::Ref<engine::Image> m_progress;
    engine::Ref<engine::SceneObject> m_rewardHint;
    std::optional<engine::TimeFreeze> m_freeze;
    std::optional<engine::BackKeyShield> m_shield;
    float m_elapsed = 0;
};

}  // namespace platform
