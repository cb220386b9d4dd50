/*
 * Checks the encrypted key-value store Kopple from its typed Get and Set down to the bytes it
 * writes. Sample stores from stores.json supply both finished blobs, which are opened as they
 * stand, and plaintexts, which are compared, cut up or altered and then sealed again. The pass
 * phrase from that file goes into the configuration and into Seal, so hand-made streams get
 * through decryption and reach the parser. Errors arrive through a handler that counts corruptions
 * in the fixture, and tests compare that count with the number of times they opened something
 * unreadable.
 */
#include "engine/core/Files.h"
#include "platform/device/Preferences.h"
#include "sdk/foundation/inventory/InventoryPayload.h"
#include "sdk/foundation/storage/Encryptor.h"
#include "sdk/foundation/storage/Kopple.h"
#include "sdk/foundation/storage/KoppleUtils.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::KoppleModule;
using namespace std::string_literals;
using platform::Preferences;
using testing::ElementsAre;
using ZandrelGames::HollinModule::Models::InventoryEntry;
using ZandrelGames::HollinModule::Models::InventoryPayload;

/// Some of the members of the record that the vectors hold, and one that it lacks.
struct Reminder {
    // The name under which the record stands in the stored data. It has to match the sample
    // stores, or the notifications in them no longer find this type.
    static constexpr std::string_view kStoredName = "ZandrelGames.PendraModule.Notification";

    int Id = 0;
    std::string Title;
    std::optional<std::string> Subtitle;
    std::string Body;
    std::string ExtraData;
    DateTime DeliveryDate;
    std::optional<TimeSpan> RepeatInterval;
    std::optional<TimeSpan> DeliveryInterval;
    // The sample records have no such member, so a record read from them must keep this 0.5.
    float Loudness = 0.5f;

    static void Describe(engine::Fields<Reminder>& fields) {
        fields.Add("Id", &Reminder::Id);
        fields.Add("Title", &Reminder::Title);
        fields.Add("Subtitle", &Reminder::Subtitle);
        fields.Add("Body", &Reminder::Body);
        fields.Add("ExtraData", &Reminder::ExtraData);
        fields.Add("DeliveryDate", &Reminder::DeliveryDate);
        fields.Add("RepeatInterval", &Reminder::RepeatInterval);
        fields.Add("DeliveryInterval", &Reminder::DeliveryInterval);
        fields.Add("Loudness", &Reminder::Loudness);
    }
    // Compares all members, so one assertion on a list of reminders covers each field, defaults
    // included.
    bool operator==(const Reminder&) const = default;
};

const DateTime kVectorDate(639090864000000000, engine::DateTimeKind::Utc);

// Gives the four bytes of the number in the machine's own order; on a little-endian machine
// Int32(1) is 01 00 00 00.
std::string Int32(std::int32_t number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

class KoppleTest : public tests::SdkTest {
protected:
    void SetUp() override {
        Override("Config/KoppleConfig", engine::ToJson(ValueMap{{"PassPhrase", m_passPhrase}}));
        SdkTest::SetUp();
        // Both types must be known before a test opens a store that holds them. InventoryEntry is
        // not registered by itself, which WhatCouldNotBeReadBackIsNotWritten relies on.
        StoredTypes::Register<InventoryPayload>();
        StoredTypes::Register<std::vector<Reminder>>();
    }

    Value Vector(std::string_view name) const {
        for (const Value& store : m_vectors["stores"].AsList()) {
            if (store["name"].AsString() == name) return store;
        }
        // A mistyped name ends the test here instead of passing on an empty value.
        throw std::out_of_range("no such vector");
    }

    std::string Plaintext(std::string_view name) const {
        return KoppleUtils::FromBase64(Vector(name)["plaintext"].AsString());
    }

    // Adds one for CorruptedFile and nothing for other errors. The handler holds a pointer to the
    // fixture, so it must not be called after the test has ended.
    KoppleErrorHandler CountErrors() {
        return [this](KoppleError error) { m_corruptions += error == KoppleError::CorruptedFile; };
    }

    // Without autosave a store opened here leaves the preferences alone until Save is called.
    std::unique_ptr<Kopple> Open(bool autosave = false) { return Kopple::Prefs("store", CountErrors(), autosave); }

    std::unique_ptr<Kopple> OpenText(const std::string& text) {
        Preferences::SetString("store", text);
        return Open();
    }

    std::unique_ptr<Kopple> OpenVector(std::string_view name) { return OpenText(Vector(name)["blob"].AsString()); }

    // Encrypts with the pass phrase the store itself uses, so what gets refused is the stream and
    // not its wrapping.
    std::string Seal(std::string_view stream) const {
        return KoppleUtils::ToBase64(Encryptor::Encrypt(stream, m_passPhrase));
    }

    // Must stay above m_passPhrase: members are initialized in the order of their declaration, and
    // the phrase is read from here.
    const Value m_vectors = engine::ParseJson(engine::ReadFile(tests::TestData() / "stores.json").value());
    const std::string m_passPhrase = m_vectors["passPhrase"].AsString();
    int m_corruptions = 0;
};

TEST_F(KoppleTest, OpensTheStoresOfAnIndependentWriter) {
    EXPECT_TRUE(OpenVector("empty")->storedValues.empty());

    const auto player = OpenVector("player data");
    EXPECT_EQ(player->Get<std::uint64_t>("Level"), 7u);
    // The fallback is the opposite of the stored value, so a key that was not found would show up
    // as true.
    EXPECT_FALSE(player->Get("FirstSession", true));
    EXPECT_EQ(player->Get<std::string>("AppVersion"), "1.2.3");

    EXPECT_THAT(OpenVector("inventory")->Get<InventoryPayload>("inventory").items,
                ElementsAre(InventoryEntry{"qp-Player-Coin", 1740}, InventoryEntry{"qp-Weapon-Default", 1},
                            InventoryEntry{"qp-Armor-Default", 1}, InventoryEntry{"qp-Arrow-Default", 1},
                            InventoryEntry{"zv-noads-dataitem", 1}));

    const auto ads = OpenVector("ads");
    EXPECT_FALSE(ads->Get("FirstSession", true));
    EXPECT_EQ(ads->Get<double>("CumulativeRevenue"), 0.125);
    EXPECT_EQ(ads->Get<int>("RewardedImpressionCount"), 3);
    EXPECT_EQ(ads->Get<DateTime>("InterstitialAdNextShowTime"), kVectorDate);
    // The kind is checked on its own, so the test does not depend on whether comparing dates takes
    // it into account.
    EXPECT_EQ(ads->Get<DateTime>("InterstitialAdNextShowTime").Kind(), engine::DateTimeKind::Utc);

    const auto consent = OpenVector("consent");
    using Consents = std::map<std::string, bool>;
    EXPECT_EQ(consent->Get<Consents>("ConsentMap"), (Consents{{"fHczTMzX8", true}, {"diWdt4yLB", false}}));
    EXPECT_EQ(consent->Get("TcString", "absent"s), "");

    const Reminder daily{.Id = 1,
                         .Title = "Back to the front",
                         .Body = "Günlük ödül",
                         .DeliveryDate = kVectorDate,
                         .RepeatInterval = TimeSpan::FromDays(1)};
    const Reminder once{
        .Id = 2, .Title = "Back to the front", .DeliveryDate = kVectorDate, .DeliveryInterval = TimeSpan::FromHours(3)};
    EXPECT_THAT(OpenVector("notifications")->Get<std::vector<Reminder>>("ScheduledNotifications"),
                ElementsAre(daily, once));
    EXPECT_EQ(m_corruptions, 0);
}

TEST_F(KoppleTest, WritesTheSameBytesAsTheIndependentWriterWhereTheFormatLeavesNoChoice) {
    EXPECT_EQ(KoppleUtils::Serialize({}), Plaintext("empty"));

    // Object ids and the order of keys are free, so of a filled store only the class descriptions can be compared.
    const std::string ours = KoppleUtils::Serialize(OpenVector("inventory")->storedValues);
    const std::string theirs = Plaintext("inventory");
    // Each pair cuts a piece out of their stream, from the first text up to but not including the
    // second, and our stream must contain it unchanged. The byte before a member name is its
    // length, 6 for _items and itemId and 3 for key, which keeps the search from matching the tail
    // of a longer name.
    for (const auto& [first, last] : {std::pair{"Dictionary`2", "[]"},
                                      {"InventoryPayload", "]]"},
                                      {"\x06_items", "[]"},
                                      {"\x06itemId", "\x08"},
                                      {"\x03key", "\x02"}}) {
        const std::size_t start = theirs.find(first);
        EXPECT_THAT(ours, testing::HasSubstr(theirs.substr(start, theirs.find(last, start) - start))) << first;
    }
    // Other ids and another order of keys do not change the length, so the total can still be
    // compared.
    EXPECT_EQ(ours.size(), theirs.size());
}

TEST_F(KoppleTest, EveryKindKeepsItsTypeAndValueInBothPlaces) {
    // The same -7 is stored as int and as long, so a lost type would show. The long text ends in a
    // zero byte and a non-ASCII letter; the s suffix is needed there, as a plain literal would end
    // at the zero.
    const StoredValues values{
        {"none", StoredValue::Of(std::optional<TimeSpan>())},
        {"bool", StoredValue::Of(true)},
        {"int", StoredValue::Of(-7)},
        {"long", StoredValue::Of(std::int64_t{-7})},
        {"unsigned", StoredValue::Of(std::numeric_limits<std::uint64_t>::max())},
        {"float", StoredValue::Of(0.1f)},
        {"double", StoredValue::Of(0.1)},
        {"date", StoredValue::Of(DateTime::MaxValue())},
        {"span", StoredValue::Of(std::optional(TimeSpan(-5)))},
        {"text", StoredValue::Of(std::string(20'000, 'x') + "\0ö"s)},
        {"texts", StoredValue::Of(std::vector{"a"s, ""s})},
        {"numbers", StoredValue::Of(std::vector{1, 2, 3})},
        {"no flags", StoredValue::Of(std::map<std::string, bool>())},
        {"flags", StoredValue::Of(std::map<std::string, bool>{{"a", true}, {"b", false}})},
        {"names", StoredValue::Of(std::map<std::string, std::string>{{"a", "b"}})},
        {"nothing owned", StoredValue::Of(InventoryPayload())},
    };
    const std::vector<Reminder> reminders{{.Id = 1, .Subtitle = "below", .RepeatInterval = TimeSpan(9)},
                                          {.Loudness = 1}};
    // The two ways of opening share one signature, so the same steps run against the preferences
    // and against a file.
    for (const auto open : {&Kopple::Prefs, &Kopple::PersistentPath}) {
        const auto store = open("store", CountErrors(), true);
        store->storedValues = values;
        // With autosave on, this Set writes the whole map, including the values assigned directly
        // above.
        store->Set("reminders", reminders);

        const auto reopened = open("store", CountErrors(), false);
        EXPECT_EQ(reopened->Get<std::vector<Reminder>>("reminders"), reminders);
        EXPECT_EQ(reopened->Get<std::optional<TimeSpan>>("span"), TimeSpan(-5));
        // Taken out so that the rest can be compared with the original map as a whole.
        reopened->storedValues.erase("reminders");
        EXPECT_TRUE(reopened->storedValues == values);
    }
    EXPECT_EQ(m_corruptions, 0);
    EXPECT_TRUE(std::filesystem::exists(DataPath() / "store.kopple"));
}

TEST_F(KoppleTest, ReadingAsAnotherTypeIsAnErrorAndNotAConversion) {
    const auto store = Open();
    store->Set("count", 3);
    // Even a 3 that would fit is not widened. The fallback form of Get, below, is for a key that
    // does not exist.
    EXPECT_THROW(store->Get<std::int64_t>("count"), engine::ValueError);
    EXPECT_THROW(store->Get<InventoryPayload>("count"), engine::ValueError);
    EXPECT_EQ(store->Get("absent", 9), 9);
}

TEST_F(KoppleTest, WritesOnlyWhenAskedAndNeverTheSameBlobTwice) {
    const auto store = Open();
    EXPECT_EQ(CountLogged("Kopple : No save file found. Creating new one."), 1);
    store->Set("coins", 1);
    EXPECT_FALSE(Preferences::HasKey("store"));

    store->Save();
    const std::string first = Preferences::GetString("store");
    // Save goes through to the preferences on disk, not just to the copy in memory.
    EXPECT_THAT(engine::ReadFile(DataPath() / "preferences.json").value_or(""), testing::HasSubstr(first));
    store->Save();
    // The values have not changed, yet the text differs, so blobs cannot be compared to find out
    // whether two stores are equal.
    EXPECT_NE(Preferences::GetString("store"), first);
    // The sum is 2144 bytes before Base64. The first 64 are the header, whose length the
    // unreadable cases below approach with 63 and 64 bytes.
    EXPECT_EQ(KoppleUtils::FromBase64(first).size(), 64u + 2048 + 32);
    EXPECT_EQ(CountLogged(m_passPhrase), 0);
}

TEST_F(KoppleTest, WhatCouldNotBeReadBackIsNotWritten) {
    const auto store = Open(true);
    store->Set("coins", 1);
    // With this entry in the map the autosave is refused and reported once, and the blob written
    // for coins stays in place.
    store->Set("stray", InventoryEntry{"not registered", 1});
    EXPECT_EQ(m_corruptions, 1);
    EXPECT_EQ(Open()->Get<int>("coins"), 1);
}

TEST_F(KoppleTest, AnUnreadableStoreOpensEmptyAndItsBlobIsKept) {
    const std::string good = Vector("inventory")["blob"].AsString();
    // The opening bytes of a genuine stream, so that the hand-made ones fail at what follows and
    // not at their start.
    const std::string header = Plaintext("empty").substr(0, 17);
    std::string nested = header + "\x10"s + Int32(1) + Int32(1);
    // Adds arrays 2 to 4999, each the single element of the one before. A reader that recursed
    // without a limit could run out of stack.
    for (int id = 2; id < 5000; ++id) nested += "\x10"s + Int32(id) + Int32(1);

    // The cases move inward: text that is not a proper blob, then one that does not decrypt, then
    // streams that decrypt but hold something unacceptable. Cutting at 640 characters leaves valid
    // Base64 for 480 bytes, so the length of the ciphertext is at fault. The replacement for
    // InventoryPayload also has 16 letters, so the length bytes in that stream still agree and the
    // type's name is what gets refused.
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "*" + good},
        {"only padding", "===="},
        {"shorter than its header", KoppleUtils::ToBase64(std::string(63, 'x'))},
        {"no ciphertext", KoppleUtils::ToBase64(std::string(64, 'x'))},
        {"cut short", good.substr(0, 640)},
        {"another pass phrase", KoppleUtils::ToBase64(Encryptor::Encrypt(Plaintext("inventory"), "other"))},
        {"the root is a string", Seal(header + "\x06"s + Int32(1) + "\x01x\x0B")},
        {"no root", Seal(header + "\x0B")},
        {"a huge string", Seal(header + "\x06"s + Int32(1) + "\xFF\xFF\xFF\xFF\x07")},
        {"a huge array of nulls",
         Seal(header + "\x10"s + Int32(1) + Int32(INT32_MAX) + "\x0E" + Int32(INT32_MAX) + "\x0B")},
        {"a negative length", Seal(header + "\x10"s + Int32(1) + Int32(-1) + "\x0B")},
        {"a class that is its own model", Seal(header + "\x01"s + Int32(1) + Int32(1) + "\x0B")},
        {"deep nesting", Seal(nested)},
        {"an unregistered record",
         Seal(engine::ReplaceAll(Plaintext("inventory"), "InventoryPayload", "LaunchAProgram!!"))},
    };
    for (int copy = 1; const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        m_corruptions = 0;
        OpenText(text);
        // Opened a second time because failing to read must leave the blob where it is: each open
        // reports it once, two in all.
        const auto store = Open();
        EXPECT_TRUE(store->storedValues.empty());
        EXPECT_EQ(m_corruptions, 2);
        store->Save();
        // The copies add up over the loop as store.corrupted, store.corrupted2 and so on to 14.
        // Two opens and a Save must make just one copy, or the next case would find its number
        // taken.
        EXPECT_EQ(Preferences::GetString("store.corrupted" + (copy > 1 ? std::to_string(copy) : "")), text);
        ++copy;
    }
}

TEST_F(KoppleTest, AnUnreadableFileIsKeptToo) {
    engine::ReplaceFile(DataPath() / "store.kopple", "garbage");
    Kopple::PersistentPath("store", CountErrors(), true)->Set("coins", 1);
    EXPECT_EQ(m_corruptions, 1);
    EXPECT_EQ(engine::ReadFile(DataPath() / "store.kopple.corrupted"), "garbage");
}

TEST_F(KoppleTest, AFileThatCouldNotBeWrittenIsLeftWhole) {
    const auto store = Kopple::PersistentPath("store", CountErrors(), true);
    store->Set("coins", 1);
    // Writes to /dev/full fail as if the disk had no room left. The link stands where the save
    // puts its temporary file, so the failure comes before store.kopple itself is touched.
    std::filesystem::create_symlink("/dev/full", DataPath() / "store.kopple.tmp");
    store->Set("coins", 2);
    EXPECT_EQ(CountLogged("KopplePersistentPath.Save() operation raised an error."), 1);
    EXPECT_EQ(store->Get<int>("coins"), 2);
    EXPECT_EQ(Kopple::PersistentPath("store", CountErrors(), false)->Get<int>("coins"), 1);
    // This gets through only if the link no longer stands in the way, so a failed save must not
    // block the next one.
    store->Save();
    EXPECT_EQ(Kopple::PersistentPath("store", CountErrors(), false)->Get<int>("coins"), 2);
    EXPECT_EQ(m_corruptions, 0);
}

TEST_F(KoppleTest, OneTextReferredToEverywhereCannotFillTheMemory) {
    std::vector<std::string> texts(5000);
    texts[0] = std::string(100'000, 'x');
    std::string stream = KoppleUtils::Serialize({{"texts", StoredValue::Of(texts)}});
    const std::size_t start = stream.find(texts[0]);
    // Builds a reference to the first text. Its id starts seven bytes before the letters: four for
    // the id, then three for the length, since 100,000 does not fit into two groups of seven bits.
    const std::string reference = "\x09" + stream.substr(start - 7, 4);
    stream.resize(start + texts[0].size());
    // Each of the 4,999 references takes five bytes, yet reading them as separate texts would need
    // about 500 MB from a stream of roughly 125 KB.
    for (std::size_t i = 1; i < texts.size(); ++i) stream += reference;

    OpenText(Seal(stream + "\x0B"));
    EXPECT_EQ(CountLogged("the values are too large"), 1);
}

TEST_F(KoppleTest, ADamagedStreamIsReadOrRefusedButDoesNoHarm) {
    engine::RandomStream random(7);
    for (const Value& vector : m_vectors["stores"].AsList()) {
        const std::string plaintext = Plaintext(vector["name"].AsString());
        // The zeros at the end are taken off first; a cut within them would leave a complete
        // stream, and the check for a throw below would not hold.
        const std::string stream = plaintext.substr(0, plaintext.find_last_not_of('\0') + 1);
        for (std::size_t at = 0; at < stream.size(); ++at) {
            EXPECT_THROW(KoppleUtils::Deserialize(stream.substr(0, at)), std::runtime_error);
            std::string damaged = stream;
            // Odd positions draw from small numbers and even ones from the whole range of a byte.
            // The fixed seed makes a failure repeatable.
            damaged[at] = static_cast<char>(random.Range(0, at % 2 ? 18 : 256));
            StoredValues values;
            try {
                // A std::runtime_error is an accepted answer; an exception of another kind ends
                // the test.
                values = KoppleUtils::Deserialize(damaged);
            } catch (const std::runtime_error&) {
                continue;
            }
            // Whatever was accepted must also be writable and readable again, with the same number
            // of values.
            EXPECT_EQ(KoppleUtils::Deserialize(KoppleUtils::Serialize(values)).size(), values.size());
        }
    }
}

TEST_F(KoppleTest, OpensAsynchronouslyInTheNextFrame) {
    for (const std::string& text : {Vector("ads")["blob"].AsString(), ""s, "damaged"s}) {
        Preferences::SetString("store", text);
        std::unique_ptr<Kopple> store;
        Kopple::PrefsAsync("store", CountErrors(), false, [&](auto opened) { store = std::move(opened); });
        // The callback must not run inside the call, even when there is nothing to read.
        EXPECT_FALSE(store);
        RunFrames(1);
        ASSERT_TRUE(store);
        // Only the sample blob is longer than 100 characters, so the length tells which pass
        // should find the key.
        EXPECT_EQ(store->Has("CumulativeRevenue"), text.size() > 100);
    }
    // Just "damaged" counts as corrupt; an empty text is treated as having no store.
    EXPECT_EQ(m_corruptions, 1);
}

}  // namespace
