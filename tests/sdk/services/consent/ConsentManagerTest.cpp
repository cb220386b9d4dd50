/*
 * Checks how the consent manager turns a consent service's form into answers, with a scripted
 * service in place of a real one. Choose hands over choices by template and a TCF string; the
 * manager parses the string, keeps one overall Yes or No, and answers GetConsent by template name
 * or by vendor and purposes. Stored choices outlive Relaunch, and several tests rest on that to
 * see what a later launch answers when the service fails.
 */
#include "tests/support/ConsentTest.h"

namespace {

using namespace ZandrelGames::DataUsageConsent;
using enum UserResponse;
using Consent = DataUsageConsentManager;
using ZandrelGames::InitializationResult;
using Consents = ConsentsByTemplate;

constexpr int kGoogle = 755;

class ConsentManagerTest : public tests::ConsentTest {
protected:
    // The two failure switches are set after the relaunch and before the start, so that the start
    // meets them. What the manager answers afterwards comes from what earlier launches stored.
    void RelaunchWithoutTheService() {
        Relaunch();
        SetOnline(false);
        ConsentService().failsToStart = true;
        OpenConsentForm();
    }
};

TEST_F(ConsentManagerTest, ParsesTheStringsOfAnIndependentEncoder) {
    for (const Value& vector : ConsentVectors()) {
        // The parser's own keys drive the loop, so a list it reports must stand in the vector
        // under the same name with the same ids.
        for (const auto& [name, ids] : TcfConsent::Parse(vector["string"].AsString()).ToValue()) {
            EXPECT_EQ(ids, vector[name]) << vector["string"].AsString();
        }
    }
}

TEST_F(ConsentManagerTest, RefusesMalformedStrings) {
    const std::string good = ConsentString(0);
    // All but the empty one are derived from a good string. A TCF string opens with six bits of
    // version, and B is 1 in base64url, so the second claims version 1. The third stops after 44
    // characters, or 264 bits; the asterisk is outside the alphabet; and nine underscores put 54
    // set bits in place of the data from bit 252 on.
    for (const std::string& bad : {std::string(), "B" + good.substr(1), good.substr(0, 44),
                                   good.substr(0, 9) + "*" + good, good.substr(0, 42) + "_________"}) {
        EXPECT_THROW(TcfConsent::Parse(bad), std::invalid_argument) << bad;
    }
}

TEST_F(ConsentManagerTest, WaitsForTheFormAndThenAnswersAsChosen) {
    OpenConsentForm();
    // Half a minute without an answer leaves the state at Initializing: no timeout cuts the wait
    // for the player short.
    RunFor(30);
    EXPECT_TRUE(ConsentService().isFormOpen);
    EXPECT_EQ(Consent::Instance().State().Value(), InitializationResult::Initializing);
    EXPECT_EQ(Consent::GetConsent(kGoogle, {1}), Unknown);

    bool parsedWhenTold = false;
    // The map is looked at inside the listener, because a check after Choose could not tell
    // whether the string was parsed before or after the listeners were told.
    Consent::ConsentUpdated().Add([&] { parsedWhenTold = Consent::TcfMap().has_value(); });
    ConsentService().Choose({{"granted", true}, {"refused", false}}, ConsentString(0));
    EXPECT_TRUE(parsedWhenTold);
    EXPECT_TRUE(Consent::Instance().Ready());
    EXPECT_EQ(tests::StoredConsentAnswer(), No) << "not everything was allowed";
    EXPECT_EQ(Consent::GetConsent("granted"), Yes);
    EXPECT_EQ(Consent::GetConsent("refused"), No);
    EXPECT_EQ(Consent::GetConsent("unlisted"), Unknown);
}

TEST_F(ConsentManagerTest, TheKeptAnswerIsWhatThePlayerChoseInTheForm) {
    // One refusal is enough for No, and Yes needs everything allowed. An empty set of choices is
    // no decision: it turns Unknown into No but leaves an earlier Yes standing.
    const struct {
        UserResponse before;
        Consents chosen;
        UserResponse kept;
        const char* why;
    } cases[] = {
        {Unknown, {{"ads", true}, {"crashes", true}}, Yes, "everything allowed"},
        {Unknown, {{"ads", false}, {"crashes", false}}, No, "everything refused"},
        {Unknown, {{"ads", true}, {"crashes", false}}, No, "one use refused"},
        {Yes, {{"ads", false}, {"crashes", false}}, No, "a refusal replaces an earlier yes"},
        {No, {{"ads", true}, {"crashes", true}}, Yes, "and an acceptance an earlier no"},
        {Unknown, {}, No, "the form closed without a choice"},
        {Yes, {}, Yes, "which leaves an earlier answer alone"},
    };
    for (const auto& [before, chosen, kept, why] : cases) {
        Relaunch();
        // Overwrites what the previous row left in storage, and comes before the form opens so
        // that the manager starts from this answer. An earlier Yes does not keep the service's
        // form from opening.
        Consent::SetUserConsent(before);
        OpenConsentForm();
        ASSERT_TRUE(ConsentService().isFormOpen) << why;
        ConsentService().Choose(chosen, ConsentString(0));
        EXPECT_TRUE(Consent::Instance().Ready()) << why;
        EXPECT_EQ(tests::StoredConsentAnswer(), kept) << why;
    }
}

TEST_F(ConsentManagerTest, AChangeAfterTheStartIsKeptForTheNextLaunch) {
    OpenConsentForm();
    ConsentService().Choose({{"ads", true}}, ConsentString(0));
    ASSERT_EQ(tests::StoredConsentAnswer(), Yes);
    ConsentService().Choose({{"ads", false}}, ConsentString(1));  // from the settings' form
    EXPECT_EQ(tests::StoredConsentAnswer(), No);
}

TEST_F(ConsentManagerTest, AVendorNeedsEveryPurposeOnAGroundThatItHas) {
    // A purpose passes if purpose and vendor both have consent, or both have legitimate interest;
    // the grounds may differ from one purpose to the next, but not within one. So vector 0 allows
    // {1, 2} by one ground each, while vector 2 refuses {2}, where the purpose has one ground and
    // the vendor the other. An empty list is a No, not a vacuous Yes.
    const struct {
        int vector;
        std::vector<int> purposes;
        UserResponse answer;
        const char* why;
    } cases[] = {
        {0, {1, 2}, Yes, "one by consent and one by interest"},
        {0, {1, 3}, No, "the second is allowed on neither ground"},
        {0, {}, No, "nothing was asked"},
        {1, {1}, No, "the vendor is in neither list"},
        {2, {4, 5}, Yes, "both by consent"},
        {2, {2}, No, "the purpose is an interest, and the vendor has only consent"},
        {4, {1}, No, "the purpose has consent, and the vendor only an interest"},
        {4, {9, 10}, Yes, "both by interest"},
    };
    OpenConsentForm();
    for (const auto& [vector, purposes, answer, why] : cases) {
        ConsentService().Choose({}, ConsentString(vector));
        EXPECT_EQ(Consent::GetConsent(kGoogle, purposes), answer) << why;
    }
}

TEST_F(ConsentManagerTest, AMalformedStringForgetsTheLastOneButAnEmptyOneDoesNot) {
    OpenConsentForm();
    ConsentService().Choose({}, ConsentString(0));
    ConsentService().Choose({}, "");
    EXPECT_EQ(Consent::GetConsent(kGoogle, {1}), Yes);
    ConsentService().Choose({}, "garbage");
    // Unknown shows that string 0 is gone: had it been kept, the answer would still be Yes, as
    // above.
    EXPECT_EQ(Consent::GetConsent(kGoogle, {1}), Unknown);
}

TEST_F(ConsentManagerTest, ARefusalHoldsOnALaunchWhereTheServiceFails) {
    OpenConsentForm();
    ConsentService().Choose({{"granted", true}, {"refused", false}}, ConsentString(1));
    RelaunchWithoutTheService();
    // A final state may be a success or a failure; the test asks only that the start has ended,
    // and then that the stored answers hold.
    EXPECT_TRUE(IsFinal(Consent::Instance().State()));
    EXPECT_EQ(Consent::GetConsent("refused"), No);
    EXPECT_EQ(Consent::GetConsent("granted"), Yes);
    EXPECT_EQ(Consent::GetConsent(kGoogle, {1}), No);
    EXPECT_EQ(Consent::CurrentArea(), Area::EuropeEconomicArea);
}

TEST_F(ConsentManagerTest, AWrongYesKeptByAnEarlierBuildGivesWayToTheStoredChoicesWhenTheServiceFails) {
    OpenConsentForm();
    ConsentService().Choose({{"ads", false}, {"analytics", false}}, ConsentString(1));
    // Has to follow Choose, which stored No. The two refused templates stay stored beside this
    // Yes, and the next start works the answer out from them again.
    Consent::SetUserConsent(Yes);  // what a build that stored Yes for any closed form left behind
    RelaunchWithoutTheService();
    EXPECT_EQ(tests::StoredConsentAnswer(), No) << "the ad network reads this answer";
}

TEST_F(ConsentManagerTest, EverythingIsAllowedWithoutAServiceOrWhereNoConsentIsRequired) {
    // Asks through both forms of GetConsent with ids that no test data lists, so a Yes cannot come
    // from a stored choice.
    const auto allowsEverything = [] {
        return Consent::GetConsent("any") == Yes && Consent::GetConsent(1, {1}) == Yes;
    };
    EXPECT_TRUE(allowsEverything());
    SettleConsent();
    EXPECT_FALSE(ConsentService().isFormOpen);
    EXPECT_TRUE(Consent::Instance().Ready());
    EXPECT_TRUE(allowsEverything());
    RelaunchWithoutTheService();
    EXPECT_TRUE(allowsEverything());
}

TEST_F(ConsentManagerTest, ReportsEvenWithoutAPopupToAskWith) {
    WriteAsset("Config/DataUsageConsentConfig.json", "{}");
    Relaunch();
    // The start must end with a failure instead of waiting for an answer that nobody can give, and
    // the stored answer stays Unknown.
    EXPECT_EQ(Start(Consent::Instance()), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Consent::Instance().FailureReason(), ZandrelGames::FailureReason::InvalidConfig);
    EXPECT_EQ(tests::StoredConsentAnswer(), Unknown);
}

}  // namespace
