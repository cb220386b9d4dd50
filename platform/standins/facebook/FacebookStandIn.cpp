#include "engine/assets/Assets.h"
#include "platform/ports/facebook/Facebook.h"
#include "platform/standins/AnalyticsStandIns.h"
#include "platform/standins/StandIn.h"

namespace platform {

namespace {

/// The asset "Config/FacebookSettings", where the SDK keeps the application's settings.
struct FacebookSettings {
    std::string appId;

    static void Describe(engine::Fields<FacebookSettings>& fields) { fields.Add("appId", &FacebookSettings::appId); }
};

class FacebookStandIn final : public Facebook, private StandIn {
public:
    FacebookStandIn() : StandIn("facebook") {}

    bool IsInitialized() const override { return *m_initialized; }
    std::string AppId() const override {
        return engine::Assets::LoadForRun<FacebookSettings>("Config/FacebookSettings").appId;
    }

    void Init(std::function<void()> done, std::function<void(bool)> /*onHideGame*/) override {
        Record("Init");
        Answer("Init", [initialized = m_initialized, done = std::move(done)](bool succeeded) {
            *initialized = succeeded;
            if (done) done();
        });
    }

    void ActivateApp() override {
        if (*m_initialized) Record("ActivateApp");
    }

private:
    // Shared with answers still on their way, which may outlive a stand-in that a new launch replaced.
    std::shared_ptr<bool> m_initialized = std::make_shared<bool>(false);
};

}  // namespace

void InstallFacebookStandIn() {
    Port<Facebook>::Install(std::make_unique<FacebookStandIn>());
}

}  // namespace platform
