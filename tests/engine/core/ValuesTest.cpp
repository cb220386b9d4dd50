/*
 * Pins down the exact results of the engine's basic value code: text formatting, tagged values,
 * dates, JSON, error call stacks, rotations, easing and seeded random numbers. Most tests compare
 * against literal results, chosen at the edges where rounding, overflow or a degenerate direction
 * would show. The random test relies on Relaunch to start the generator again from the seed in the
 * settings.
 */
#include "engine/core/Ease.h"
#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

namespace engine {

// The gap before Pear leaves 2 without a name, so Fruit(2) has to be written as its number.
enum class Fruit { Apple, Pear = 5 };

namespace {

using tests::IsNear;
using CoreValuesTest = tests::EngineTest;

TEST_F(CoreValuesTest, FormatFillsPlaceholders) {
    // Doubled braces print one, while a placeholder without an argument and a stray brace stay as
    // written. An empty optional prints nothing. As a float 1.005 lies just below that value and
    // gives 1.00, 2.5 rounds away from zero to 3, and -0.04 loses its sign along with its digits.
    // The negative span is 1 day, 1 hour, 1 minute and 1.5 seconds, and hh on a date counts twelve
    // hours, turning 13 into 01.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {0} {0}", 1, "a"), "a 1 1"},
        {Format("{{0}} {3} {x} {", 1), "{0} {3} {x} {"},
        {Format("{0} {1} {2}|{3}", true, Fruit::Pear, Fruit(2), std::optional<int>()), "True Pear 2|"},
        {Format("{0} {1}", 0.1f, 2.0), "0.1 2"},
        {Format("{0:F2} {1:F0} {2:F1}", 1.005f, 2.5, -0.04), "1.00 3 0.0"},
        {Format("{0:N0} {1:D3} {2:00}", -1234567, 7, 123), "-1,234,567 007 123"},
        {Format("{0:#,0.##} {1:0.#K}", 1234.5, 12.04), "1,234.5 12K"},
        {Format("{0}", TimeSpan::FromSeconds(-90061.5)), "-1.01:01:01.5000000"},
        {Format("{0:hh\\:mm\\:ss}", TimeSpan(3, 4, 5)), "03:04:05"},
        {Format("{0} {0:yyyy-MM-dd'T'hh}", DateTime(2024, 2, 29, 13, 5, 9)), "02/29/2024 13:05:09 2024-02-29T01"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(CoreValuesTest, UnsignedAndShortNumbersKeepTheirKindAndTheirDigits) {
    const std::uint64_t largest = ~std::uint64_t{0};
    const struct {
        Value value;
        Value::Kind kind;
        const char* written;
    } cases[] = {
        {std::int16_t{-7}, Value::Kind::Short, "-7"},
        {std::uint32_t{4'000'000'000}, Value::Kind::UInt, "4000000000"},
        {largest, Value::Kind::ULong, "18446744073709551615"},
    };
    for (const auto& [value, kind, written] : cases) {
        EXPECT_EQ(value.GetKind(), kind) << written;
        EXPECT_TRUE(value.IsInteger()) << written;
        EXPECT_EQ(value.ToString(), written);
        EXPECT_EQ(ToJson(value), written);
    }
    // Four billion is too big for a signed 32-bit int but fits a long; the largest unsigned 64-bit
    // number fits neither and must throw, not wrap to -1.
    EXPECT_EQ(Value(std::uint32_t{4'000'000'000}).AsLong(), 4'000'000'000);
    EXPECT_THROW(Value(largest).AsLong(), ValueError) << "it does not fit";
    EXPECT_DOUBLE_EQ(Value(largest).AsDouble(), 18446744073709551615.0);
}

TEST_F(CoreValuesTest, DatesKeepTheirStoredFormAndRefuseNonsense) {
    const DateTime date(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(date.Ticks(), 639'040'752'000'000'000);
    // The kind sits in the top two bits above the ticks, and the pattern 01 stands for Utc.
    EXPECT_EQ(date.ToBinary(), 0x4000'0000'0000'0000 + date.Ticks());
    EXPECT_EQ(DateTime::FromBinary(DateTime::Now().ToBinary()).value().Kind(), DateTimeKind::Local);
    // The kind bits are valid here, but the ticks lie far past the last date of the year 9999.
    EXPECT_EQ(DateTime::FromBinary(0x3FFF'FFFF'FFFF'FFFF), std::nullopt);
    EXPECT_EQ(DateTime::Parse("2026-01-15T12:00:00"), date);
    EXPECT_EQ(DateTime::Parse("01/15/2026 12:00"), date);
    // In turn: no text, a day the month lacks, an hour out of range, trailing text, and a year too
    // long for an int.
    for (const char* text : {"", "2026-02-30", "2026-01-15T24:00", "2026-01-15 x", "99999999999-01-01"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
    // 86400 + 7200 + 180 + 4.5 seconds.
    EXPECT_EQ(TimeSpan::Parse("1.02:03:04.5"), TimeSpan::FromSeconds(93784.5));
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e30), DateTime::MaxValue());
}

TEST_F(CoreValuesTest, JsonKeepsOrderAndKindsAndRefusesHostileText) {
    // The key z stands before a, so a map that sorts its keys would fail the round trip.
    const std::string text = R"({"z":1,"a":[5000000000,1.5,"x",true,null]})";
    EXPECT_EQ(ToJson(ParseJson(text)), text);
    EXPECT_EQ(ParseJson(text)["a"].AsList()[0].GetKind(), Value::Kind::Long);
    EXPECT_THROW(ParseJson("5000000000").AsInt(), ValueError);
    EXPECT_THROW(ParseJson("1.5").AsInt(), ValueError);
    // Nesting this deep has to come back as a failed parse; a reader that recursed without a limit
    // could run out of stack.
    EXPECT_EQ(TryParseJson(std::string(100'000, '[')), std::nullopt);
    EXPECT_EQ(TryParseJson("{\"a\": "), std::nullopt);
}

/// A broken document read two calls below the test, so that the throw happens deeper than the catch.
[[gnu::noinline]] Value ReadBrokenDocument(std::string_view text) {
    return ParseJson(text);
}

// Keeping this helper and the one above out of line preserves their frames, on which the depth
// comparison below depends.
[[gnu::noinline]] Value ReadAsNumber(std::string_view text) {
    return ReadBrokenDocument(text).AsInt();
}

TEST_F(CoreValuesTest, AReadingErrorRemembersWhereItWasThrownNotWhereItWasCaught) {
    // The first text fails while being parsed, the second parses as a string and fails only in
    // AsInt, so both sources of the error are covered.
    for (const std::string_view text : {"{\"Name\": ", "\"not a number\""}) {
        try {
            ReadAsNumber(text);
            ADD_FAILURE() << text;
        } catch (const ValueError& error) {
            const CallStack caught;
            // ReadAsNumber alone is one frame deeper than the catch; a stack taken at the throw
            // must be deeper still.
            EXPECT_GT(error.ThrownFrom().Depth(), caught.Depth() + 1) << text;
            EXPECT_EQ(std::ranges::count(error.ThrownFrom().ToString(), '\n'), error.ThrownFrom().Depth() - 1);
        }
    }
}

TEST_F(CoreValuesTest, AStackTraceBeginsWithTheFunctionThatAskedForIt) {
    const CallStack here;
    const std::string asked = StackTrace();
    const std::string taken = here.ToString();
    // The same calls; only this function's line differs, as each was taken at a different spot in it.
    EXPECT_EQ(std::ranges::count(asked, '\n'), std::ranges::count(taken, '\n')) << asked;
    // Cutting at the first newline drops the top frame and leaves the callers, which must match
    // exactly.
    EXPECT_EQ(asked.substr(asked.find('\n')), taken.substr(taken.find('\n')));
}

TEST_F(CoreValuesTest, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5f));
    // Z turns right into up, X turns up into forward, and Y turns forward into right again, so
    // another order would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));
    EXPECT_THAT(EulerAngles(Euler(-20, -30, 40)), IsNear(Vec3(340, 330, 40), 1e-3f));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the angles may differ;
    // the rotations are compared instead.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 30, 10))), Euler(90, 30, 10)), 0.1f);
    // Straight up and down leave a look rotation without a usable up vector, and straight back
    // leaves the turning axis open.
    for (const Vec3& direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction, 1e-5f));
        EXPECT_THAT(FromToRotation(kForward, direction) * kForward, IsNear(direction, 1e-5f));
    }
    EXPECT_EQ(LookRotation(kZero), kIdentity);
}

TEST_F(CoreValuesTest, EveryEaseIsContinuousAtItsEnds) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Sampling just inside the ends exposes a jump that special handling of exactly 0 or 1
        // would hide.
        EXPECT_NEAR(Eased(ease, 1e-6f), 0, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 1 - 1e-6f), 1, 0.01f) << EnumName(ease);
    }
    // 1 - (1 - 0.5)² = 0.75.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_LT(Eased(Ease::InBack, 0.2f), 0);
}

TEST_F(CoreValuesTest, ASeedRepeatsItsDrawsAndRangesExcludeTheirEnd) {
    const auto draw = [] {
        std::vector<int> numbers(200);
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return numbers;
    };
    const std::vector<int> first = draw();
    // Two hundred draws from three values show that each one occurs and that the end, 2, does not.
    EXPECT_THAT(std::set(first.begin(), first.end()), testing::ElementsAre(-1, 0, 1));
    Relaunch();
    EXPECT_EQ(draw(), first);
    m_settings.seed = 2;
    Relaunch();
    EXPECT_NE(draw(), first);
}

}  // namespace
}  // namespace engine
