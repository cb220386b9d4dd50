#include "game/ui/framework/BannerInsets.h"

#include "engine/core/Screen.h"
#include "platform/ports/Port.h"
#include "platform/ports/max/Max.h"
#include "sdk/ads/Orvex.h"

namespace game {
namespace {

using ZandrelGames::OrvexModule::Orvex;

/// The screen pixels, from the lower left, of the banner's view; none while it is hidden.
std::optional<engine::Rect> BannerOnScreen() {
    const auto& banner = Orvex::Banner();
    if (!banner.IsShowing() || !banner.Data()) return {};
    // The mediation SDK lays the view of each ad unit out in density-independent pixels from the top left.
    const platform::Max& max = platform::Port<platform::Max>::Get();
    const engine::Rect layout = max.ViewLayout(banner.Data()->Id);
    const Vec2 size = layout.Size() * max.ScreenDensity();
    if (size.x <= 0 || size.y <= 0) return {};
    const Vec2 topLeft = layout.Min() * max.ScreenDensity();
    return engine::Rect{topLeft.x, engine::Screen::Size().y - topLeft.y - size.y, size.x, size.y};
}

}  // namespace

void BannerInsets::LateUpdate() {
    const engine::Rect safe = engine::Screen::SafeArea();
    const std::optional<engine::Rect> banner = BannerOnScreen();
    if (!banner) {
        engine::Screen::SetCoveredInsets(0, 0);
    } else if (banner->Center().y < safe.Center().y) {
        engine::Screen::SetCoveredInsets(0, banner->Max().y - safe.y);
    } else {
        engine::Screen::SetCoveredInsets(safe.Max().y - banner->y, 0);
    }
}

void BannerInsets::OnDisable() {
    engine::Screen::SetCoveredInsets(0, 0);
}

}  // namespace game
