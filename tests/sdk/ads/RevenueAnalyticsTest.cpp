/*
 * Feeds made-up impressions straight into the revenue pipeline and compares the events that reach
 * Firebase and Adjust. SetUp starts only what the ads module depends on, so no real ad adds
 * impressions of its own. EventsOf() builds the two records of one interstitial, passes them to
 * OrvexUtility and reads the vendors' recorded calls back in order. Totals and counts are kept by
 * Orvex between impressions, so a test sets them first when its thresholds depend on them.
 */
#include "sdk/ads/OrvexUtility.h"
#include "tests/sdk/ads/AdsTest.h"

namespace tests {
namespace {

using namespace testing;
using ZandrelGames::OrvexModule::AdDTO;
using ZandrelGames::OrvexModule::AdRevenueDTO;
using ZandrelGames::OrvexModule::OrvexUtility;

/// One impression at a time through the revenue pipeline, to the analytics stand-ins.
class RevenueAnalyticsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        StartPrerequisites();
        Settle();
    }

    /// Reports one interstitial impression that pays `revenue` US dollars, and gives the events that it sent, as
    /// "vendor name", of those whose name begins with `prefix`.
    Texts EventsOf(double revenue, std::string_view prefix) {
        // Forgets earlier calls, so that the result holds this impression's events alone. The
        // calls stay on record afterwards, and a test may look up their parameters.
        m_calls.clear();
        AdDTO ad;
        ad.Id = "interstitial-main";
        ad.Format = "INTER";
        ad.MediationSource = "AppLovin";
        ad.Source = "Stand-in North";
        AdRevenueDTO paid;
        paid.SetRevenue(revenue);
        OrvexUtility::ProcessAndSendRevenueData(ad, paid, Config().InterstitialEvents());
        Settle();
        Texts sent;
        for (const engine::Value& call : m_calls) {
            // Firebase and Adjust name their calls differently, and either one counts as an event
            // here. Other calls to the vendors are left out.
            if (call["call"].AsString() != "LogEvent" && call["call"].AsString() != "TrackEvent") continue;
            const std::string name = call["name"].AsString();
            if (name.starts_with(prefix)) sent.push_back(call["to"].AsString() + " " + name);
        }
        return sent;
    }
};

TEST_F(RevenueAnalyticsTest, AnImpressionSendsTheEcpmThresholdsThatItReachesBelowTheCeiling) {
    // An impression sends the thresholds it reaches, highest first, or only the highest when
    // cumulative is off. At 0.6 dollars the eCPM is 600, which reaches 500 and 100 but not 1000.
    // 0.09999 gives 99.99 and just misses the lowest. The ceiling itself is excluded: 2.499 gives
    // 2499 and still sends, while 2.5 gives 2500 and sends none.
    const struct {
        double revenue;  // 0.1 dollars an impression is 100 dollars a thousand
        bool cumulative;
        Texts sent;
    } cases[] = {
        {0.1, true, {"adjust ecpmGreaterThan100", "firebase ecpmGreaterThan100"}},
        {0.09999, true, {}},
        {0.6,
         true,
         {"adjust ecpmGreaterThan500", "firebase ecpmGreaterThan500", "adjust ecpmGreaterThan100",
          "firebase ecpmGreaterThan100"}},
        {0.6, false, {"adjust ecpmGreaterThan500", "firebase ecpmGreaterThan500"}},
        {2.499,
         true,
         {"adjust ecpmGreaterThan1000", "firebase ecpmGreaterThan1000", "adjust ecpmGreaterThan500",
          "firebase ecpmGreaterThan500", "adjust ecpmGreaterThan100", "firebase ecpmGreaterThan100"}},
        {2.5, true, {}},
    };
    for (const auto& [revenue, cumulative, sent] : cases) {
        Config().CumulativeEcpmEvents = cumulative;
        EXPECT_THAT(EventsOf(revenue, "ecpmGreaterThan"), ElementsAreArray(sent)) << revenue << " " << cumulative;
    }
    // The log is not cleared between the cases, so one line means that 2.5 alone met the ceiling.
    EXPECT_THAT(Logged("is higher than maxEcpmThreshold (2500). Not sending this event."), SizeIs(1));
    EXPECT_THAT(Logged("Sent ad revenue event to Adjust: "), SizeIs(std::size(cases)))
        << "the ceiling holds back only the eCPM events";
}

TEST_F(RevenueAnalyticsTest, TheFirebaseEcpmEventCarriesTheWholeCentsAndTheImpressionsRevenueTwice) {
    EventsOf(0.1234567, "");
    const std::vector<engine::Value> events = CallsTo("firebase", "LogEvent");
    const auto ecpm = std::ranges::find_if(
        events, [](const engine::Value& each) { return each["name"].AsString() == "ecpmGreaterThan100"; });
    ASSERT_NE(ecpm, events.end());
    const engine::Value& parameters = (*ecpm)["parameters"];
    // 0.1234567 * 100000 is 12345.67 cents; the fraction is cut off, and the number travels as
    // text. The two checks on doubles below find the revenue of the single impression, in dollars.
    EXPECT_EQ(parameters["ecpm"].AsString(), "12345");
    EXPECT_EQ(parameters["currency"].AsString(), "USD");
    EXPECT_DOUBLE_EQ(parameters["value"].AsDouble(), 0.1234567);
    EXPECT_DOUBLE_EQ(parameters["ecpm_cumulative"].AsDouble(), 0.1234567);
}

TEST_F(RevenueAnalyticsTest, ACumulativeThresholdFiresOnTheImpressionThatCrossesIt) {
    // The thresholds in the event names are cents. 0.45 + 0.6 = 1.05 dollars passes both 50 and
    // 100 with one impression, so both are sent, the lower one first.
    Orvex::SetCumulativeRevenue(0.45);
    EXPECT_THAT(EventsOf(0.6, "cumulativeRevenue"),
                ElementsAre("firebase cumulativeRevenueGreaterThan50", "adjust cumulativeRevenueGreaterThan50",
                            "adjust cumulativeRevenueCountGreaterThan50", "firebase cumulativeRevenueGreaterThan100",
                            "adjust cumulativeRevenueGreaterThan100", "adjust cumulativeRevenueCountGreaterThan100"));
    EXPECT_DOUBLE_EQ(Orvex::CumulativeRevenue(), 1.05);
    // From 1.05 to 1.06 no threshold lies in between, and those already passed are not sent again.
    EXPECT_THAT(EventsOf(0.01, "cumulativeRevenue"), IsEmpty());

    // The total is set back below 50 cents, so that the same threshold can be crossed a second
    // time: 0.4 + 0.1 lands on it exactly.
    Orvex::SetCumulativeRevenue(0.4);
    EXPECT_THAT(EventsOf(0.1, "cumulativeRevenue"),
                ElementsAre("firebase cumulativeRevenueGreaterThan50", "adjust cumulativeRevenueGreaterThan50",
                            "adjust cumulativeRevenueCountGreaterThan50"))
        << "a total that lands on the threshold has crossed it";

    Orvex::SetCumulativeRevenue(0);
    Config().SendCumulativeRevenueEventsToFirebase = false;
    EXPECT_THAT(EventsOf(1.05, "cumulativeRevenue"),
                ElementsAre("adjust cumulativeRevenueGreaterThan50", "adjust cumulativeRevenueCountGreaterThan50",
                            "adjust cumulativeRevenueGreaterThan100", "adjust cumulativeRevenueCountGreaterThan100"));
    // One line for each of the two thresholds crossed; Adjust gets its events all the same.
    EXPECT_THAT(Logged("Sending Cumulative Revenue Events to Firebase is disabled."), SizeIs(2));
}

TEST_F(RevenueAnalyticsTest, TheImpressionCountEventRepeatsWhileTheCountStandsOnItsThreshold) {
    // The 30 stands in the list twice on purpose: each entry is compared by itself, so a single
    // impression sends the event twice to each vendor.
    Config().AdImpressionCountEventThresholds = {30, 30, 50};
    // The interstitial and rewarded counts are added up: 25 + 5 = 30 meets the threshold exactly.
    Orvex::SetInterstitialImpressionCount(25);
    Orvex::SetRewardedImpressionCount(5);
    EXPECT_THAT(EventsOf(0.001, "adimpsx"),
                ElementsAre("firebase adimpsx30", "adjust adimpsx30", "firebase adimpsx30", "adjust adimpsx30"));
    // 26 + 5 = 31 is past 30 and short of 50. The count has to equal a threshold, not just exceed
    // it.
    Orvex::SetInterstitialImpressionCount(26);
    EXPECT_THAT(EventsOf(0.001, "adimpsx"), IsEmpty());
}

TEST_F(RevenueAnalyticsTest, TheImpressionCountEventGoesToAdjustWithoutParameters) {
    Config().AdImpressionCountEventThresholds = {30};
    Orvex::SetInterstitialImpressionCount(30);
    // Drops what the start has logged, because the two counts below are to cover this one
    // impression.
    m_log.clear();
    ASSERT_THAT(EventsOf(0.001, "adimpsx"), ElementsAre("firebase adimpsx30", "adjust adimpsx30"));
    EXPECT_EQ(CountLogged("Send custom event: adimpsx30"), 1);
    EXPECT_EQ(CountLogged("Mirabo-Adjust: Parameters:"), 0) << "it is sent without parameters, not with an empty map";
}

}  // namespace
}  // namespace tests
