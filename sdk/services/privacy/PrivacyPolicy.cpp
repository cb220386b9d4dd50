#include "sdk/services/privacy/PrivacyPolicy.h"

#include "engine/core/Screen.h"
#include "platform/device/UrlOpener.h"
#include "sdk/foundation/framework/managers/RoutineManager.h"
#include "sdk/foundation/framework/managers/TimeoutManager.h"
#include "sdk/services/Popups.h"
#include "sdk/services/WebRequest.h"
#include "sdk/services/privacy/PrivacyPolicyDebugger.h"
#include "sdk/services/privacy/PrivacyPolicyView.h"

namespace ZandrelGames::PrivacyPolicyPopup {

using Nubrel::TimeoutManager;

namespace {

constexpr std::string_view kTimeoutContext = "PrivacyPolicy";

/// The fetching of one document, which starts with it.
class DocumentFetch {
public:
    DocumentFetch(std::string_view name, const MarkdownUrl& source, DocumentText& text)
        : m_name(name), m_text(text.markdown), m_request(FetchRequestFromUrl(source.url)) {}

    bool IsDone() const { return !m_request || m_request->IsDone(); }

    void KeepAnswer(ILog& log) const {
        if (!m_request && m_text.empty()) return log.ErrorFormat("{0} URL is invalid", m_name);
        if (!m_request) return log.WarnFormat("{0} URL is invalid, using default text", m_name);
        const platform::HttpResponse& answer = m_request->Response();
        if (!answer.Succeeded() || engine::Trim(answer.body).empty())
            return log.ErrorFormat("{0} couldn't be fetched", m_name);
        m_text = answer.body;
    }

private:
    std::string_view m_name;
    std::string& m_text;
    std::shared_ptr<WebRequest> m_request;
};

void WarnIfEmpty(DocumentText& text, std::string_view name, std::string_view initials) {
    if (!text.markdown.empty()) return;
    text.markdown = Format("WARNING: YOU ARE IN OFFLINE MODE AND\nNO {0} TEXT FOUND IN CONFIG\nPLEASE ENTER {1} TEXT",
                           name, initials);
}

const Template& PopupForScreen() {
    const bool isWide = engine::Screen::Height() < engine::Screen::Width();
    return isWide ? PrivacyPolicy::Config().wideScreenTemplate : PrivacyPolicy::Config().portraitTemplate;
}

}  // namespace

void PrivacyPolicy::Inject() {
    Instance().InitializeDebugger();
    Instance().AutoInitialize();
}

void PrivacyPolicy::CloseActivePopup() {
    if (Instance().m_activeView) Instance().m_activeView->Close();
}

void PrivacyPolicy::Display(const std::string& url, const std::string& title, const std::string& text) {
    if (Config().Mode == RedirectMode::OpenWebpage) {
        platform::UrlOpener::Open(url);
    } else if (const Ref<PrivacyPolicyView> view = OpenPopup<PrivacyPolicyView>(PopupForScreen())) {
        view->SetTitle(title);
        view->SetText(text);
        Instance().m_activeView = view;
    } else {
        Instance().Logger().Error("There is no popup template to show the " + title + " in");
    }
}

void PrivacyPolicy::OnInitialize(ResultCallback) {
    if (Config().Mode == RedirectMode::OpenWebpage) return UseOfflineMode();
    if (!PopupForScreen()) return Fail(FailureReason::InvalidConfig);
    TimeoutManager::CreateContext(kTimeoutContext, Config().fetchRequestTimeout);
    m_fetch = Nubrel::RoutineExtensions::Start(FetchText());
}

void PrivacyPolicy::UseOfflineMode() {
    Logger().Info("Using Offline mode");
    WarnIfEmpty(Config().privacyPolicyText, "PRIVACY POLICY", "PP");
    WarnIfEmpty(Config().termsAndConditionsText, "TERMS AND CONDITIONS", "TC");
    SetState(InitializationResult::Initialized);
}

engine::Routine PrivacyPolicy::FetchText() {
    TimeoutManager::StartListeningForTimeout(kTimeoutContext, this, [this] { OnTimeout(); });
    const DocumentFetch policy("Privacy Policy", Config().privacyPolicyTextFetchURL, Config().privacyPolicyText);
    const DocumentFetch terms("Terms and conditions", Config().termsAndConditionsTextFetchURL,
                              Config().termsAndConditionsText);

    co_await engine::Until([&policy] { return policy.IsDone(); });
    policy.KeepAnswer(Logger());
    co_await engine::Until([&terms] { return terms.IsDone(); });
    terms.KeepAnswer(Logger());

    TimeoutManager::StopListeningForTimeout(kTimeoutContext, this);
    SetState(InitializationResult::Initialized);
}

void PrivacyPolicy::OnTimeout() {
    m_fetch.Stop();
    Fail(FailureReason::Timeout);
}

}  // namespace ZandrelGames::PrivacyPolicyPopup
