#pragma once

#include "engine/assets/Describe.h"

#include <string>

namespace platform {

/// What the desktop build says of the Android device that it presents itself as: the asset "Config/Device".
struct DeviceInfo {
    int apiLevel = 0;
    std::string model;
    std::string operatingSystem;
    /// The system language's English name and its code.
    std::string language;
    std::string languageCode;
    /// The English name of the country that it is set to.
    std::string region;
    std::string advertisingId;
    std::string uniqueId;
    float dpi = 0;
    bool hasVibrator = false;
    bool hasAmplitudeControl = false;

    static void Describe(engine::Fields<DeviceInfo>& fields);
    static const DeviceInfo& Current();
};

/// What the application says of itself: the asset "Config/Application".
struct ApplicationInfo {
    std::string identifier;
    std::string productName;
    std::string companyName;
    std::string version;
    /// The deep link that opened it, if any.
    std::string launchUrl;

    static void Describe(engine::Fields<ApplicationInfo>& fields);
    static const ApplicationInfo& Current();
};

}  // namespace platform
