/*
 * Plays the consent service: it asks through ConsentForm, keeps the answer in Preferences and
 * reports it in the forms that ConsentChoices makes. Answers are stored under a key for the
 * current region, and the status, strings and TCF data are built from that stored answer when
 * asked for. An answer from the form goes through Report, which stores it, raises the update
 * events, and only then lets the caller's closed action run. Start has to come first for mediation
 * events to be raised, since it sets m_mediates.
 */
#include "platform/standins/usercentrics/UsercentricsStandIn.h"

#include "engine/core/Dispatcher.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Preferences.h"
#include "platform/standins/StandIn.h"
#include "platform/standins/StandInsConfig.h"
#include "platform/standins/usercentrics/ConsentForm.h"

namespace platform {

namespace {

using Region = StandInsConfig::Region;

bool IsIn(Region region) {
    return StandInsConfig::Current().region == region;
}

// With the region California the key ends in ".California", so changing the region brings up a
// different answer or none.
std::string AnswerKey() {
    return "StandIn.usercentrics." + engine::EnumName(StandInsConfig::Current().region);
}

/// Nothing is granted until the player has answered.
ConsentChoices KeptChoices() {
    ConsentChoices choices;
    for (const std::string& name : engine::Split(Preferences::GetString(AnswerKey()), ",")) {
        // Names that are not a topic are skipped, so an empty or outdated entry grants nothing for
        // them.
        if (const auto topic = engine::ParseEnum<ConsentTopic>(name)) choices.granted.insert(*topic);
    }
    return choices;
}

// Writes the topics as a list such as "Advertising,Analytics". Refusing everything writes an empty
// list, and the key itself is what tells Status that the player has answered.
void Keep(const ConsentChoices& choices) {
    std::vector<std::string> names;
    for (const ConsentTopic topic : choices.granted) names.push_back(engine::EnumName(topic));
    Preferences::SetString(AnswerKey(), engine::Join(names, ","));
}

UsercentricsReadyStatus Status() {
    return {.shouldCollectConsent = !Preferences::HasKey(AnswerKey()),
            .consents = KeptChoices().Consents(),
            .bannerRequiredAtLocation = !IsIn(Region::Safe),
            .countryCode = IsIn(Region::EuropeEconomicArea) ? "DE" : "US",
            .regionCode = IsIn(Region::California) ? "CA" : ""};
}

std::optional<std::string> OnlyIn(Region region, std::string text) {
    return IsIn(region) ? std::optional(std::move(text)) : std::nullopt;
}

std::optional<std::string> TCString() {
    return OnlyIn(Region::EuropeEconomicArea, KeptChoices().TCString());
}

/// Only the rules of the European Economic Area speak of the IAB TCF.
UsercentricsTCFData TCFData() {
    return IsIn(Region::EuropeEconomicArea) ? KeptChoices().TCFData() : UsercentricsTCFData();
}

class UsercentricsStandIn final : public Usercentrics, private StandIn {
public:
    UsercentricsStandIn() : StandIn("usercentrics") {}

    void Start(const Settings& settings, std::function<void(const UsercentricsReadyStatus&)> ready,
               std::function<void(const std::string&)> failed) override {
        // Thrown before the call is recorded and without using `failed`; one of the two ids is
        // enough.
        if (settings.rulesetId.empty() && settings.settingsId.empty())
            throw VendorError("no settings id or ruleset id");
        Record("Start", {{"rulesetId", settings.rulesetId}, {"settingsId", settings.settingsId}});
        m_mediates = settings.options.consentMediation;
        Complete("Start", [ready, failed](const std::optional<VendorError>& error) {
            if (error) return failed(error->what());
            // Built when the start completes, so it reflects the region and stored answer of that
            // moment.
            ready(Status());
        });
    }

    // A region other than Safe and California falls to TCF.
    std::optional<Variant> ActiveVariant() override {
        if (IsIn(Region::Safe)) return Variant::Default;
        return IsIn(Region::California) ? Variant::CCPA : Variant::TCF;
    }

    void GetTCFData(std::function<void(const UsercentricsTCFData&)> done) override {
        // A failure has no error of its own: the caller gets empty data, the same as outside the
        // European Economic Area.
        Answer("GetTCFData", [done](bool succeeded) { done(succeeded ? TCFData() : UsercentricsTCFData()); });
    }

    std::optional<std::string> ACString() override {
        return OnlyIn(Region::EuropeEconomicArea, KeptChoices().ACString());
    }
    std::optional<std::string> USPString() override { return OnlyIn(Region::California, KeptChoices().USPString()); }

    void ShowFirstLayer(engine::Action closed) override {
        Record("ShowFirstLayer");
        if (!IsIn(Region::Safe)) return Open(ConsentForm::Layer::First, closed);
        // Stores a full grant without raising ConsentUpdated, so a later Status no longer asks for
        // consent in this region.
        Keep(ConsentChoices::All());
        // Posted to the dispatcher, as no form is there to call it later.
        engine::Dispatcher::Main().Post(std::move(closed));
    }

    void ShowSecondLayer(const UsercentricsBannerSettings& settings, engine::Action closed) override {
        Record("ShowSecondLayer", {{"showCloseButton", settings.showCloseButton}});
        Open(ConsentForm::Layer::Second, closed);
    }

private:
    void Open(ConsentForm::Layer layer, const engine::Action& closed) {
        ConsentForm::Open(layer, KeptChoices(), [this, closed](const std::optional<ConsentChoices>& choices) {
            // A form closed without an answer stores and raises nothing, but `closed` still runs.
            if (choices) Report(*choices);
            closed();
        });
    }

    void Report(const ConsentChoices& choices) {
        // Must come first: the three strings below are built from the stored choices, and would
        // otherwise describe the previous answer.
        Keep(choices);
        ConsentUpdated.RaiseGuarded(
            {choices.Consents(), "controller-" + DeviceInfo::Current().uniqueId, TCString(), ACString(), USPString()});
        if (m_mediates) ConsentMediation.RaiseGuarded(choices.Consents());
    }

    // Taken from the settings of the last Start; false until then.
    bool m_mediates = false;
};

}  // namespace

void InstallUsercentricsStandIn() {
    Port<Usercentrics>::Install(std::make_unique<UsercentricsStandIn>());
}

}  // namespace platform
