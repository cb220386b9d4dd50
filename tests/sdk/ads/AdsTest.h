#pragma once

#include "platform/standins/StandInsConfig.h"
#include "sdk/ads/Orvex.h"
#include "sdk/ads_applovin/ApplovinMediationServiceConfig.h"
#include "tests/support/ConsentTest.h"

#include <string>
#include <vector>

namespace tests {

using Texts = std::vector<std::string>;
using ZandrelGames::OrvexModule::Orvex;

/// The whole road as the game ships it: the module, the AppLovin service and the stand-in. A test changes the settings
/// that it needs and then calls `StartAds`.
class AdsTest : public ConsentTest {
protected:
    static constexpr const char* kNoAdsItem = "zv-noads-dataitem";

    AdsTest() { LogEverything(); }

    static ZandrelGames::OrvexModule::OrvexConfig& Config() { return Orvex::Config(); }
    static ZandrelGames::OrvexModule::Services::Applovin::ApplovinMediationServiceConfig& ServiceConfig();
    static platform::StandInsConfig& World() { return platform::StandInsConfig::Current(); }
    /// The player lacks the ad-free item, and no show is capped.
    static void AllowAllFormats();

    /// Runs the hooks, and starts the modules that the ads module comes after.
    void StartPrerequisites();
    /// Starts everything and runs until the first loads have been answered.
    void StartAds();
    /// Runs until the stand-in has answered what was asked, and what follows from that.
    void Settle() { RunFor(0.5f); }
    /// Runs until a full-screen ad that was just asked for has ended by itself and the next has loaded.
    void WatchToTheEnd() { RunFor(4); }
    void Tap(const std::string& objectName);

    /// Shows a rewarded video that reports to `m_answers`.
    void ShowVideo(const std::string& tag = "tag");
    engine::Action Answer(std::string text);

    /// The ad unit of each such call to the stand-in.
    Texts UnitsOf(std::string_view call) const;
    /// The lines that hold `text`.
    Texts Logged(std::string_view text) const;
    static bool IsOnScreen(const std::string& canvasName);
    /// The ad unit of the banner on screen; empty when there is none.
    static std::string VisibleBanner();

    Texts m_answers;
};

}  // namespace tests
