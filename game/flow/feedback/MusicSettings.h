#pragma once

#include "engine/Engine.h"

namespace game {

/// Plays its object's audio source from the start, outside the sound gate.
class MusicSettings : public engine::Component {
public:
    static void Describe(engine::Fields<MusicSettings>& fields);

    void PlayMusic();
    void StopMusic();

protected:
    void Start() override { PlayMusic(); }
};

}  // namespace game
