/*
 * Drives the consent module's area lookup over HTTP against a loopback server, and checks the area
 * it settles on, whether the fetch counts as failed and how many requests went out. A config
 * override points both lookup methods at that server, which tells them apart by path. The reply
 * has to be served before the module starts, because the start sends the request; the tests then
 * run frames until no call is pending.
 */
#include "platform/device/Http.h"
#include "tests/support/ConsentTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace ZandrelGames::DataUsageConsent;
using Consent = DataUsageConsentManager;
using ZandrelGames::InitializationResult;

constexpr std::string_view kGooglePath = "/getconfig/pubvendors";
constexpr std::string_view kServicesPath = "/api/v1/user-lookup";

/// The default flow's lookup, against a server on this machine. The player has answered before, so the module reports
/// as soon as the lookup has started, and the test then follows the lookup alone.
class AreaLookupTest : public tests::ConsentTest {
protected:
    AreaLookupTest() { UseMethod("Google"); }

    void UseMethod(std::string_view method) {
        Override("Config/DataUsageConsentConfig",
                 engine::ToJson(engine::ValueMap{{"GeoLocationDetectionMethod", std::string(method)},
                                                 {"GoogleHost", m_server.Url()},
                                                 {"EngineServicesHost", m_server.Url()}}));
    }

    // The Yes must be stored before the start. Without an answer the popup would open and hold the
    // state at Initializing, as in AsksNothingWhenTheServiceKnowsTheArea.
    std::optional<InitializationResult> StartReturningPlayer() {
        Consent::SetUserConsent(UserResponse::Yes);
        return Start(Consent::Instance());
    }

    /// Starts the lookup and runs until its answer has been read.
    void LookUp() {
        StartReturningPlayer();
        ASSERT_TRUE(RunUntil([] { return platform::Http::PendingCount() == 0; }));
        // Two more frames give the module time to read the answer once the call has left the
        // pending count.
        RunFrames(2);
    }

    tests::LoopbackServer m_server;
};

TEST_F(AreaLookupTest, ReadsEachEndpointsAnswer) {
    // Safe is also the area after a failure, so the flag is what tells the two apart: a plain
    // false from Google gives Safe without failure, an HTML page gives Safe with it. A readable
    // body under status 500 still counts as failed.
    const struct {
        const char* method;
        tests::LoopbackServer::Reply reply;
        Area area;
        bool failed;
    } cases[] = {
        {"Google", {R"({"is_request_in_eea_or_unknown": true})"}, Area::EuropeEconomicArea, false},
        {"Google", {R"({"is_request_in_eea_or_unknown": false})"}, Area::Safe, false},
        {"EngineServices", {R"({"identifier": "gdpr", "country": "DE"})"}, Area::EuropeEconomicArea, false},
        {"EngineServices", {R"({"identifier": "CCPA"})"}, Area::California, false},
        {"EngineServices", {R"({"identifier": ""})"}, Area::Safe, false},
        {"EngineServices", {R"({"country": "DE"})"}, Area::Safe, true},
        {"Google", {"<html>blocked</html>"}, Area::Safe, true},
        {"Google", {R"([true])"}, Area::Safe, true},
        {"Google", {R"({"is_request_in_eea_or_unknown": true})", 500}, Area::Safe, true},
    };
    for (const auto& [method, reply, area, failed] : cases) {
        UseMethod(method);
        Relaunch();
        // The comparison goes through string_view because method is a const char*, and == on two
        // of those would compare addresses.
        m_server.Serve(std::string(method == std::string_view("Google") ? kGooglePath : kServicesPath), reply);
        LookUp();
        EXPECT_EQ(Consent::CurrentArea(), area) << method << " " << reply.body << " " << reply.status;
        EXPECT_EQ(Consent::GeoLocationFetchingFailed(), failed) << method << " " << reply.body << " " << reply.status;
    }
    EXPECT_EQ(m_server.Requests().size(), std::size(cases)) << "one request each";
    EXPECT_EQ(m_server.Requests().at(0).target, kGooglePath) << "with no query";
    EXPECT_EQ(CountLogged("GDPR fetching failed. Reason: Request error - "), 1);
}

TEST_F(AreaLookupTest, IgnoresAnAnswerThatComesAfterSevenSeconds) {
    m_server.Serve(std::string(kGooglePath), {.body = R"({"is_request_in_eea_or_unknown": true})", .held = true});
    EXPECT_EQ(StartReturningPlayer(), InitializationResult::Initialized) << "a lookup under way has not failed";
    // The checks fall at 6.9 s and at 7.1 s after the start, on either side of the limit.
    RunFor(6.9f);
    EXPECT_FALSE(Consent::GeoLocationFetchingFailed());
    RunFor(0.2f);
    EXPECT_TRUE(Consent::GeoLocationFetchingFailed());
    EXPECT_EQ(CountLogged("GDPR fetching failed. Reason: request time out"), 1);

    m_server.Release();
    // The late body says true, which would give EuropeEconomicArea if it were read. Waiting for it
    // first is what lets the Safe below show that it was dropped.
    ASSERT_TRUE(RunUntil([] { return platform::Http::PendingCount() == 0; }));
    RunFrames(2);
    EXPECT_EQ(Consent::CurrentArea(), Area::Safe);
    EXPECT_TRUE(Consent::GeoLocationFetchingFailed());
}

TEST_F(AreaLookupTest, FailsAtOnceOffline) {
    Relaunch();
    // Set after the relaunch, which puts the device back online. The failure is known before the
    // start ends, so it becomes the module's result, unlike a lookup that is still under way.
    SetOnline(false);
    EXPECT_EQ(StartReturningPlayer(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Consent::Instance().FailureReason(), ZandrelGames::FailureReason::Unknown);
    EXPECT_EQ(CountLogged("GDPR fetching failed. Reason: No internet"), 1);
    EXPECT_TRUE(m_server.Requests().empty());
}

TEST_F(AreaLookupTest, AsksNothingWhenTheServiceKnowsTheArea) {
    OpenConsentForm(Area::Safe);  // nothing to collect, and no answer yet: the default popup asks
    RunFor(1);
    EXPECT_TRUE(m_server.Requests().empty());
    EXPECT_EQ(Consent::Instance().State().Value(), InitializationResult::Initializing) << "the popup is open";
    EXPECT_FALSE(Consent::GeoLocationFetchingFailed());
}

}  // namespace
