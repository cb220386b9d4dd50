/*
 * Holds the vendor's settings as an asset and ties each member to its serialized name. Two of
 * those names differ from their members, so a member can be renamed freely while the string must
 * stay for existing assets to load.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "platform/ports/usercentrics/Usercentrics.h"

namespace ZandrelGames::DataUsageConsent::Services::Usercentrics {

class UsercentricsDataUsageConsentServiceConfig : public engine::DataAsset {
public:
    std::string SettingsID;
    std::string RulesetID;
    platform::UsercentricsOptions Options;

    static void Describe(engine::Fields<UsercentricsDataUsageConsentServiceConfig>& fields) {
        fields.Add("_settingsIdAndroid", &UsercentricsDataUsageConsentServiceConfig::SettingsID);
        fields.Add("_rulesetIdAndroid", &UsercentricsDataUsageConsentServiceConfig::RulesetID);
        fields.Add("Options", &UsercentricsDataUsageConsentServiceConfig::Options);
    }
};

}  // namespace ZandrelGames::DataUsageConsent::Services::Usercentrics
