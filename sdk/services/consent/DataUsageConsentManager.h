#pragma once

#include "sdk/foundation/Foundation.h"
#include "sdk/services/consent/AreaLookup.h"
#include "sdk/services/consent/DataUsageConsentConfig.h"
#include "sdk/services/consent/IDataUsageConsentService.h"
#include "sdk/services/consent/StoredConsent.h"
#include "sdk/services/consent/TcfConsent.h"

#include <optional>
#include <string>
#include <vector>

namespace ZandrelGames::DataUsageConsent {

class DataUsageConsentDebugger;

/// Settles what the player agrees to, through a consent-management service or else its own popup, and then answers
/// every question about it. Whoever handles the player's data waits for its first result and follows `ConsentUpdated`.
class DataUsageConsentManager final
    : public Module<DataUsageConsentManager, DataUsageConsentConfig, DataUsageConsentDebugger> {
public:
    /// Whether the system's tracking permission must be asked for first. Android has none, so asking ends at once.
    bool IsATTRequired = false;

    DataUsageConsentManager() : Module("DataUsageConsentManager") {}

    /// The load-time hook, after the first scene.
    static void Inject();

    /// The first registration wins.
    template <class TService>
    static void RegisterService(TService& service) {
        Instance().Register(engine::TypeName<TService>(), service);
    }
    /// Null when there is none.
    static IDataUsageConsentService* Service() { return Instance().m_service; }
    static const std::string& ServiceName() { return Instance().m_serviceName; }

    static Event<>& ConsentUpdated() { return Instance().m_consentUpdated; }
    // These are the service's. Without one, nothing is shown and the events are never raised.
    static void ShowBasicConsentForm();
    static void ShowAdvancedConsentForm();
    static Event<>& BasicConsentFormClosed();
    static Event<>& AdvancedConsentFormClosed();

    // The queries answer from the service, or from what it last reported when it has failed to start. They say `Yes`
    // wherever consent is not required, and when there is no service.
    static UserResponse GetConsent(std::string_view templateId);
    /// `Yes` when the IAB TCF vendor has consent or a legitimate interest for each of one or more purposes.
    static UserResponse GetConsent(int vendorId, const std::vector<int>& purposeIds);
    static Area CurrentArea();
    static bool GeoLocationFetchingFailed() { return Instance().m_areaLookup.GeoLocationFetchingFailed(); }

    static bool IsConsentRequiredInThisLocationFromCmp();
    static bool ShouldCollectConsentFromCmp();
    /// Empty without a service.
    static std::string CountryCode();
    static std::string RegionCode();

    /// The player's own answer, kept across launches: `Yes` only where every use of their data is allowed. A vendor
    /// with a template of its own asks `GetConsent`, which also follows a change made in the service's forms.
    [[deprecated("Use GetConsent method instead. This will be removed in future versions.")]] static UserResponse
    UserConsent() {
        return StoredAnswer();
    }
    static void SetUserConsent(UserResponse response);

    static ConsentsByTemplate ConsentMap() { return Instance().Stored().ConsentMap(); }
    static std::string TcString() { return Instance().Stored().TcString(); }
    /// None until a consent string has been parsed, and after a malformed one.
    static const std::optional<TcfConsent>& TcfMap() { return Instance().m_tcfMap; }
    static UserAdTrackingState UserAdTracking() { return UserAdTrackingState::Unknown; }
    static bool PreATTPopupEnabled() { return false; }

private:
    void Register(std::string_view name, IDataUsageConsentService& service);

    void OnInitialize(ResultCallback setResult) override;
    void InitializeService();
    void OnServiceReady(InitializationResult result);
    void CmpConsentFlow();
    void OnBasicConsentFormClosed();
    void DefaultConsentFlow();
    void OpenDefaultPopup(Action onDismissed);
    /// Finishes, and returns true, when the player has answered before.
    bool FinishIfAnswered();
    void FinishInitialization();

    static UserResponse StoredAnswer();
    /// What choices come to: Yes where no consent is required or all is granted, none while there are none.
    static std::optional<UserResponse> AnswerOf(bool consentRequired, const ConsentsByTemplate& consents);
    void KeepServiceAnswer();
    void KeepStoredChoicesAnswer();

    void ServiceOnConsentUpdated();
    void ParseTcString();
    StoredConsent& Stored();
    bool AnswersFromStore();
    bool IsConsentRequired();
    bool Allows(int vendorId, int purposeId) const;

    IDataUsageConsentService* m_service = nullptr;
    std::string m_serviceName;
    bool m_serviceFailed = false;
    UserResponse m_answerBeforeForm = UserResponse::Unknown;
    std::optional<StoredConsent> m_stored;
    std::optional<TcfConsent> m_tcfMap;
    AreaLookup m_areaLookup{Logger()};
    Event<> m_consentUpdated;
    Event<> m_neverRaised;
};

}  // namespace ZandrelGames::DataUsageConsent
