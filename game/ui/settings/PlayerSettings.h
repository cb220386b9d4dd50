#pragma once

namespace Models {

/// What the settings popups switch. Setting one stores and applies it.
class PlayerSettings {
public:
    static bool Sounds();
    static void SetSounds(bool on);
    static bool Musics();
    static void SetMusics(bool on);
    static bool Vibrations();
    static void SetVibrations(bool on);
};

}  // namespace Models
