#include "platform/standins/max/AdViewPlaceholder.h"

#include "engine/assets/Template.h"
#include "engine/core/Screen.h"
#include "engine/ui/Ui.h"
#include "platform/device/DeviceInfo.h"
#include "platform/standins/StandInsConfig.h"

namespace platform {

using engine::Vec2;

namespace {

constexpr float kDpiAtDensityOne = 160;

Vec2 ScreenSize() {
    return engine::Screen::Size() / AdViewPlaceholder::Density();
}

}  // namespace

void AdViewPlaceholder::Describe(engine::Fields<AdViewPlaceholder>& fields) {
    fields.Add("panel", &AdViewPlaceholder::m_panel);
    fields.Add("background", &AdViewPlaceholder::m_background);
    fields.Add("creative", &AdViewPlaceholder::m_creative);
    fields.Add("details", &AdViewPlaceholder::m_details);
}

AdViewPlaceholder& AdViewPlaceholder::Create(const std::string& templatePath, const Frame& frame) {
    engine::SceneObject& root = engine::Instantiate(engine::Template::Load(templatePath));
    root.KeepAcrossScenes();
    AdViewPlaceholder& view = *root.GetComponent<AdViewPlaceholder>();
    view.frame = frame;
    return view;
}

float AdViewPlaceholder::Density() {
    const float dpi = DeviceInfo::Current().dpi;
    // A dpi of 480 gives 3 and 160 gives 1. An unknown dpi of zero also gives 1, which keeps
    // ScreenSize from dividing by zero.
    return dpi > 0 ? dpi / kDpiAtDensityOne : 1;
}

void AdViewPlaceholder::SetAd(const MaxAdInfo& ad) {
    m_ad = ad;
    // A new ad may pay again. The time on screen is not reset here.
    m_paid = false;
    m_details->SetText(ad.networkName + ", " + ad.adUnitId);
    Place();
}

void AdViewPlaceholder::SetShown(bool shown) {
    m_shown = shown;
    Place();
}

void AdViewPlaceholder::SetBackground(engine::Color color) {
    m_background->SetColor(color);
}

engine::Rect AdViewPlaceholder::Layout() const {
    // On a 360 by 640 screen, a 320 by 50 frame aligned {0.5, 1} with no offset has 40 by 590 to
    // spare, so its corner is at (20, 590).
    const Vec2 topLeft = (ScreenSize() - frame.size) * frame.alignment + frame.offset;
    return engine::Rect::FromCorners(topLeft, topLeft + frame.size);
}

void AdViewPlaceholder::Awake() {
    m_creative->OnClick().Add(this, [this] { Report(MaxCallback::Kind::Clicked); });
    Place();
}

void AdViewPlaceholder::Update() {
    if (!m_shown || !m_ad) return;
    Place();
    if (!std::exchange(m_paid, true)) Report(MaxCallback::Kind::RevenuePaid);
    // Counts only visible time: hiding the view pauses the count and showing it resumes from
    // there.
    m_secondsOnScreen += engine::Time::RealDelta();
    if (m_secondsOnScreen < StandInsConfig::Current().ads.refreshSeconds) return;
    m_secondsOnScreen = 0;
    RefreshDue.Raise();
}

void AdViewPlaceholder::Place() {
    const Vec2 topLeft = Layout().Min() / ScreenSize();
    const Vec2 bottomRight = Layout().Max() / ScreenSize();
    m_panel->Object().SetActive(m_shown && m_ad);
    // Layout measures down from the top and anchors measure up from the bottom, so y is flipped
    // and the corners swap roles. A frame from 590 to 640 on a height of 640 gets anchors from 0
    // to about 0.08.
    m_panel->SetAnchors({{topLeft.x, 1 - bottomRight.y}, {bottomRight.x, 1 - topLeft.y}});
    m_panel->SetAnchoredPosition({0, 0});
}

void AdViewPlaceholder::Report(MaxCallback::Kind kind) {
    // The placement is copied at the moment of the report, so a change made after SetAd still
    // counts. An ad must be set by then.
    m_ad->placement = placement;
    Happened.Raise(kind, *m_ad);
}

}  // namespace platform
