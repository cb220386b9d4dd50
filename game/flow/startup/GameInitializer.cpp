/*
 * Drives the loading slider in one of two ways. Awake starts the engine services and then follows
 * the progress events of GameInitializeManager. Initialize instead starts the modules itself,
 * waits for consent and then ads, and fills the slider before loading the main scene. Separately,
 * returning to the app releases unused assets.
 */
#include "game/flow/startup/GameInitializer.h"

#include "engine/assets/Assets.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Slider.h"
#include "game/flow/utilities/Utilities.h"
#include "platform/ports/engineservices/EngineServices.h"
#include "sdk/ads/Orvex.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/inventory/Hollin.h"
#include "sdk/foundation/startup/GameInitializeManager.h"
#include "sdk/services/consent/DataUsageConsentManager.h"

namespace Controller {

namespace {

using ZandrelGames::GameUtilities::GameInitializeManager;
using ZandrelGames::Nubrel::InitializationResult;

constexpr float kFull = 100;
constexpr float kEnteringSeconds = 5;

// Modules in any other state are left alone, so one that another caller has already started is not
// started twice.
void StartUnlessReady(ZandrelGames::Nubrel::Initializable& module) {
    if (module.State().Value() == InitializationResult::NotInitialized) module.Initialize();
}

}  // namespace

void GameInitializer::Describe(engine::Fields<GameInitializer>& fields) {
    fields.Add("loading", &GameInitializer::loading);
}

void GameInitializer::Awake() {
    using platform::EngineServices;
    // The callback captures `this` and may come after the object is gone, which is why it is bound
    // to the component's lifetime.
    platform::Port<EngineServices>::Get().Initialize(
        {}, engine::WhileAlive(*this, [this](EngineServices::State state) {
            // The progress is shown all the same.
            if (state != EngineServices::State::Initialized) {
                engine::Log::Warning("The online services did not start: " + engine::EnumName(state));
            }
            Subscribe();
        }));
}

// Coming back is a good moment to let go of what nothing holds any more.
void GameInitializer::OnApplicationPause(bool paused) {
    if (!paused) engine::Assets::ReleaseUnused();
}

void GameInitializer::OnApplicationFocus(bool focused) {
    if (focused) engine::Assets::ReleaseUnused();
}

void GameInitializer::Subscribe() {
    const engine::Ref<GameInitializeManager> sequencer = GameInitializeManager::Instance();
    // Without a sequencer there is no progress to follow, and the slider keeps its value.
    if (!sequencer) return;
    m_subscriptions +=
        sequencer->InitializationProgressChanged().Add(this, &GameInitializer::OnInitializationProgressChanged);
    m_subscriptions += sequencer->InitializationFinished().Add(this, &GameInitializer::OnInitializationFinished);
}

void GameInitializer::OnInitializationProgressChanged(float progress) {
    // Progress comes as a fraction and the slider runs to 100, so 0.4 shows as 40.
    if (loading) loading->SetValue(progress * kFull);
}

// Also called by OnDestroy, so no subscription outlives the component.
void GameInitializer::OnInitializationFinished() {
    m_subscriptions.Clear();
}

void GameInitializer::Initialize() {
    using namespace ZandrelGames;
    DataUsageConsent::DataUsageConsentManager& consent = DataUsageConsent::DataUsageConsentManager::Instance();
    StartUnlessReady(consent);
    // Nothing else starts until consent has reported. The result itself is ignored, here and for
    // ads below, so the sequence goes on whatever it is.
    consent.WhenReady(engine::WhileAlive(*this, [this](InitializationResult) {
        StartUnlessReady(SolvaneModule::Solvane::Instance());
        StartUnlessReady(HollinModule::Hollin::Instance());
        OrvexModule::Orvex& ads = OrvexModule::Orvex::Instance();
        StartUnlessReady(ads);
        // Only ads are waited for. The two modules started before them may still be busy when the
        // game is entered.
        ads.WhenReady(engine::WhileAlive(*this, [this](InitializationResult) { EnterGame(); }));
    }));
}

void GameInitializer::EnterGame() {
    Utilities::Print(*this, "Entering Game...");
    if (!loading) return;
    // Runs from the slider's present value to 100 in five seconds. The scene load hangs on the
    // tween's completion, so the bar is full before loading begins. The lambdas hold their own
    // copy of the slider reference and do not touch this component.
    engine::Tweens::To(
        loading, [slider = loading] { return slider->GetValue(); },
        [slider = loading](float value) { slider->SetValue(value); }, kFull, kEnteringSeconds)
        .OnComplete([] { engine::Scenes::LoadInBackground("MainGame"); });
}

}  // namespace Controller
