#pragma once

namespace engine {

/// While one exists, presses of the back key reach nobody.
class BackKeyShield {
public:
    BackKeyShield();
    BackKeyShield(const BackKeyShield&) = delete;
    BackKeyShield& operator=(const BackKeyShield&) = delete;
    ~BackKeyShield();
};

}  // namespace engine
