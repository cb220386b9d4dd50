/*
 * Runs the consent flow at startup and keeps its outcome in two places: the player's overall
 * answer in the preferences, and the service's detailed report in `StoredConsent`. Initialization
 * waits for the privacy policy, then starts the registered service, whose form is shown if consent
 * must be collected. With no service, a failed one, or no answer to go by, the default flow takes
 * over and may open the popup. Paths that settle an answer end in `FinishInitialization`, and
 * later changes come in through `ServiceOnConsentUpdated`.
 */
#include "sdk/services/consent/DataUsageConsentManager.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Json.h"
#include "platform/device/Preferences.h"
#include "sdk/services/Popups.h"
#include "sdk/services/consent/DataUsageConsentDebugger.h"
#include "sdk/services/consent/views/ConsentPromptViewBase.h"
#include "sdk/services/localization/Parlavo.h"
#include "sdk/services/privacy/PrivacyPolicy.h"

#include <algorithm>

namespace ZandrelGames::DataUsageConsent {

namespace {
// Answers from earlier launches are found under this key, so changing it would lose them.
constexpr std::string_view kUserConsentKey = "userConsent";
}

void DataUsageConsentManager::Inject() {
    Instance().InitializeDebugger();
    Instance().AutoInitialize();
}

void DataUsageConsentManager::ShowBasicConsentForm() {
    if (Service()) Service()->ShowBasicConsentForm();
}

void DataUsageConsentManager::ShowAdvancedConsentForm() {
    if (Service()) Service()->ShowAdvancedConsentForm();
}

// Subscribe after the service is registered: a handler added earlier sits on `m_neverRaised` and
// does not move over to the service's event.
Event<>& DataUsageConsentManager::BasicConsentFormClosed() {
    return Service() ? Service()->BasicConsentFormClosed : Instance().m_neverRaised;
}

Event<>& DataUsageConsentManager::AdvancedConsentFormClosed() {
    return Service() ? Service()->AdvancedConsentFormClosed : Instance().m_neverRaised;
}

// The answer is saved as its enum number (Unknown 0, Yes 1, No 2), so the enumerators must keep
// their order. A number that maps to none of them reads as Unknown.
UserResponse DataUsageConsentManager::StoredAnswer() {
    return engine::EnumFromNumber<UserResponse>(platform::Preferences::GetInt(kUserConsentKey))
        .value_or(UserResponse::Unknown);
}

void DataUsageConsentManager::SetUserConsent(UserResponse response) {
    platform::Preferences::SetInt(kUserConsentKey, static_cast<int>(response));
    Instance().Logger().InfoFormat("Setting user consent as {0}", response);
}

// Only a pointer is kept, so the service must outlive the manager's use of it. A second
// registration changes nothing, and the log line then names the first service.
void DataUsageConsentManager::Register(std::string_view name, IDataUsageConsentService& service) {
    if (!m_service) {
        m_service = &service;
        m_serviceName = name;
    }
    Logger().Debug("Registering Service: " + m_serviceName);
}

void DataUsageConsentManager::OnInitialize(ResultCallback) {
    if (const auto texts = Localization::Parlavo::Instance()) texts->Initialize();
    ContinueAfter(PrivacyPolicyPopup::PrivacyPolicy::Instance(), "DataUsageConsentManager", [this] {
        Logger().InfoFormat("User Response: {0}", StoredAnswer());
        InitializeService();
    });
}

void DataUsageConsentManager::InitializeService() {
    if (!m_service) {
        Logger().Warn("No service registered. Continuing with default consent flow...");
        return DefaultConsentFlow();
    }
    Logger().Debug("Initializing Service: " + m_serviceName);
    // Subscribed before the start because a service may raise `ConsentUpdated` while it
    // initializes, with the choices of an earlier launch.
    m_service->ConsentUpdated.Add(this, &DataUsageConsentManager::ServiceOnConsentUpdated);
    m_service->Initialize();
    m_service->WhenReady([this](InitializationResult result) { OnServiceReady(result); });
}

void DataUsageConsentManager::OnServiceReady(InitializationResult result) {
    if (result == InitializationResult::FailedToInitialize) {
        Logger().Warn("Service failed to initialize. Continuing with default consent flow...");
        m_serviceFailed = true;
        // The answer is brought in line with the stored choices first, because
        // `DefaultConsentFlow` finishes without a popup as soon as an answer is known.
        KeepStoredChoicesAnswer();
        ParseTcString();
        return DefaultConsentFlow();
    }

    // The location is saved here because updates raised before the service was ready have skipped
    // it.
    Stored().KeepLocation(*m_service);
    Logger().DebugFormat("Consent required from CMP: {0}", ShouldCollectConsentFromCmp());
    Logger().DebugFormat("Consent collected from CMP: {0}", IsConsentRequiredInThisLocationFromCmp());
    if (ShouldCollectConsentFromCmp()) {
        Logger().Debug("Consent required from CMP. Starting CMP Consent Flow...");
        CmpConsentFlow();
    } else if (!FinishIfAnswered()) {
        Logger().Debug("Consent not required from CMP and UserConsent is unknown. Starting Default Consent Flow...");
        DefaultConsentFlow();
    }
}

void DataUsageConsentManager::CmpConsentFlow() {
    Logger().Debug("CMP Consent Flow started");
    Logger().Debug("Showing Basic Consent Form...");
    // Taken before the form opens, since an update raised while it is open can already overwrite
    // the stored answer.
    m_answerBeforeForm = StoredAnswer();
    // The handler must be in place before the form is shown, or its closing could be missed.
    BasicConsentFormClosed().Add(this, &DataUsageConsentManager::OnBasicConsentFormClosed);
    ShowBasicConsentForm();
}

void DataUsageConsentManager::OnBasicConsentFormClosed() {
    // The form can be opened again later, and closing it then must not finish initialization a
    // second time.
    BasicConsentFormClosed().Remove(this, &DataUsageConsentManager::OnBasicConsentFormClosed);
    Logger().Debug("Basic Consent Form Closed");
    // Whatever was answered before, what the player chose in the form is what holds from now on.
    KeepServiceAnswer();
    if (m_answerBeforeForm != UserResponse::Unknown) {
        Logger().DebugFormat("Before CMP, UserConsent is already given: {0}. Finishing initialization...",
                             m_answerBeforeForm);
    } else {
        Logger().Debug(IsATTRequired ? "Requesting ATT..." : "ATT is not required. Finishing initialization...");
    }
    FinishInitialization();
}

// The area is looked up only when no service can tell it. A stored Yes or No then ends the flow,
// and only an Unknown answer leads to the popup.
void DataUsageConsentManager::DefaultConsentFlow() {
    Logger().Debug("Default Consent Flow started");
    if (!m_service || !m_service->CurrentArea()) {
        Logger().Debug("Current Area is not determined yet. Fetching GDPR status...");
        m_areaLookup.FetchGeoLocation();
    }
    if (FinishIfAnswered()) return;
    if (IsATTRequired) Logger().Debug("Requesting ATT...");
    Logger().Debug(IsATTRequired ? "Pre ATT Popup was not enabled. Opening Default Popup..."
                                 : "ATT is not required. Opening Default Popup...");
    OpenDefaultPopup([this] { FinishInitialization(); });
}

void DataUsageConsentManager::OpenDefaultPopup(Action onDismissed) {
    Logger().Debug("Opening Default Popup...");
    engine::Dispatcher::Main().Post([this, onDismissed = std::move(onDismissed)] {
        const Ref<ConsentPromptViewBase> prompt = OpenPopup<ConsentPromptViewBase>(Config().DefaultPopupTemplate);
        // Without a prompt no dismissal would ever come, so initialization fails here instead of
        // waiting for one.
        if (!prompt) return Fail(FailureReason::InvalidConfig);
        prompt->Initialize();
        prompt->OnPromptDismissed = [this, prompt, onDismissed] {
            Logger().Info("Dismissed at prompt instantiated at OpenDefaultPopup");
            onDismissed();
            // Destroyed last, because this handler belongs to the prompt and its captures are in
            // use until here.
            engine::Destroy(prompt->Object());
        };
    });
}

// A stored No counts as an answer just as Yes does.
bool DataUsageConsentManager::FinishIfAnswered() {
    if (StoredAnswer() == UserResponse::Unknown) return false;
    Logger().DebugFormat("UserConsent is already given: {0}. Finishing initialization...", StoredAnswer());
    FinishInitialization();
    return true;
}

// The result reflects the area lookup, not the answer: a failed lookup reports
// `FailedToInitialize` even when the player has answered.
void DataUsageConsentManager::FinishInitialization() {
    SetState(GeoLocationFetchingFailed() ? InitializationResult::FailedToInitialize
                                         : InitializationResult::Initialized);
}

// The order matters. The choices are stored first because `ParseTcString` reads the string back
// from the store, and listeners are told last so that they find the answer, the map and the parsed
// ids up to date.
void DataUsageConsentManager::ServiceOnConsentUpdated() {
    if (m_service->Ready()) Stored().KeepLocation(*m_service);
    Stored().KeepChoices(m_service->ConsentMap(), m_service->TCString());
    KeepServiceAnswer();
    ParseTcString();
    Logger().Info("Consent updated. TCString: " + TcString());
    m_consentUpdated.RaiseGuarded();
}

void DataUsageConsentManager::ParseTcString() {
    if (TcString().empty()) return Logger().Error("TCString is null or empty");
    try {
        m_tcfMap = TcfConsent::Parse(TcString());
        Logger().Info(engine::ToIndentedJson(m_tcfMap->ToValue()));
    } catch (const std::invalid_argument& error) {
        // Ids from an earlier string must not stand in for one that cannot be read.
        m_tcfMap.reset();
        Logger().Error("TCString could not be parsed", error);
    }
}

// Where consent is required, {a: true, b: false} gives No, {a: true, b: true} gives Yes and an
// empty map gives none. Where it is not, the result is Yes whatever the map holds.
std::optional<UserResponse> DataUsageConsentManager::AnswerOf(bool consentRequired,
                                                              const ConsentsByTemplate& consents) {
    if (!consentRequired) return UserResponse::Yes;
    // `all_of` is true for an empty range, so without this line a player who chose nothing would
    // count as granting everything.
    if (consents.empty()) return std::nullopt;
    const bool grantsAll = std::ranges::all_of(consents, [](const auto& consent) { return consent.second; });
    return grantsAll ? UserResponse::Yes : UserResponse::No;
}

// Runs on each update and when the first form closes. With Unknown stored, consent required and an
// empty map, it saves No; with Yes stored, the same input leaves Yes.
void DataUsageConsentManager::KeepServiceAnswer() {
    // A form closed with nothing chosen allows nothing that was not allowed before.
    const UserResponse kept = StoredAnswer() == UserResponse::Unknown ? UserResponse::No : StoredAnswer();
    const UserResponse answer =
        AnswerOf(m_service->IsConsentRequiredInThisLocation(), m_service->ConsentMap()).value_or(kept);
    if (answer != StoredAnswer()) SetUserConsent(answer);
}

void DataUsageConsentManager::KeepStoredChoicesAnswer() {
    // An answer kept by an earlier build may not be what the stored choices say; without the service they hold.
    if (!AnswersFromStore()) return;
    const std::optional<UserResponse> answer = AnswerOf(Stored().IsConsentRequired(), ConsentMap());
    // With no stored choices there is nothing to conclude, and the answer stays as it is.
    if (answer && *answer != StoredAnswer()) SetUserConsent(*answer);
}

// The store is opened on first use and then kept, so the static queries can come before
// initialization.
StoredConsent& DataUsageConsentManager::Stored() {
    return m_stored ? *m_stored : m_stored.emplace();
}

}  // namespace ZandrelGames::DataUsageConsent
