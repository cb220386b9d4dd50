#pragma once

#include "sdk/ads_applovin/ApplovinMediationService.h"

namespace ZandrelGames::OrvexModule::Services::Applovin {

// The ad objects have no configuration or logger of their own.

inline platform::Max& MaxSdk() {
    return platform::Port<platform::Max>::Get();
}

inline const ApplovinMediationServiceConfig& Settings() {
    return ApplovinMediationService::Instance().ServiceConfig();
}

inline ILog& Log() {
    return ApplovinMediationService::Instance().Logger();
}

/// A debug line that only some formats have: an empty `format` logs nothing.
template <class... Args>
void Trace(std::string_view format, const Args&... args) {
    if (!format.empty()) Log().DebugFormat(format, args...);
}

}  // namespace ZandrelGames::OrvexModule::Services::Applovin
