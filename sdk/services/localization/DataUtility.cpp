/*
 * Reads localization sheets into a table by key and language code, and computes file hashes. Parse
 * goes through the lines in order: until a header is found each line is tried as one, and from
 * then on each line is a row. Problems with titles and keys are logged and skipped, while an
 * unreadable sheet throws.
 */
#include "sdk/services/localization/DataUtility.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "sdk/services/localization/Parlavo.h"

#include <openssl/evp.h>

#include <ranges>

namespace ZandrelGames::Localization {

namespace {

/// Language codes by column.
using Columns = std::map<std::size_t, std::string>;

// The first cell belongs to the key column, so a language name there does not make the line a
// header.
bool NamesALanguage(const std::vector<std::string>& cells, const std::vector<Locale>& locales) {
    return std::ranges::any_of(cells | std::views::drop(1), [&locales](const std::string& cell) {
        return std::ranges::count(locales, cell, &Locale::name) > 0;
    });
}

/// None for a line that names no language: the header comes later.
Columns ReadHeader(const std::vector<std::string>& cells, const std::vector<Locale>& locales) {
    Columns columns;
    if (!NamesALanguage(cells, locales)) return columns;
    for (std::size_t column = 1; column < cells.size(); ++column) {
        const auto locale = std::ranges::find(locales, cells[column], &Locale::name);
        // A column that is unknown or repeated is left out and the rest still count. For "Key,
        // English, Foo, English" only column 1 is kept.
        if (locale == locales.end()) {
            engine::Log::Error(cells[column] + " title is not a valid language.");
        } else if (std::ranges::count(columns, locale->code, &Columns::value_type::second) > 0) {
            engine::Log::Error(cells[column] + " title not unique.");
        } else {
            columns[column] = locale->code;
        }
    }
    return columns;
}

void ReadRow(const std::vector<std::string>& cells, const Columns& columns, TextTable& output) {
    // The first row with a key wins. As the table is shared between calls, this also holds for a
    // key from an earlier sheet.
    const auto [row, isNew] = output.try_emplace(cells.front());
    if (!isNew) return engine::Log::Error(cells.front() + " key not unique.");
    for (const auto& [column, code] : columns) {
        // A short row leaves the later languages without an entry, whereas an empty cell is stored
        // as empty text.
        if (column < cells.size()) row->second[code] = cells[column];
    }
}

}  // namespace

std::string DataUtility::Md5(const std::filesystem::path& absolutePath) {
    const std::optional<std::string> bytes = engine::ReadFile(absolutePath);
    std::array<unsigned char, 16> digest{};
    if (!bytes || EVP_Digest(bytes->data(), bytes->size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) return {};
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // Each byte gives two digits, the high one first: 63 is 3 * 16 + 15 and becomes "3f". The 16
    // bytes make 32 characters.
    for (const unsigned char byte : digest) text += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    return text;
}

std::vector<std::string> DataUtility::ReadLines(const std::filesystem::path& path) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::optional<std::string> text = engine::ReadFile(path);
    if (!text) throw std::runtime_error("Could not read " + path.string());
    // Left in place, the mark would become part of the first cell.
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return engine::Split(engine::ReplaceAll(*text, "\r\n", "\n"), "\n");
}

void DataUtility::Parse(const std::filesystem::path& path, char separator, bool onlyActiveLanguages,
                        TextTable& output) {
    const std::vector<Locale> locales = onlyActiveLanguages ? Parlavo::ActiveLocales() : Parlavo::Config().locales;
    Columns columns;
    for (const std::string& line : ReadLines(path)) {
        if (line.empty()) continue;
        const std::vector<std::string> cells = engine::Split(line, {&separator, 1});
        // No columns means no header yet, so lines before it are dropped without a message.
        if (columns.empty()) {
            columns = ReadHeader(cells, locales);
        } else {
            ReadRow(cells, columns, output);
        }
    }
}

}  // namespace ZandrelGames::Localization
