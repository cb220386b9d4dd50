// Each benchmark launches what it needs, measures it and prints its figures. Main.cpp lists them.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Application.h"

#include <string_view>

namespace bench {

/// An engine on a virtual clock with the packaged assets, every component class and an empty scene.
class BareEngine {
public:
    BareEngine();

private:
    engine::Application m_application;
};

/// Times `step` that many times and prints its milliseconds under `label`.
void Measure(std::string_view label, int repeats, const engine::Action& step);
/// How busy the machine is with other work.
void PrintLoad();

void CharacterAnimation();
/// The whole game at 540x960: launch, the campaign played by the bot, and its busiest level drawn.
void Game();
void Launch();
void Campaign();
void BusiestLevel();
void Drawing();
void FrameOverhead();
void InventorySave();
void PhysicsLoad();
void Particles();

}  // namespace bench
