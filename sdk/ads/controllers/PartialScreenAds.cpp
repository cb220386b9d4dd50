/*
 * Puts the controller's checks in front of the banner and medium rectangle views, then hands each
 * call to the ad that Current returns and passes the ad's Hidden and Destroyed events on to the
 * controller's own listeners.
 */
#include "sdk/ads/controllers/PartialScreenAds.h"

#include "sdk/ads/Orvex.h"

namespace ZandrelGames::OrvexModule {

void PartialScreenAdController::Show(const std::string& adTag) {
    if (!RefusesToShow()) Current()->Show(adTag);
}

void PartialScreenAdController::Hide() {
    if (RefusesAsDisabled() || Refuses(!IsShowing(), "already hidden")) return;
    Current()->Hide();
}

void PartialScreenAdController::Destroy() {
    // Tests Current itself, because the check for a disabled controller is left out here and the
    // call below needs an ad.
    if (Current() && !Refuses(IsDestroyed(), "already destroyed")) Current()->Destroy();
}

void PartialScreenAdController::Wire(IAdPartialScreen& ad) {
    AdController::Wire(ad);
    ad.Hidden.Add([this] { Hidden.RaiseGuarded(); });
    ad.Destroyed.Add([this] { Destroyed.RaiseGuarded(); });
}

RevenueEvents BannerAd::Events() const {
    return Orvex::Config().BannerEvents();
}

IAdPartialScreen* BannerAd::Current() const {
    return Orvex::Service() ? Orvex::Service()->Banner() : nullptr;
}

void BannerAd::AfterLoaded() {
    if (Orvex::Config().AutoShowBannerAfterLoad) Show();
}

void BannerAd::CountImpression() {
    Orvex::SetBannerImpressionCount(Orvex::BannerImpressionCount() + 1);
}

RevenueEvents MrecAd::Events() const {
    return Orvex::Config().MrecEvents();
}

IAdPartialScreen* MrecAd::Current() const {
    // Null when there is no service or when it does not implement IMrecAdHandler.
    auto* handler = dynamic_cast<IMrecAdHandler*>(Orvex::Service());
    return handler ? handler->Mrec() : nullptr;
}

}  // namespace ZandrelGames::OrvexModule
