#pragma once

#include "engine/core/Event.h"
#include "sdk/foundation/framework/lifecycle/InitializationResult.h"
#include "sdk/services/consent/ConsentTypes.h"

#include <optional>
#include <string>

namespace ZandrelGames::DataUsageConsent {

/// A consent-management platform: it knows where the player is, shows the forms and keeps the choices.
class IDataUsageConsentService : public virtual Nubrel::IService {
public:
    engine::Event<> BasicConsentFormClosed;
    engine::Event<> AdvancedConsentFormClosed;
    /// Raised after `ConsentMap` and the strings have changed.
    engine::Event<> ConsentUpdated;

    virtual bool IsConsentRequiredInThisLocation() const = 0;
    virtual bool ShouldCollectConsent() const = 0;
    /// None while it is unknown.
    virtual std::optional<Area> CurrentArea() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual std::string RegionCode() const = 0;

    virtual ConsentsByTemplate ConsentMap() const = 0;
    /// The IAB TCF consent string.
    virtual std::string TCString() const = 0;
    /// The Additional Consent string.
    virtual std::string ACString() const = 0;

    virtual void ShowBasicConsentForm() = 0;
    virtual void ShowAdvancedConsentForm() = 0;
    virtual void LogTCFData() = 0;
    virtual void LogACData() = 0;
};

}  // namespace ZandrelGames::DataUsageConsent
