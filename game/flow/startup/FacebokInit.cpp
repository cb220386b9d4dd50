/*
 * Initializes the Facebook SDK if it is not ready yet, and activates the app once it is. A failed
 * start is only logged.
 */
#include "game/flow/startup/FacebokInit.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/ports/facebook/Facebook.h"

namespace {

platform::Facebook& Sdk() {
    return platform::Port<platform::Facebook>::Get();
}

}  // namespace

void facebokInit::Awake() {
    if (Sdk().IsInitialized()) return Sdk().ActivateApp();
    Sdk().Init(engine::WhileAlive(*this, [this] { InitCallback(); }), &facebokInit::OnHideGame);
}

void facebokInit::InitCallback() {
    if (Sdk().IsInitialized()) return Sdk().ActivateApp();
    engine::Log::Error("Failed to Initialize the Facebook SDK");
}

void facebokInit::OnHideGame(bool isGameShown) {
    // Showing the game sets the scale to 1, whatever it was before hiding.
    engine::Time::SetScale(isGameShown ? 1.0f : 0.0f);
}
