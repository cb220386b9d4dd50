#include "sdk/services/localization/LocalizationUtility.h"

#include "platform/device/DataFolder.h"

namespace ZandrelGames::Localization {

std::filesystem::path LocalizationUtility::PersistentLanguagesFolder() {
    return platform::DataFolder::Path() / "Languages";
}

}  // namespace ZandrelGames::Localization
