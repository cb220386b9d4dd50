/*
 * Connects the model's subjects to the top bar's widgets, and the buttons to the model or the
 * guns. Bind makes the subscriptions and keeps them in m_bindings. SettingsButtonState also writes
 * to ShowNoads and ShowMoney, so one change there reaches the coin counter through
 * OnShowMoneyChanged.
 */
#include "game/ui/topbar/TopBarViewModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "game/combat/weapons/GunHandle.h"
#include "game/flow/feedback/LocalizationManager.h"

namespace ViewModels {
namespace {

constexpr float kCountingSeconds = 1.75f;
constexpr int kFewRounds = 3;
constexpr Color kFewRoundsColor{1, 0, 0, 1};
constexpr Color kEnoughRoundsColor{0, 1, 0, 1};

}  // namespace

void TopBarViewModel::Bind() {
    Models::TopBarModel& model = Model();
    const Views::TopBarView& widgets = View();

    // Must come before the subscription below, which takes the address of the animator inside the
    // optional.
    m_moneyAnimator.emplace(widgets.moneyIndicator, kCountingSeconds);
    m_bindings += model.Money.Subscribe(&*m_moneyAnimator, &Utilities::NumberAnimator::Follow);
    m_bindings += model.Bullet.Subscribe(this, &TopBarViewModel::OnBulletChanged);
    m_bindings += model.Level.Subscribe(this, &TopBarViewModel::OnLevelChanged);
    m_bindings += model.ShowMoney.Subscribe(this, &TopBarViewModel::OnShowMoneyChanged);
    m_bindings += model.SettingsButtonState.Subscribe(this, &TopBarViewModel::OnSettingsButtonStateChanged);
    BindVisibility(model.LevelIndicatorVisible, widgets.levelIndicator->Object());
    BindVisibility(model.RightTouchLine, widgets.rightTouchLine);
    BindVisibility(model.LeftTouchLine, widgets.leftTouchLine);
    BindVisibility(model.DamageEffect, widgets.damageEffect);

    m_bindings += widgets.settingsButton->OnClick().Add(&model, &Models::TopBarModel::OpenSettingsPopup);
    m_bindings += widgets.moneyIndicatorShopButton->OnClick().Add(&model, &Models::TopBarModel::OpenShop);
    // The gun handle is looked up at the click, so it need not exist when the bar binds.
    m_bindings += widgets.changeWeaponButton->OnClick().Add([] { game::GunHandle::Instance()->SwitchGun(false); });
}

// The handler outlives this call, so it captures the object's Ref by value.
void TopBarViewModel::BindVisibility(Subject<bool>& shown, Ref<SceneObject> object) {
    m_bindings += shown.Subscribe(this, [object](bool /*init*/, bool value) { object->SetActive(value); });
}

void TopBarViewModel::OnBulletChanged(bool /*init*/, int rounds) {
    // The limit itself counts as enough: 2 rounds are red, 3 are green.
    View().bulletIndicator->SetColor(rounds < kFewRounds ? kFewRoundsColor : kEnoughRoundsColor);
}

void TopBarViewModel::OnLevelChanged(bool /*init*/, int level) {
    // Looked up at each level change, so a new language shows from the next change on.
    const std::string word = engine::ToUpper(game::LocalizationManager::GetLocalizationString("Level"));
    View().levelIndicator->SetText(Format("{0} {1}", word, level));
}

void TopBarViewModel::OnShowMoneyChanged(bool init, bool shown) {
    if (init) View().moneyIndicatorAnimator->SetTrigger("reset");
    View().moneyIndicatorAnimator->SetBool("open", shown);
}

void TopBarViewModel::OnSettingsButtonStateChanged(bool /*init*/, bool shown) {
    View().settingsButton->Object().SetActive(shown);
    View().moneyIndicatorShopButton->Object().Parent()->SetActive(shown);
    // Both subjects take the same value, which overrides the player's own toggle: a counter slid
    // shut by a tap is set open again when the button returns.
    Model().ShowNoads.SetValue(shown);
    Model().ShowMoney.SetValue(shown);
}

}  // namespace ViewModels
