#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>

namespace platform {

/// Integers, floats and strings by key, in "preferences.json" of the data folder. A key that holds another kind reads
/// as the fallback. Changes reach the disk within a second, on pause and quit, and on `Save`.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// None when the key is absent.
    static engine::Value Get(std::string_view key);
    static bool HasKey(std::string_view key) { return !Get(key).IsNone(); }

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    /// Throws `ValueError` for a kind that is not kept.
    static void Set(std::string_view key, const engine::Value& value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the changes now. A failure is logged, and they are tried again later.
    static void Save();
};

}  // namespace platform
