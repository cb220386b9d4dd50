/*
 * Takes the banner from a quick first ad to its lasting one, holding back the other formats' loads
 * meanwhile. Load starts the fast phase if a fast banner was in use at construction; its Shown
 * event or the time-out then leads through OnContinueAfterFastBanner to the rotation or the
 * default banner. Calls are forwarded to m_current, m_fastPhase keeps the change from happening
 * twice, and m_awaited holds the subscription for the next step. Initialize belongs before Load,
 * since it registers the current banner's events.
 */
#include "sdk/ads_applovin/stacks/BusinessBannerAd.h"

#include "sdk/foundation/framework/managers/TimeoutManager.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

using Nubrel::TimeoutManager;

namespace {

constexpr std::string_view kFastBannerTimeoutContext = "FastBannerTimeout";

// An ad not yet made is null, and a dynamic_cast of null gives null, so it is skipped just like an
// ad without a load block.
void ForOtherFormats(void (IApplovinAd::*operation)()) {
    ApplovinMediationService& service = ApplovinMediationService::Instance();
    IAd* const others[] = {service.Interstitial(), service.RewardedVideo(), service.AppOpen(), service.Mrec()};
    for (IAd* ad : others) {
        if (auto* blockable = dynamic_cast<IApplovinAd*>(ad)) std::invoke(operation, blockable);
    }
}

}  // namespace

BusinessBannerAd::BusinessBannerAd()
    : AdTier({
          .blocked = "[BANNERBUSINESS] Loading is blocked! Any load request will be carried out when unblocked",
          .unblocked = "[BANNERBUSINESS] Loading is no longer blocked!",
          .resumed = "[BANNERBUSINESS] Load was requested while blocked, load now...",
      }),
      m_defaultBanner(UnitBannerAd::New(Settings().BannerID())),
      m_fastBanner(UnitBannerAd::New(Settings().FastBannerId())),
      m_multiBanner(Settings().BannerAdUnitIds()),
      m_current(Settings().UseFastBanner() ? &m_fastBanner : &m_defaultBanner),
      m_fastPhase(Settings().UseFastBanner() ? FastPhase::NotBegun : FastPhase::Over) {
    Trace("[BANNERBUSINESS] Set {0} BANNER as current banner", Settings().UseFastBanner() ? "FAST" : "DEFAULT");
}

void BusinessBannerAd::Initialize() {
    Trace("[BANNERBUSINESS] Initialize all banners");
    m_current->Initialize();
    RegisterEvents(*m_current);
    Trace("[BANNERBUSINESS] Registered events to current banner");
}

void BusinessBannerAd::Load() {
    // The block is asked first, so a request made under it is remembered even if a banner is
    // already loading or loaded.
    if (HoldsBackLoad() || IsLoading() || IsLoaded()) return;
    if (m_fastPhase == FastPhase::Over) {
        Trace("[BANNERBUSINESS] Load request made! Current banner is not fast banner");
        m_current->Load();
    } else {
        LoadFastBanner();
    }
}

void BusinessBannerAd::Show(const std::string& adTag) {
    Trace("[BANNERBUSINESS] Request to show current banner with tag {0}", adTag);
    m_adTag = adTag;
    m_current->Show(adTag);
}

void BusinessBannerAd::Hide() {
    Trace("[BANNERBUSINESS] Request to hide current banner");
    m_current->Hide();
}

void BusinessBannerAd::Destroy() {
    m_fastBanner.Destroy();
    m_defaultBanner.Destroy();
    m_multiBanner.Destroy();
    UnregisterAllEvents();
    EndFastPhase();
}

void BusinessBannerAd::LoadFastBanner() {
    Trace("[BANNERBUSINESS] Load request made! Current banner is fast banner. Blocking loading of other ad types");
    // Only the first request subscribes: a retry while the phase is running, say after a failed
    // load, would otherwise add a second listener. The failure itself does not end the phase;
    // Shown, the time-out or Destroy does.
    if (std::exchange(m_fastPhase, FastPhase::Running) == FastPhase::NotBegun) {
        m_awaited += m_fastBanner.Shown.Add([this](const AdDataPtr&) { OnContinueAfterFastBanner(); });
    }
    ForOtherFormats(&IApplovinAd::BlockLoad);
    if (Settings().FastBannerTimeoutEnabled()) {
        TimeoutManager::CreateContext(kFastBannerTimeoutContext, Settings().FastBannerTimeout());
        TimeoutManager::StartListeningForTimeout(kFastBannerTimeoutContext, this, [this] {
            Trace("[BANNERBUSINESS] Fast banner timeout! Continue normally");
            OnContinueAfterFastBanner();
        });
    }
    m_fastBanner.Load();  // last, since a listener may end the phase from inside it
}

void BusinessBannerAd::EndFastPhase() {
    m_awaited.Clear();
    // The other formats were blocked only if the phase was running, so only then are they
    // released. The phase is already Over by that point, so a late Shown or time-out changes
    // nothing.
    if (std::exchange(m_fastPhase, FastPhase::Over) != FastPhase::Running) return;
    TimeoutManager::StopListeningForTimeout(kFastBannerTimeoutContext, this);
    ForOtherFormats(&IApplovinAd::UnblockLoad);
}

void BusinessBannerAd::OnContinueAfterFastBanner() {
    if (m_fastPhase != FastPhase::Running) return;
    // Must precede the switch: it clears m_awaited, and would otherwise drop the subscription that
    // the switch puts there.
    EndFastPhase();
    Trace("[BANNERBUSINESS] Fast banner loaded or timed out, unblocking other ad types");
    // Read again, not remembered from the constructor: the extra features are tuned remotely, and
    // if they have gone off since, the default banner follows instead of the rotation.
    if (Settings().UseBannerRevenueOptimization()) {
        SwitchToMultiBanner();
    } else if (&m_fastBanner != &m_defaultBanner) {
        LoadDefaultBanner();
    }
}

void BusinessBannerAd::SwitchToMultiBanner() {
    UnregisterEvents(*m_current);
    LogCurrent("Unregister");
    m_current = &m_multiBanner;
    Trace("[BANNERBUSINESS] Switch to mutli banner");
    RegisterEvents(m_multiBanner);
    Trace("[BANNERBUSINESS] Register multi banner");
    m_multiBanner.Initialize();
    Trace("[BANNERBUSINESS] Initialize multi banner");

    if (m_multiBanner.IsLoaded() && Orvex::Config().AutoShowBannerAfterLoad) {
        m_multiBanner.Show(m_adTag);
    } else {
        // Subscribed before the Load below, in case Loaded is raised from inside it.
        m_awaited += m_multiBanner.Loaded.Add(this, &BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner);
    }
    m_multiBanner.Load();
    Trace("[BANNERBUSINESS] Multi banner load request.");
}

void BusinessBannerAd::MultiBannerOnLoadedAfterFastBanner() {
    m_awaited.Clear();
    // With auto-show off, the rotation appears only if the fast banner is showing at this moment,
    // so a load alone does not bring up a banner that was not there.
    if (IsDestroyed() || !(m_fastBanner.IsShowing() || Orvex::Config().AutoShowBannerAfterLoad)) return;
    m_current->Show(m_adTag);
    LogCurrent("Show");
}

void BusinessBannerAd::LoadDefaultBanner() {
    // The fast banner stays current and registered until the default one has loaded, so events of
    // both are relayed in the meantime.
    RegisterEvents(m_defaultBanner);
    Trace("[BANNERBUSINESS] Register default banner");
    m_defaultBanner.Initialize();
    Trace("[BANNERBUSINESS] Initialize default banner");
    m_awaited += m_defaultBanner.Loaded.Add(this, &BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner);
    m_defaultBanner.Load();
    Trace("[BANNERBUSINESS] Default banner load request.");
}

void BusinessBannerAd::DefaultBannerOnLoadedAfterFastBanner() {
    m_awaited.Clear();
    UnregisterEvents(m_fastBanner);
    LogCurrent("Unregister");
    // Asked before the fast banner is disposed of: the default one goes on screen only to take its
    // place.
    const bool wasShowing = m_fastBanner.IsShowing();
    m_fastBanner.Dispose();
    LogCurrent("Dispose");
    m_current = &m_defaultBanner;
    Trace("[BANNERBUSINESS] Switch to default banner");
    if (!wasShowing) return;
    m_current->Show({});
    LogCurrent("Show");
}

void BusinessBannerAd::LogCurrent(std::string_view action) const {
    Trace("[BANNERBUSINESS] {0} current banner (fast: {1}, multi: {2}, default: {3})", action,
          m_current == &m_fastBanner, m_current == &m_multiBanner, m_current == &m_defaultBanner);
}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
