// The preferences file, as a launch finds it in the data folder: whatever it holds, the game launches with some
// preferences, and what it then saves reads back the same and is saved again the same.
#include "engine/core/Files.h"
#include "platform/device/Preferences.h"
#include "tools/fuzz/Fuzz.h"

using platform::Preferences;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = fuzz::FreshDataFolder();
    engine::ReplaceFile(folder / "preferences.json", fuzz::Text(data, size));
    engine::ReplaceFile(folder / "preferences.json.good", fuzz::Text(data, size));
    Preferences::SetInt("coins", 7);
    Preferences::Save();
    const std::string saved = fuzz::Read(folder / "preferences.json");

    fuzz::Relaunch();
    if (Preferences::GetInt("coins") != 7) __builtin_trap();
    Preferences::SetInt("coins", 8);
    Preferences::SetInt("coins", 7);
    Preferences::Save();
    if (fuzz::Read(folder / "preferences.json") != saved) __builtin_trap();
    return 0;
}

/// A file as the game writes it.
std::vector<std::string> fuzz::Seeds() {
    const std::filesystem::path& folder = FreshDataFolder();
    Preferences::SetInt("level", 12);
    Preferences::SetInt("LastPlayedLevel", 11);
    Preferences::SetInt("DidArcherTutorial", 1);
    Preferences::SetFloat("MusicVolume", 0.75f);
    Preferences::SetString("PrefActiveLanguage", "de");
    Preferences::SetString("persistentData", R"({"images": {"m_keys": [], "m_values": []}})");
    Preferences::Save();
    return {Read(folder / "preferences.json")};
}
