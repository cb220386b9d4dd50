/*
 * Serves texts from a map that holds one language at a time. Loading compares the configured hash
 * with the one stored at the last import, copies the language file out of the assets when they
 * differ or the copy is gone, and then parses the copy. The new map replaces the old one only
 * after every line has been read.
 */
#include "sdk/services/localization/DefaultLocalizeService.h"

#include "engine/core/Files.h"
#include "platform/device/Preferences.h"
#include "sdk/foundation/logging/Extensions.h"
#include "sdk/services/localization/DataUtility.h"
#include "sdk/services/localization/LocalizationUtility.h"
#include "sdk/services/localization/Parlavo.h"

namespace ZandrelGames::Localization {

namespace {

std::string ImportedKey(const std::string& code) {
    return std::string(LocalizationUtility::PrefsLangImported) + code;
}

// Continuation bytes have the form 10xxxxxx. In "é", C3 A9, only C3 starts a character.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;  // in UTF-8
}

// Steps back over continuation bytes to the byte that starts the character, so a multi-byte one
// goes whole.
std::string_view WithoutLastCharacter(std::string_view text) {
    while (text.size() > 1 && !StartsCharacter(text.back())) text.remove_suffix(1);
    return text.substr(0, text.size() - 1);
}

std::string_view WithoutFirstCharacter(std::string_view text) {
    return text.empty() ? text
                        : std::string_view(std::find_if(text.begin() + 1, text.end(), StartsCharacter), text.end());
}

}  // namespace

std::optional<std::string> DefaultLocalizeService::TryGet(std::string_view key) const {
    const auto found = m_translations.find(key);
    return found == m_translations.end() ? std::nullopt : std::optional(found->second);
}

void DefaultLocalizeService::InvokeLanguageChangeWhenReady() {
    // The texts are in memory once LoadData returns, so there is nothing to wait for.
    Parlavo::InvokeLanguageChange();
}

void DefaultLocalizeService::LoadData(const std::string& code) {
    const auto expected = Parlavo::Config().Md5Hashes.find(code);
    if (expected == Parlavo::Config().Md5Hashes.end()) throw std::out_of_range("Md5Hashes lacks " + code);
    const std::filesystem::path copy = LocalizationUtility::PersistentLanguageFilePath(code);
    // The copy itself is not hashed. A new hash in the configuration is what makes a changed
    // language file get imported again.
    if (platform::Preferences::Get(ImportedKey(code)) != expected->second || !std::filesystem::exists(copy)) {
        // A failed import is only logged. The lines below then read the earlier copy, or throw if
        // there is none.
        ImportLanguage(code, expected->second);
    }
    // Filled aside, so a duplicate key or a failed read throws with the current texts untouched.
    Translations translations;
    for (const std::string& line : DataUtility::ReadLines(copy)) ReadLine(line, translations);
    m_translations = std::move(translations);
}

void DefaultLocalizeService::ImportLanguage(const std::string& code, const std::string& md5Hash) const {
    const std::string source = LocalizationUtility::LocalLanguageFilePath(code);
    const std::optional<std::string> bytes = engine::Assets::ReadBytes(source);
    if (bytes && engine::ReplaceFile(LocalizationUtility::PersistentLanguageFilePath(code), *bytes)) {
        // Stored only after the copy is replaced, so a failed import is tried again at the next
        // load.
        platform::Preferences::SetString(ImportedKey(code), md5Hash);
    } else {
        Utilities::Extensions::Error(*this, "Could not copy " + source);
    }
}

// The characters on either side of the first equals sign are dropped, whether or not they are blanks.
void DefaultLocalizeService::ReadLine(std::string_view line, Translations& translations) const {
    const std::size_t sign = line.find('=');
    // Lines without a sign, blank ones among them, and lines that begin with one are skipped
    // silently.
    if (sign == line.npos || sign == 0) return;
    // "PLAY = Start" gives "PLAY" and "Start", but "PLAY=Start" gives "PLA" and "tart". Later
    // equals signs stay in the text.
    const std::string key(WithoutLastCharacter(line.substr(0, sign)));
    const std::string_view text = WithoutFirstCharacter(line.substr(sign + 1));
    // The key is left out, so TryGet finds nothing and Get returns its fallback.
    if (text.empty()) return Utilities::Extensions::Warn(*this, "Empty translation: " + std::string(line));
    if (!translations.emplace(key, text).second) throw std::invalid_argument("Duplicate key: " + key);
}

}  // namespace ZandrelGames::Localization
