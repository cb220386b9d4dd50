/*
 * Registers the commands that play the game: advancing, playing a level, aiming, changing the
 * weapon and random play. Their handlers build a Bot or Hands for the one call, so what lasts
 * between commands is the state of the game and its pointer, and the monkey's random stream.
 */
#include "tools/drive/Commands.h"
#include "tools/drive/bot/Bot.h"
#include "tools/drive/bot/Monkey.h"
#include "tools/drive/bot/Targets.h"

namespace drive {
namespace {

/// The first target of that kind, or else the object of that name.
Ref<SceneObject> FindToAimAt(const std::string& name) {
    // A kind goes before a name: "chest" gives the first live chest, and only without one is an
    // object called "chest" looked for.
    for (const Target& target : LiveTargets()) {
        if (engine::EnumName(target.kind) == name) return target.object;
    }
    return engine::FindByName(name);
}

void Aim(Driver& driver, const std::string& name) {
    if (!driver.RunUntil(Hands::CanFight, 30)) throw CommandError("the avatar cannot fight now");
    // Looked up after the wait, which runs frames in which targets may come and go.
    const Ref<SceneObject> target = FindToAimAt(name);
    if (!target) throw CommandError("there is no " + name);
    // On success the finger stays down, with the aim open.
    if (!Hands(driver).AimAt(target)) throw CommandError("could not bring the crosshair onto " + name);
}

void SelectWeapon(Driver& driver, const std::string& name) {
    const auto weapon = engine::ParseEnum<game::WeaponType>(name);
    if (!weapon) throw CommandError("expected Rocket or Sniper");
    // Select runs only once the avatar can fight; it succeeds without a tap if the weapon is
    // already in hand.
    if (!driver.RunUntil(Hands::CanFight, 30) || !Hands(driver).Select(*weapon))
        throw CommandError("could not change to " + name);
}

}  // namespace

void AddBotCommands(Driver& driver) {
    driver.AddAction("advance", [&](Arguments&) { Bot(driver).Advance(); });
    driver.AddCommand("autoplay", [&](Arguments&) {
        const Bot::Outcome outcome = Bot(driver).Autoplay();
        return ValueMap{{"result", outcome.won ? "won" : "lost"}, {"shots", outcome.shots}};
    });
    driver.AddAction(
        "aim", [&](Arguments& arguments) { Aim(driver, arguments.Rest("a kind of target or an object's name")); });
    driver.AddAction("weapon", [&](Arguments& arguments) { SelectWeapon(driver, arguments.Word("Rocket or Sniper")); });
    // A copy of the game's generator as it was seeded, so that the monkey's draws leave the game's alone.
    driver.AddAction("monkey", [&, random = Random::Stream()](Arguments& arguments) mutable {
        // Passed by reference to the handler's own stream, so a second "monkey" goes on with new
        // draws instead of repeating the first.
        RunMonkey(driver, random, arguments.Number("SECONDS"));
    });
}

}  // namespace drive
