/*
 * Starts a module, a bridge and a set of services under success, failure, timeout and loss of
 * network, and checks the debug panel built for the module. The test types leave the outcome to
 * the test: the module stores its result callback for the test to call, and a service starts a
 * countdown and waits for a separate answer. Configuration is written as an asset and followed by
 * a relaunch before the module is fetched. Results are then read from listeners, states, log
 * counts and panel rows.
 */
#include "sdk/foundation/framework/ModuleDebugger.h"
#include "sdk/foundation/framework/managers/TimeoutManager.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::Nubrel;
using enum InitializationResult;
using engine::DebugConsole;
using testing::ElementsAre;

struct ProbeConfig : ModuleConfig {
    bool needsNetwork = false;

    static void Describe(engine::Fields<ProbeConfig>& fields) {
        fields.Extends<ModuleConfig>();
        fields.Add("Enabled", &ProbeConfig::Enabled);
        fields.Add("needsNetwork", &ProbeConfig::needsNetwork);
    }
    // Follows the config value, so one probe type serves both the tests that ignore the network
    // and the one that must fail without it.
    bool InternetRequired() const override { return needsNetwork; }
};

struct ProbeDebugger;

struct Probe : Module<Probe, ProbeConfig, ProbeDebugger> {
    // Empty until OnInitialize has run, which lets a test prove that a refused start never got
    // that far.
    ResultCallback report;

    Probe() : Module("Probe") {}
    static void Inject();
    // Storing the callback without calling it keeps the module in Initializing until the test
    // calls report.
    void OnInitialize(ResultCallback setResult) override { report = setResult; }
};

struct ProbeDebugger : ModuleDebugger<ProbeDebugger, Probe> {
    void InitializeOptionalParameters() override {
        AddOptionalView<int>("Answer", [] { return 42; });
    }
};

// Defined after ProbeDebugger so that the type is complete here. AutoInitialize starts the module
// only when its config asks for that; with "{}" it stays idle.
void Probe::Inject() {
    Instance().InitializeDebugger();
    Instance().AutoInitialize();
}

// The number has no use inside the type. It makes each instantiation a type of its own, with its
// own Instance and state, while all of them use the same timeout context.
template <int kNumber>
struct SlowService : Service<SlowService<kNumber>, Probe> {
    // When true, a timeout ends the start as FailedToInitialize. When false, the Timeout reason is
    // recorded but the state stays Initializing.
    bool abortOnTimeout = true;

    SlowService() : Service<SlowService, Probe>("Slow") {}
    void RegisterToModule() override {}
    // Drops the result callback, so the outcome comes either from the timeout or from
    // VendorAnswers.
    void OnInitialize(ResultCallback) override {
        this->StartTimeout(TimeoutManager::InitializationContext, abortOnTimeout);
    }
    // Stops listening before setting the state, so the running countdown no longer fails this
    // service. The state is set directly, which also works after the start has already failed.
    void VendorAnswers() {
        this->StopTimeout(TimeoutManager::InitializationContext);
        this->SetState(Initialized);
    }
};

// Answers inside OnInitialize, so an online start is complete before Initialize returns and tests
// need not let time pass.
struct Bridge : SDKBridge<Bridge> {
    Bridge() : SDKBridge("Bridge") {}
    void OnInitialize(ResultCallback setResult) override { setResult(Initialized); }
};

class LifecycleTest : public tests::SdkTest {
protected:
    Probe& Configure(std::string_view json) {
        WriteAsset("Config/ProbeConfig.json", json);
        Relaunch();
        return Probe::Instance();
    }

    // Keeps console order and repeated names, because tests compare the order and count
    // duplicates.
    static std::vector<std::string> Rows() {
        std::vector<std::string> names;
        for (const engine::DebugRow& row : DebugConsole::Rows()) {
            if (row.category == "Probe") names.push_back(row.name);
        }
        return names;
    }
};

TEST_F(LifecycleTest, AModuleReportsOnceAndTimesItsStart) {
    Probe& probe = Configure("{}");
    std::vector<InitializationResult> heard;
    probe.WhenReady([&](InitializationResult result) { heard.push_back(result); });
    probe.Initialize();
    // The second call changes nothing and is only logged.
    probe.Initialize();
    EXPECT_EQ(CountLogged("Initialization already started or done!"), 1);

    RunFor(2);
    // The duration reads 0 while the start is still running; it becomes 2 once the result arrives.
    EXPECT_EQ(probe.InitializationDuration(), 0);
    probe.report(Initialized);
    EXPECT_NEAR(probe.InitializationDuration(), 2, 0.05);
    EXPECT_EQ(CountLogged("Probe: Initialization completed in "), 1);
    // A second result is not passed on: the listener has heard Initialized and hears nothing more.
    probe.report(FailedToInitialize);
    EXPECT_THAT(heard, ElementsAre(Initialized));
}

TEST_F(LifecycleTest, AModuleWithoutItsAssetOrSwitchedOffFails) {
    Probe::Inject();
    EXPECT_EQ(Start(Probe::Instance()), FailedToInitialize);
    EXPECT_EQ(CountLogged("Initialization failed with reason: InvalidConfig. It took 0 seconds."), 1);

    EXPECT_EQ(Start(Configure(R"({"Enabled": false})")), FailedToInitialize);
    EXPECT_EQ(Probe::Instance().FailureReason(), FailureReason::Disabled);
    // No callback was stored, so a disabled module is refused before OnInitialize.
    EXPECT_FALSE(Probe::Instance().report);
}

TEST_F(LifecycleTest, AModuleStartedOfflineRestartsWhenTheNetworkReturns) {
    Probe& probe = Configure(R"({"needsNetwork": true})");
    SetOnline(false);
    std::vector<InitializationResult> states;
    std::vector<InitializationResult> firstResults;
    int successes = 0;
    // Subscribing reports the current state at once, which is why the expected list begins with
    // NotInitialized.
    probe.State().Subscribe([&](bool, InitializationResult state) { states.push_back(state); });
    probe.WhenReady([&](InitializationResult result) { firstResults.push_back(result); });
    probe.WhenInitialized([&] { ++successes; });
    probe.Initialize();
    EXPECT_EQ(probe.FailureReason(), FailureReason::NoInternet);

    // The returning network resets the module and starts it again, giving NotInitialized and then
    // Initializing, and a fresh callback in report.
    SetOnline(true);
    probe.report(Initialized);
    // Losing the network after success neither changes the state nor causes another start, so
    // "LateInitializing..." is logged once.
    SetOnline(false);
    SetOnline(true);
    EXPECT_THAT(states, ElementsAre(NotInitialized, Initializing, FailedToInitialize, NotInitialized, Initializing,
                                    Initialized));
    // WhenReady is used up by the first result, the failure, while WhenInitialized waits through
    // it for the later success.
    EXPECT_THAT(firstResults, ElementsAre(FailedToInitialize));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(CountLogged("LateInitializing..."), 1);
    EXPECT_EQ(CountLogged("Late Initialization completed in"), 1);
}

TEST_F(LifecycleTest, ABridgeAlwaysNeedsTheNetwork) {
    SetOnline(false);
    EXPECT_EQ(Start(Bridge::Instance()), FailedToInitialize);
    SetOnline(true);
    EXPECT_TRUE(Bridge::Instance().Ready());
    EXPECT_TRUE(Bridge::Instance().LateInitialized());
}

TEST_F(LifecycleTest, AFailingCallerDoesNotKeepTheResultFromTheOthers) {
    bool told = false;
    // The throwing callback is registered first, so the second can only be told if the error is
    // caught between the two.
    Bridge::Instance().WhenInitialized([] { throw std::runtime_error("broken"); });
    Bridge::Instance().WhenInitialized([&] { told = true; });
    Bridge::Instance().Initialize();
    EXPECT_TRUE(told);
    EXPECT_EQ(TakeErrors(), 1);
}

// The first service begins the countdown at 0 s and the others join at 4 s. The fourth fails after
// 6 s, because the shared countdown ends at 10 s no matter who joined late. One service answering
// does not stop it for the rest.
TEST_F(LifecycleTest, ServicesShareOneCountdownThatIsNeverReset) {
    auto& first = SlowService<1>::Instance();
    auto& answered = SlowService<2>::Instance();
    auto& patient = SlowService<3>::Instance();
    patient.abortOnTimeout = false;
    first.Initialize();
    RunFor(4);
    answered.Initialize();
    patient.Initialize();
    answered.VendorAnswers();
    EXPECT_EQ(Start(SlowService<4>::Instance()), FailedToInitialize);

    EXPECT_NEAR(SlowService<4>::Instance().InitializationDuration(), 6, 0.1);
    EXPECT_EQ(first.FailureReason(), FailureReason::Timeout);
    EXPECT_TRUE(answered.Ready());
    EXPECT_EQ(patient.State().Value(), Initializing);
    EXPECT_EQ(patient.FailureReason(), FailureReason::Timeout);
    // The countdown has already run out, so a service that joins now fails too.
    EXPECT_EQ(Start(SlowService<5>::Instance(), 0), FailedToInitialize);
}

TEST_F(LifecycleTest, HeldOperationsRunInOrderAfterALateAnswer) {
    auto& service = SlowService<1>::Instance();
    std::string ran;
    service.WhenInitialized([&] { ran += "a"; }, "SendA");
    EXPECT_EQ(Start(service), FailedToInitialize);
    // Registered after the failure, yet held like the first one instead of being dropped.
    service.WhenInitialized([&] { ran += "b"; });
    EXPECT_EQ(ran, "");

    service.VendorAnswers();
    // The service is ready by now, so this runs at once and, never having been held, leaves no log
    // entry.
    service.WhenInitialized([&] { ran += "c"; }, "SendC");
    EXPECT_EQ(ran, "abc");
    EXPECT_EQ(CountLogged("SendA will be invoked after successful initialization"), 1);
    EXPECT_EQ(CountLogged("SendA invoked after successful initialization"), 1);
    EXPECT_EQ(CountLogged("SendC"), 0);
}

TEST_F(LifecycleTest, ThePanelShowsAfterFiveSecondsAndFolds) {
    Configure("{}");
    DebugConsole::Start();
    Probe::Inject();
    // Stops just short of five seconds; the next step crosses the limit to 5.1.
    RunFor(4.9f);
    EXPECT_THAT(Rows(), ElementsAre());
    RunFor(0.2f);
    EXPECT_THAT(Rows(), ElementsAre("Enabled", "Ready", "State", "FailureReason", "Initialize",
                                    "InitializationDuration", "ExpandOptions"));

    DebugConsole::Find("Probe/Initialize")->press();
    EXPECT_EQ(DebugConsole::Find("Probe/State")->read(), Value("Initializing"));
    DebugConsole::Find("Probe/ExpandOptions")->press();
    EXPECT_EQ(DebugConsole::Find("Probe/Answer")->read(), Value(42));
    // Expanding swaps the button for CollapseOptions and adds the optional views; collapsing
    // removes them again.
    EXPECT_FALSE(DebugConsole::Find("Probe/ExpandOptions"));
    DebugConsole::Find("Probe/CollapseOptions")->press();
    EXPECT_FALSE(DebugConsole::Find("Probe/Answer"));
}

// Each call waits five seconds by itself. Those made at 0 s and 1 s both find no panel yet, so by
// 6 s every row exists twice. The third call finds a panel and adds nothing.
TEST_F(LifecycleTest, EachCallBeforeThePanelIsBuiltBuildsItAndLaterOnesDoNothing) {
    Configure("{}");
    DebugConsole::Start();
    ProbeDebugger::Instance().Initialize();
    RunFor(1);
    ProbeDebugger::Instance().Initialize();
    RunFor(5);
    const auto count = [](std::string_view name) { return std::ranges::count(Rows(), name); };
    EXPECT_EQ(count("Ready"), 2);
    EXPECT_EQ(count("ExpandOptions"), 2);

    ProbeDebugger::Instance().Initialize();
    RunFor(6);
    EXPECT_EQ(count("Ready"), 2);
}

TEST_F(LifecycleTest, AModuleThatStartsItselfHasNoButtonForIt) {
    Configure(R"({"AutoInitialize": true})");
    Probe::Inject();
    EXPECT_EQ(Probe::Instance().State().Value(), Initializing);
    RunFor(6);
    // Started only after the five seconds have passed, so the panel asked for by Inject was not
    // built. That leaves the later Initialize call free to build it.
    DebugConsole::Start();
    EXPECT_THAT(Rows(), ElementsAre()) << "the console was not running in time";

    ProbeDebugger::Instance().Initialize();
    RunFor(6);
    EXPECT_TRUE(DebugConsole::Find("Probe/Ready"));
    EXPECT_FALSE(DebugConsole::Find("Probe/Initialize"));
}

}  // namespace
