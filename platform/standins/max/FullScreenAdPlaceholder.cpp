/*
 * Shows a full-screen ad that ends after kSeconds or when its close button is pressed. Open builds
 * it from a template and fills in the texts, Awake freezes the game and shields the back key, and
 * Update runs the countdown. Both endings go through End, which undoes the freeze and the shield
 * before telling listeners.
 */
#include "platform/standins/max/FullScreenAdPlaceholder.h"

#include "engine/assets/Template.h"
#include "engine/ui/Ui.h"

namespace platform {

namespace {
std::string TitleOf(MaxFormat format) {
    if (format == MaxFormat::Rewarded) return "Rewarded video";
    // A format other than Rewarded or AppOpen is titled as an interstitial.
    return format == MaxFormat::AppOpen ? "App-open ad" : "Interstitial";
}
}  // namespace

void FullScreenAdPlaceholder::Describe(engine::Fields<FullScreenAdPlaceholder>& fields) {
    fields.Add("closeButton", &FullScreenAdPlaceholder::m_closeButton);
    fields.Add("creative", &FullScreenAdPlaceholder::m_creative);
    fields.Add("title", &FullScreenAdPlaceholder::m_title);
    fields.Add("details", &FullScreenAdPlaceholder::m_details);
    fields.Add("countdown", &FullScreenAdPlaceholder::m_countdown);
    fields.Add("progress", &FullScreenAdPlaceholder::m_progress);
    fields.Add("rewardHint", &FullScreenAdPlaceholder::m_rewardHint);
}

FullScreenAdPlaceholder& FullScreenAdPlaceholder::Open(MaxFormat format, const MaxAdInfo& ad) {
    engine::SceneObject& root = engine::Instantiate(engine::Template::Load("Templates/StandIns/FullScreenAd"));
    root.KeepAcrossScenes();
    FullScreenAdPlaceholder& placeholder = *root.GetComponent<FullScreenAdPlaceholder>();
    placeholder.m_title->SetText(TitleOf(format));
    placeholder.m_details->SetText(ad.networkName + "\n" + ad.adUnitId);
    placeholder.m_rewardHint->SetActive(format == MaxFormat::Rewarded);
    // Open raises no event itself, so a caller can attach to Clicked and Ended on the returned
    // object.
    return placeholder;
}

void FullScreenAdPlaceholder::Awake() {
    m_freeze.emplace();
    m_shield.emplace();
    m_closeButton->OnClick().Add(this, [this] { End(false); });
    // A click is only reported. The ad stays open and its countdown goes on.
    m_creative->OnClick().Add(this, [this] { Clicked.Raise(); });
    ShowProgress();
}

void FullScreenAdPlaceholder::Update() {
    // Real time is needed here because the freeze taken in Awake holds game time still.
    m_elapsed += engine::Time::RealDelta();
    ShowProgress();
    if (m_elapsed >= kSeconds) End(true);
}

void FullScreenAdPlaceholder::ShowProgress() {
    m_progress->SetFillAmount(m_elapsed / kSeconds);
    // Rounded up, so the count starts at 3: after 1.2 seconds, 1.8 remain and it reads 2, with the
    // bar at 0.4.
    m_countdown->SetText(engine::Format("{0:F0}", std::ceil(kSeconds - m_elapsed)));
}

void FullScreenAdPlaceholder::End(bool watched) {
    // Released before Ended is raised, so a handler can resume play or open another ad without
    // this one's freeze still in force.
    m_freeze.reset();
    m_shield.reset();
    Object().SetActive(false);
    engine::Destroy(Object());
    // Ended belongs to this object, so raising it after Destroy relies on the object outliving
    // that call.
    Ended.Raise(watched);
}

}  // namespace platform
