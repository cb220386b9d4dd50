#pragma once

#include "platform/ports/usercentrics/Usercentrics.h"

#include <set>

namespace platform {

/// What the stand-in's forms ask about.
enum class ConsentTopic { Advertising, Analytics, Attribution, CrashReports };

/// A player's answer, in each of the shapes that the vendor reports it in.
struct ConsentChoices {
    std::set<ConsentTopic> granted;

    static ConsentChoices All();

    std::vector<UsercentricsConsent> Consents() const;
    /// The core segment of an IAB TCF version 2 string.
    std::string TCString() const;
    /// The purposes, special features and vendor that the string speaks of, with the string.
    UsercentricsTCFData TCFData() const;
    std::string ACString() const;
    std::string USPString() const;
};

}  // namespace platform
