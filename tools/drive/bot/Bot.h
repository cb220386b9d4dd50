#pragma once

#include "tools/drive/bot/Hands.h"

namespace drive {

/// Plays the game as a careful player would. Its operations throw `CommandError` when they get nowhere.
class Bot {
public:
    struct Outcome {
        bool won = false;
        int shots = 0;
    };

    explicit Bot(Driver& driver) : m_driver(driver), m_hands(driver) {}

    /// Presses on through whatever is open, declining every offer, until the avatar is in cover with gun control.
    void Advance();
    /// Plays the level until the victory or the defeat screen is open.
    Outcome Autoplay();

private:
    bool PressOn();
    bool TakeShot();
    bool AwaitEndScreen();

    Driver& m_driver;
    Hands m_hands;
    int m_attempts = 0;
};

}  // namespace drive
