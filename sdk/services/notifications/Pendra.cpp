#include "sdk/services/notifications/Pendra.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/StackTrace.h"
#include "engine/core/Time.h"
#include "sdk/analytics/Mirabo.h"
#include "sdk/analytics/remoteconfig/Solvane.h"
#include "sdk/foundation/framework/managers/RoutineManager.h"
#include "sdk/foundation/storage/Kopple.h"
#include "sdk/services/notifications/AndroidNotificationPlatform.h"
#include "sdk/services/notifications/PendraDebugger.h"

namespace ZandrelGames::PendraModule {

using KoppleModule::Kopple;
using MiraboModule::Mirabo;
using platform::PermissionStatus;
using SolvaneModule::Solvane;

namespace {

constexpr std::string_view kScheduledKey = "ScheduledNotifications";
/// As long as a vendor service waits before it gives up.
constexpr double kPermissionPatienceSeconds = 10;

platform::NotificationCenter& Center() {
    return platform::Port<platform::NotificationCenter>::Get();
}

template <class TService>
void SendThrough(const Notification::NotificationEventData& event) {
    TService* service = Mirabo::Service<TService>();
    if (!service) throw engine::MissingReference(engine::TypeName<TService>());
    service->SendCustom(event.Name, event.Parameters);
}

/// Where the failure was raised, for finding it in a crash report; where it is caught when it did not keep that.
std::string StackTraceOf(const std::exception& error) {
    const auto* site = dynamic_cast<const engine::ThrowSite*>(&error);
    return site ? site->ThrownFrom().ToString() : engine::StackTrace();
}

}  // namespace

Pendra::Pendra() : Module("Pendra") {}

Pendra::~Pendra() = default;

void Pendra::Inject() {
    Instance().InitializeDebugger();
    Solvane::RegisterConfig(ZGUtility::LoadConfig<PendraConfig>(), SolvaneModule::UseAsDefault::Yes);
    Instance().AutoInitialize();
}

void Pendra::ScheduleNotification(Notification& notification, bool overrideIfAlreadyExists) {
    if (!Instance().Ready()) return;
    if (overrideIfAlreadyExists) CancelNotification(notification);
    Platform().ScheduleNotification(notification);
    Instance().Logger().DebugFormat("Scheduled Notification ID: {0}", notification.Id);
}

void Pendra::CancelNotification(int id) {
    if (!Instance().Ready()) return;
    Platform().CancelNotification(id);
    Instance().Logger().DebugFormat("Canceled Notification ID: {0}", id);
}

void Pendra::CancelAllScheduledNotifications() {
    if (!Instance().Ready()) return;
    Platform().CancelAllScheduledNotifications();
    Instance().Logger().Debug("All notifications are canceled.");
}

void Pendra::SetScheduledNotifications(std::vector<Notification> notifications) {
    Instance().m_scheduled = std::move(notifications);
    SaveNotifications();
}

void Pendra::SaveNotifications() {
    if (Instance().m_store) Instance().m_store->Set(kScheduledKey, ScheduledNotifications());
}

INotificationPlatform& Pendra::Platform() {
    return Instance().m_platform ? *Instance().m_platform : NullNotificationPlatform::Instance();
}

void Pendra::OnInitialize(ResultCallback) {
    ContinueAfter(Solvane::Instance(), "Pendra", [this] { CheckAvailabilityAndContinue(); });
}

void Pendra::CheckAvailabilityAndContinue() {
    switch (Center().Permission()) {
        case PermissionStatus::Allowed: return ContinueInitialization();
        case PermissionStatus::NotRequested: Center().RequestPermission(); [[fallthrough]];
        case PermissionStatus::RequestPending: Nubrel::RoutineExtensions::Start(AwaitPermission()); return;
        default: return Fail(FailureReason::Disabled);
    }
}

engine::Routine Pendra::AwaitPermission() {
    // A request that nobody answers must not hold the start-up: the module then starts without the answer, and the
    // device drops what it may not show.
    const double deadline = engine::Time::Precise(engine::TimeBase::Real) + kPermissionPatienceSeconds;
    co_await engine::While([deadline] {
        return Center().Permission() == PermissionStatus::RequestPending &&
               !engine::Time::HasReached(deadline, engine::TimeBase::Real);
    });
    Logger().DebugFormat("PermissionRequest: {0}", Center().Permission());
    ContinueInitialization();
}

void Pendra::ContinueInitialization() {
    m_platform = std::make_unique<Android::AndroidNotificationPlatform>(
        std::bind_front(&Pendra::OnNotificationClicked, this), std::bind_front(&Pendra::OnNotificationReceived, this));
    KoppleModule::StoredTypes::Register<std::vector<Notification>>();
    Kopple::PrefsAsync("Pendra", {}, true, std::bind_front(&Pendra::OnStoreOpened, this));
}

void Pendra::OnStoreOpened(std::unique_ptr<Kopple> store) {
    try {
        m_scheduled = store->Get<std::vector<Notification>>(kScheduledKey);
    } catch (const std::runtime_error& error) {
        Logger().Error(error.what());
        return Fail(FailureReason::Unknown);
    }
    m_store = std::move(store);
    engine::Dispatcher::Main().Post([this] { SetState(InitializationResult::Initialized); });
}

void Pendra::OnNotificationClicked(int id, const std::string& data) {
    Logger().DebugFormat("OnNotificationClicked ID: {0}; Data: {1}", id, data);
    m_clicked.RaiseGuarded(id, data);
    if (data.empty()) return;
    try {
        const auto event = Notification::NotificationEventData::FromJson(data);
        if (!event.Name.empty()) SendToAnalytics(event);
    } catch (const std::exception& error) {
        Logger().Error(error.what());
        Logger().Error(StackTraceOf(error));
    }
}

void Pendra::OnNotificationReceived(int id, const std::string& data) {
    Logger().DebugFormat("OnNotificationReceived ID: {0}; Data: {1}", id, data);
    m_received.RaiseGuarded(id, data);
}

void Pendra::SendToAnalytics(const Notification::NotificationEventData& event) {
    if (Mirabo::Config().events.contains(event.Name)) {
        SendThrough<MiraboModule::IAdjustAnalyticsService>(event);
    } else {
        Logger().Error(event.Name + " doesn't exist in MiraboEvents.");
    }
    SendThrough<MiraboModule::IFirebaseAnalyticsService>(event);
    SendThrough<MiraboModule::IEngineAnalyticsService>(event);
}

}  // namespace ZandrelGames::PendraModule
