/*
 * Checks how Parlavo chooses a language, copies and parses its file and passes the texts on to
 * views, and how translation tables are looked up and imported. The fixture packages small
 * language files with a configuration that lists their hashes, and StartOnDevice relaunches on a
 * device of a given language. The stored language, the stored hashes and the copied files outlive
 * a relaunch, and several tests start repeatedly to see how these steer the next start. A changed
 * language file takes effect through WriteLanguage, Configure and StartOnDevice, in that order.
 */
#include "engine/core/Files.h"
#include "engine/ui/text/Text.h"
#include "platform/device/Preferences.h"
#include "sdk/services/localization/DataUtility.h"
#include "sdk/services/localization/LocalizationUtility.h"
#include "sdk/services/localization/Parlavo.h"
#include "sdk/services/localization/tables/BasicLocalizeHelper.h"
#include "sdk/services/localization/tables/RawDataStore.h"
#include "sdk/services/localization/views/LocalizedView.h"
#include "tests/support/SdkTest.h"

namespace {

using namespace ZandrelGames::Localization;
namespace fs = std::filesystem;

/// Three languages of our own: English, German, and French, whose file is not packaged.
class ParlavoTest : public tests::SdkTest {
protected:
    ParlavoTest() {
        // Holds one line for each parsing case: a second equals sign, an empty text, an empty key,
        // no sign at all, and a sign without spaces.
        WriteLanguage("en",
                      "Play = Play now\nSum = 1 = 2\nEmpty = \n= orphan\nNo sign here\nTight=xy\r\n"
                      "Grüße = Hello\nPromo = Ad\n");
        WriteLanguage("de", "\xEF\xBB\xBFPlay = Jetzt spielen\r\nGrüße = Hallo\r\n");
        // The repeated key is deliberate: it makes loading Italian fail after its file has been
        // found.
        WriteLanguage("it", "Play = Gioca\nPlay = Gioca ora\n");
        // A hash with no file behind it, so that French is a known, active language whose copy
        // cannot be made.
        m_hashes["fr"] = "0123456789abcdef0123456789abcdef";
        Configure();
    }

    // Turkish is listed but inactive, whereas Japanese and Portuguese are not listed at all; the
    // fallback test needs both kinds. The hashes are taken as they stand now, so this has to run
    // after the files are written.
    void Configure() {
        engine::ValueMap hashes;
        for (const auto& [code, hash] : m_hashes) hashes.Set(code, hash);
        WriteAsset(
            "Config/LanguageConfig.json",
            engine::ToJson(engine::ValueMap{
                {"locales", engine::ParseJson(R"([{"code": "en", "name": "English"}, {"code": "de", "name": "German"},
                                                         {"code": "fr", "name": "French"}, {"code": "it", "name": "Italian"},
                                                         {"code": "tr", "name": "Turkish"}])")},
                {"ActiveLocaleSettings",
                 engine::ParseJson(R"({"English": true, "German": true, "French": true, "Italian": true,
                                              "Turkish": false})")},
                {"Md5Hashes", hashes},
                {"DefaultLanguage", "English"},
                {"DefaultLanguageCode", "en"}}));
    }

    void WriteLanguage(const std::string& code, std::string_view text) {
        const std::string file = "Languages/" + code + ".txt";
        WriteAsset(file, text);
        // Hashes the file on disk, so it must come after the write. The configuration learns of
        // the new hash at the next Configure.
        m_hashes[code] = DataUtility::Md5(m_folder.Path() / "assets" / file);
    }

    void StartOnDevice(std::string_view languageCode) {
        Override("Config/Device", engine::ToJson(engine::ValueMap{{"languageCode", std::string(languageCode)}}));
        Relaunch();
        Parlavo::InjectDefault();
    }

    // Asks for the service at every call, so that a relaunch or a newly injected service is picked
    // up.
    static ILocalizeService& Texts() { return *Parlavo::Instance()->MainService(); }
    static std::string StoredHash(const std::string& code) {
        return platform::Preferences::GetString(std::string(LocalizationUtility::PrefsLangImported) + code);
    }

    std::map<std::string, std::string> m_hashes;
};

TEST_F(ParlavoTest, ReadsTheFileByItsOwnRule) {
    StartOnDevice("en");
    ASSERT_TRUE(Parlavo::Instance()->IsReady());
    ILocalizeService* const first = Parlavo::Instance()->MainService();
    // A second injection must be refused with a log line and leave the first service in place.
    Parlavo::InjectDefault();
    EXPECT_EQ(CountLogged("Cannot register DefaultLocalizeService, localization service has already been initialized."),
              1);
    EXPECT_EQ(Parlavo::Instance()->MainService(), first);
    // The line is split at its first equals sign, and one character on either side is dropped as
    // the expected space. "Sum = 1 = 2" thus gives "1 = 2", while "Tight=xy" loses its t and x and
    // becomes the key "Tigh" with the text "y". Lines with an empty key, an empty text or no sign
    // yield no entry.
    const struct {
        const char* key;
        std::optional<std::string> text;
    } cases[] = {
        {"Play", "Play now"}, {"Sum", "1 = 2"}, {"Tigh", "y"},        {"Grüße", "Hello"},
        {"Empty", {}},        {"", {}},         {"No sign here", {}}, {"Promo", "Ad"},
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(Texts().TryGet(key), text) << key;
    EXPECT_EQ(CountLogged("Empty translation: Empty = "), 1);
}

TEST_F(ParlavoTest, KeepsTheLanguageThatItChoseFromTheDevice) {
    StartOnDevice("de");
    EXPECT_EQ(Texts().Get("Play"), "Jetzt spielen") << "a byte-order mark and CR LF are read";
    EXPECT_EQ(platform::Preferences::GetString(LocalizationUtility::PrefActiveLanguage), "de");
    // The device now says English, but the language stored by the first start takes precedence.
    StartOnDevice("en");
    EXPECT_EQ(Parlavo::ActiveLanguageCode(), "de");
    EXPECT_EQ(Texts().Get("Grüße"), "Hallo");

    Parlavo::InvokeLanguageChange("en");
    EXPECT_EQ(Texts().Get("Play"), "Play now");
    int changes = 0;
    // Added after the real change above, so that the counter would see nothing but a report for
    // the repeated request.
    Parlavo::OnLanguageChange().Add([&changes](const std::string&) { ++changes; });
    Parlavo::InvokeLanguageChange("en");
    EXPECT_EQ(changes, 0) << "it is the language already";
}

TEST_F(ParlavoTest, FallsBackToTheDefaultForAnUnknownOrInactiveLanguage) {
    StartOnDevice("ja");
    EXPECT_EQ(Parlavo::ActiveLanguageCode(), "en");
    // Without this the stored "en" would win and the device's Turkish would never be considered.
    platform::Preferences::DeleteKey(LocalizationUtility::PrefActiveLanguage);
    StartOnDevice("tr");
    EXPECT_EQ(Parlavo::ActiveLanguageCode(), "tr") << "the request is kept";
    EXPECT_EQ(Texts().ActiveLanguage(), "en") << "what is loaded is the default";
    EXPECT_EQ(CountLogged("Selected Language tr is not among active locales, resetting to default en."), 1);
    EXPECT_FALSE(Parlavo::Instance()->ChangeLanguageByCode("ja"));
    EXPECT_EQ(CountLogged("Cannot find a ja in existing locales."), 1);
    EXPECT_EQ(Parlavo::ActiveLanguageCode(), "tr");

    // An unknown stored language leads to the default, not to the device's German, although German
    // is active.
    platform::Preferences::SetString(LocalizationUtility::PrefActiveLanguage, "pt");
    StartOnDevice("de");
    EXPECT_EQ(Parlavo::ActiveLanguageCode(), "en") << "a stored language that no game knows any more";
    EXPECT_EQ(Texts().Get("Play"), "Play now");
}

TEST_F(ParlavoTest, CopiesAFileAgainWhenItChangesOrIsGone) {
    StartOnDevice("en");
    const fs::path copy = LocalizationUtility::PersistentLanguageFilePath("en");
    EXPECT_EQ(StoredHash("en"), m_hashes["en"]);
    // Changes the copy and leaves the stored hash alone. The start compares the stored hash with
    // the configured one and does not hash the copy, so the edited text is read.
    engine::ReplaceFile(copy, "Play = Edited on the device\n");
    StartOnDevice("en");
    EXPECT_EQ(Texts().Get("Play"), "Edited on the device") << "the hash still matches";

    // The hashes still match here, so it is the absence of the file that causes the new copy.
    fs::remove(copy);
    StartOnDevice("en");
    EXPECT_EQ(Texts().Get("Play"), "Play now");

    // Now the configured hash differs from the stored one, which replaces the copy and updates the
    // stored hash.
    WriteLanguage("en", "Play = Play the new build\n");
    Configure();
    StartOnDevice("en");
    EXPECT_EQ(Texts().Get("Play"), "Play the new build");
    EXPECT_EQ(StoredHash("en"), m_hashes["en"]);
}

TEST_F(ParlavoTest, AFailedLoadLeavesTheHelperFreeForTheNextChange) {
    StartOnDevice("en");
    EXPECT_THROW(Parlavo::InvokeLanguageChange("fr"), std::exception) << "no file was packaged";
    EXPECT_EQ(StoredHash("fr"), "") << "nothing was copied";
    // Unlike French, this file exists, so the failure comes from reading it. The change to German
    // below must work after both kinds of failure.
    EXPECT_THROW(Parlavo::InvokeLanguageChange("it"), std::exception) << "a key twice";
    Parlavo::InvokeLanguageChange("de");
    EXPECT_EQ(Texts().ActiveLanguage(), "de");
    EXPECT_EQ(Texts().Get("Play"), "Jetzt spielen");
}

TEST_F(ParlavoTest, AViewKeepsAKeysTextWhereTheNewLanguageLacksItAndCatchesUpWhenShown) {
    StartOnDevice("en");
    engine::SceneObject& screen = Build(R"({"children": [
        {"name": "Promo", "template": "Templates/UI/Label"}, {"name": "Play", "template": "Templates/UI/Label"}],
        "components": {"LocalizedView": {"localizedTexts": {"Promo": "Promo", "Play": "Play"}}}})");
    const auto label = [&screen](std::string_view name) {
        return screen.FindChild(name)->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(label("Promo"), "Ad");
    EXPECT_EQ(label("Play"), "Play now");

    const engine::Ref<LocalizedView> view = screen.GetComponent<LocalizedView>();
    std::vector<std::string> heard;
    // The key is already bound by the view, so this call must be logged and its callback never
    // used, neither now nor at the language changes below.
    view->Set("Play", [&heard](bool, const std::string& text) { heard.push_back(text); });
    EXPECT_EQ(CountLogged("Play already exists."), 1);
    EXPECT_TRUE(heard.empty()) << "the first subject stays";
    // Subscribing to an unknown key and removing one log the same message, hence the count of two.
    view->Subscribe("Missing", [&heard](bool, const std::string& text) { heard.push_back(text); });
    view->Remove("Missing");
    EXPECT_EQ(CountLogged("Missing does not exist."), 2);
    EXPECT_TRUE(heard.empty());

    Parlavo::InvokeLanguageChange("de");
    EXPECT_EQ(label("Play"), "Jetzt spielen");
    EXPECT_EQ(label("Promo"), "Ad") << "German has no such key";

    // A hidden view does not follow the change to English. It keeps the German text until it is
    // shown again, and then reads the current one.
    screen.SetActive(false);
    Parlavo::InvokeLanguageChange("en");
    EXPECT_EQ(label("Play"), "Jetzt spielen");
    screen.SetActive(true);
    EXPECT_EQ(label("Play"), "Play now");
}

TEST_F(ParlavoTest, ATableAnswersInTheDefaultLanguageWhenTheActiveOneIsMissing) {
    StartOnDevice("de");
    auto table = std::make_shared<RawDataStore>();
    // The three rows cover the order of lookup: the active German first, then the default English,
    // then the caller's fallback. A row with nothing but Italian counts as having no text.
    table->Data = {{"Both", {{"en", "Both"}, {"de", "Beide"}}},
                   {"English", {{"en", "Only English"}}},
                   {"Italian", {{"it", "Solo italiano"}}}};
    BasicLocalizeHelper helper(table);
    helper.InitializeDefault();
    EXPECT_EQ(helper.Get("Both"), "Beide");
    EXPECT_EQ(helper.Get("English"), "Only English");
    EXPECT_EQ(helper.Get("Italian", "fallback"), "fallback");
    EXPECT_EQ(helper.Get("Nowhere", "fallback"), "fallback");
}

TEST_F(ParlavoTest, ImportsSheetsInOrderAndKeepsTheFirstRowOfAKey) {
    StartOnDevice("en");
    const fs::path first = m_folder.Path() / "first.tsv";
    const fs::path second = m_folder.Path() / "second.tsv";
    // The first line names no language and is passed over, so the second becomes the header. Its
    // Klingon column and its second English column are ignored, as is the cell beyond the last
    // title. Quit has no German cell and gets no German entry, not even an empty one.
    engine::ReplaceFile(first,
                        "Notes\tnothing here\n"
                        "Key\tEnglish\tGerman\tKlingon\tEnglish\n"
                        "Play\tPlay\tSpielen\tQuj\tAgain\tbeyond\n"
                        "Quit\tQuit\n");
    engine::ReplaceFile(second, "Key\tGerman\nPlay\tNochmal\nBack\tZurück\n");
    RawDataStore table;
    // An import replaces the table's contents, so this row must be gone afterwards.
    table.Data = {{"Stale", {{"en", "gone"}}}};
    // The doubled comma leaves an empty path in the list, which the import has to skip.
    table.importPaths = first.string() + ",," + second.string();
    table.Import();
    // Play keeps its row from the first sheet, so "Nochmal" is dropped, while Back is new and
    // comes from the second sheet.
    EXPECT_EQ(table.Data, (TextTable{{"Back", {{"de", "Zurück"}}},
                                     {"Play", {{"en", "Play"}, {"de", "Spielen"}}},
                                     {"Quit", {{"en", "Quit"}}}}));
    EXPECT_EQ(CountLogged("nothing here title is not a valid language."), 0)
        << "a line naming no language is no header";
    EXPECT_EQ(CountLogged("Klingon title is not a valid language."), 1);
    EXPECT_EQ(CountLogged("English title not unique."), 1);
    EXPECT_EQ(CountLogged("Play key not unique."), 1);

    // A list of nothing but separators must leave the table as it is and not empty it.
    table.importPaths = ",,";
    table.Import();
    EXPECT_EQ(table.Data.size(), 3u) << "no sheet named, nothing changes";
}

}  // namespace
