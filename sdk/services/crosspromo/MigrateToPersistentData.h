#pragma once

namespace ZandrelGames::CrestelModule::Migrations {

/// Earlier versions stored only the map of images, where there is now a `ModuleData`.
class MigrateToPersistentData {
public:
    static bool Done();
    static void SetDone(bool done);
    static void Migrate();
};

inline void Apply() {
    MigrateToPersistentData::Migrate();
}

}  // namespace ZandrelGames::CrestelModule::Migrations
