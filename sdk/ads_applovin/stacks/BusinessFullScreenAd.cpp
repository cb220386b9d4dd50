/*
 * Puts one ad object in front of a full-screen format, whether that format has a stack of units or
 * a single one. The choice is made while the object is built and holds for its life; calls then go
 * down to the chosen ad, and its events come back up through the relays of AdTier. Only Load is
 * subject to the block, while Initialize and Show pass straight through.
 */
#include "sdk/ads_applovin/stacks/BusinessFullScreenAd.h"

#include "sdk/ads_applovin/stacks/MultiFullScreenAd.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

namespace {

// With the fast id "f1" and the main id "m1", the multi-unit tier gets {"f1", "m1"}. With the
// extra features off or a blank fast id, a single unit gets "m1".
std::unique_ptr<IAdFullScreen> ChooseInterstitial() {
    if (Settings().UseInterstitialRevenueOptimization()) {
        Trace("[INTERBUSINESS] Select multi ad");
        return std::make_unique<MultiInterstitialAd>(Settings().InterstitialAdUnitIds());
    }
    Trace("[INTERBUSINESS] Select default ad");
    return std::make_unique<UnitInterstitialAd>(Settings().InterstitialID());
}

std::unique_ptr<IAdFullScreen> ChooseRewardedVideo() {
    if (Settings().UseRewardedVideoRevenueOptimization()) {
        return std::make_unique<MultiRewardedVideoAd>(Settings().RewardedVideoAdUnitIds());
    }
    return std::make_unique<UnitRewardedVideoAd>(Settings().RewardedVideoID());
}

}  // namespace

// The texts are copied as views, so they must point at literals or at other text that outlives the
// ad.
BusinessFullScreenAd::BusinessFullScreenAd(std::unique_ptr<IAdFullScreen> current, const Texts& texts,
                                           LoadBlockTexts blockTexts)
    : AdTier(std::move(blockTexts)), m_current(std::move(current)), m_texts(texts) {
    // Done here and not in Initialize, so repeated Initialize calls add no second set of relays.
    RegisterEvents(*m_current);
}

void BusinessFullScreenAd::Initialize() {
    Trace(m_texts.initialize);
    m_current->Initialize();
}

void BusinessFullScreenAd::Load() {
    if (HoldsBackLoad()) return;
    Trace(m_texts.load);
    m_current->Load();
}

void BusinessFullScreenAd::Show(const std::string& adTag) {
    Trace(m_texts.show);
    m_current->Show(adTag);
}

BusinessInterstitialAd::BusinessInterstitialAd()
    : BusinessFullScreenAd(ChooseInterstitial(),
                           {
                               .initialize = "[INTERBUSINESS] Initialize current",
                               .load = "[INTERBUSINESS] Load current",
                               .show = "[INTERBUSINESS] Show current",
                           },
                           {
                               .blocked = "[INTERBUSINESS] Block loading",
                               .heldBack = "[INTERBUSINESS] Load is blocked, will load once unblocked...",
                               .unblocked = "[INTERBUSINESS] Unblock loading",
                               .resumed = "[INTERBUSINESS] Load was requested while blocked, will load now...",
                           }) {}

// Only logs the outcome of a load; the relay itself goes on for every event, logged or not.
void BusinessInterstitialAd::BeforeRelay(AdEvent event) {
    if (event == AdEvent::FailedToLoad || event == AdEvent::Loaded) Trace("[INTERBUSINESS] On{0}", event);
}

// No heldBack text is given, so the moment a load is held back leaves no debug line.
BusinessRewardedVideoAd::BusinessRewardedVideoAd()
    : BusinessFullScreenAd(
          ChooseRewardedVideo(),
          {
              .initialize = "[REWARDEDBUSINESS] Init request for ad UnitRewardedVideoAd",
              .load = "[REWARDEDBUSINESS] Load request for ad UnitRewardedVideoAd",
              .show = "[REWARDEDBUSINESS] Show request for ad UnitRewardedVideoAd",
          },
          {
              .blocked = "[REWARDEDBUSINESS] Loading is blocked! Any load request will be carried out when unblocked",
              .unblocked = "[REWARDEDBUSINESS] Loading is no longer blocked!",
              .resumed = "[REWARDEDBUSINESS] Load was requested while blocked, load now...",
          }) {}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
