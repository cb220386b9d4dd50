/*
 * Lets commands change the device around the game and read what the game left there. A change of
 * focus runs a frame at once, whereas `network` and `clock` run none themselves, so the game's
 * next frame comes with a later command.
 */
#include "engine/core/Clock.h"
#include "platform/device/OutgoingCalls.h"
#include "platform/device/Preferences.h"
#include "platform/device/Reachability.h"
#include "platform/standins/android/NotificationsStandIn.h"
#include "tools/drive/Commands.h"

namespace drive {
namespace {

using engine::ValueMap;

void SetFocused(Driver& driver, bool focused) {
    engine::Application::SetFocused(focused);
    driver.RunFrame();
}

void SetNetwork(Arguments& arguments) {
    using enum platform::NetworkReachability;
    platform::Reachability::Set(arguments.Switch() ? ReachableViaLocalAreaNetwork : NotReachable);
}

void ShiftClock(Arguments& arguments) {
    // The argument is an amount to shift by, not a time to set.
    engine::Clock::Instance().ShiftWallTime(engine::TimeSpan::FromSeconds(arguments.Number("SECONDS")));
}

/// As the player does from the tray: it brings the application to the foreground.
void TapNotification(Driver& driver, Arguments& arguments) {
    const int id = static_cast<int>(arguments.Number("ID"));
    if (!platform::NotificationsStandIn::Tap(id)) throw std::runtime_error("no notification of that id has fired");
    // Focus is taken away first, so that the game goes through a return to the foreground even if
    // it was there already. Each half gets a frame of its own.
    SetFocused(driver, false);
    SetFocused(driver, true);
}

void AddCallsCommand(Driver& driver) {
    // Shared by the listener that fills the list and the command that empties it, since both
    // outlast this function.
    const auto calls = std::make_shared<engine::ValueList>();
    platform::OutgoingCalls::Recorded().Add([calls](const engine::Value& call) { calls->push_back(call); });
    // The exchange leaves an empty list behind, so each reply holds just the calls recorded since
    // the one before.
    driver.AddCommand("calls", [calls](Arguments&) { return ValueMap{{"calls", std::exchange(*calls, {})}}; });
}

}  // namespace

void AddDeviceCommands(Driver& driver) {
    driver.AddAction("background", [&](Arguments&) { SetFocused(driver, false); });
    driver.AddAction("foreground", [&](Arguments&) { SetFocused(driver, true); });
    driver.AddAction("network", SetNetwork);
    driver.AddAction("clock", ShiftClock);
    driver.AddAction("notification", [&](Arguments& arguments) { TapNotification(driver, arguments); });
    driver.AddCommand("pref", [](Arguments& arguments) {
        return ValueMap{{"value", platform::Preferences::Get(arguments.Rest("KEY"))}};
    });
    AddCallsCommand(driver);
}

}  // namespace drive
