// The load-time hooks of the analytics and remote-configuration modules, their services and the vendor bridges.
#pragma once

namespace ZandrelGames {

/// Registers every service with its module.
void InjectAnalyticsBeforeFirstScene();
/// Starts the bridges.
void InjectAnalyticsAfterFirstScene();

}  // namespace ZandrelGames
