#pragma once

#include "engine/scene/Component.h"
#include "platform/ports/max/Max.h"

#include <optional>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace platform {

/// Stands for a banner or an MREC. It is on screen while it is shown and has an ad, and only then does it pay and
/// refresh.
class AdViewPlaceholder : public engine::Component {
public:
    /// Where it stands, in density-independent pixels.
    struct Frame {
        engine::Vec2 size{0};
        /// The share of the free space that lies to its left and above it.
        engine::Vec2 alignment{0};
        engine::Vec2 offset{0};
    };

    Frame frame;
    std::string placement;

    /// Carries `Clicked` and `RevenuePaid`.
    engine::Event<MaxCallback::Kind, const MaxAdInfo&> Happened;
    engine::Event<> RefreshDue;

    static void Describe(engine::Fields<AdViewPlaceholder>& fields);
    static AdViewPlaceholder& Create(const std::string& templatePath, const Frame& frame);
    /// Screen pixels per density-independent pixel.
    static float Density();

    void SetAd(const MaxAdInfo& ad);
    void SetShown(bool shown);
    void SetBackground(engine::Color color);
    /// From the top left of the screen.
    engine::Rect Layout() const;

private:
    void Awake() override;
    void Update() override;
    void Place();
    void Report(MaxCallback::Kind kind);

    engine::Ref<engine::RectTransform> m_panel;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Button> m_creative;
    engine::Ref<engine::Text> m_details;
    std::optional<MaxAdInfo> m_ad;
    float m_secondsOnScreen = 0;
    bool m_shown = false;
    bool m_paid = false;
};

}  // namespace platform
