// Language files: the copy of "Languages/CODE.txt" in the data folder, which the player can edit, a sheet of texts by
// key and language, and the tables of texts in data assets. Each is read, or refused with the exception that its caller
// catches.
#include "engine/assets/Codec.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/ui/localization/StringTable.h"
#include "platform/device/Preferences.h"
#include "sdk/services/localization/DataUtility.h"
#include "sdk/services/localization/DefaultLocalizeService.h"
#include "sdk/services/localization/LocalizationUtility.h"
#include "sdk/services/localization/Parlavo.h"
#include "sdk/services/localization/tables/BasicLocalizeHelper.h"
#include "tools/fuzz/Fuzz.h"

using namespace ZandrelGames::Localization;

namespace {

constexpr const char* kLanguage = "en";

/// A data folder whose copy of the language file has been imported from the packaged one, so that the copy is read as
/// the player left it.
void ImportOnce() {
    fuzz::FreshDataFolder();
    platform::Preferences::SetString(std::string(LocalizationUtility::PrefsLangImported) + kLanguage,
                                     Parlavo::Config().Md5Hashes.at(kLanguage));
}

void ReadCopy(std::string_view text) {
    engine::ReplaceFile(LocalizationUtility::PersistentLanguageFilePath(kLanguage), text);
    DefaultLocalizeService service;
    try {
        service.Change(kLanguage);
    } catch (const std::invalid_argument&) {
    } catch (const std::runtime_error&) {
    }
    service.TryGet("Play");
}

void ReadSheet(std::string_view text) {
    const std::filesystem::path file = fuzz::ScratchFile(text);
    try {
        TextTable table;
        DataUtility::Parse(file, '\t', false, table);
    } catch (const std::runtime_error&) {
    }
}

/// Both kinds of table in a data asset.
void ReadTables(std::string_view text) {
    const std::optional<engine::Value> json = engine::TryParseJson(text);
    if (!json) return;
    try {
        const engine::StringTable strings = engine::FromValue<engine::StringTable>(*json);
        for (const engine::StringTable::Entry& entry : strings.Entries()) strings.TextOf(entry.id);
    } catch (const std::runtime_error&) {
    }
    try {
        const BasicLocalizeHelper helper(std::make_shared<BaseDataStore>(engine::FromValue<BaseDataStore>(*json)));
        helper.TryGet("Play");
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool imported = (ImportOnce(), true);
    (void)imported;
    const std::string_view text = fuzz::Text(data, size);
    ReadCopy(text);
    ReadSheet(text);
    ReadTables(text);
    return 0;
}

/// The packaged language files and string tables, and the first as a sheet.
std::vector<std::string> fuzz::Seeds() {
    std::vector<std::string> seeds;
    for (const char* file : {"assets/Languages/en.txt", "assets/Languages/de.txt",
                             "assets/Config/Localization/ConsentTexts.json", "assets/Languages/GameTexts.json"})
        seeds.push_back(Read(Repository() / file));
    std::string sheet = "Key\tEnglish\n";
    for (const std::string& line : engine::Split(seeds.front(), "\n")) {
        if (const std::size_t sign = line.find(" = "); sign != line.npos)
            sheet += line.substr(0, sign) + '\t' + line.substr(sign + 3) + '\n';
    }
    seeds.push_back(sheet);
    return seeds;
}
