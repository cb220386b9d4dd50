// Language files: a sheet of texts by key and language, and a table of texts in a data asset. A sheet is read or
// refused with a `std::runtime_error`; a table is loaded or refused with one.
#include "engine/assets/Codec.h"
#include "engine/core/Json.h"
#include "engine/ui/localization/StringTable.h"
#include "sdk/services/localization/DataUtility.h"
#include "tools/fuzz/Fuzz.h"

using ZandrelGames::Localization::DataUtility;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const std::filesystem::path file = fuzz::ScratchFile(text);
    try {
        DataUtility::ReadLines(file);
        ZandrelGames::Localization::TextTable table;
        DataUtility::Parse(file, '\t', false, table);
    } catch (const std::runtime_error&) {
    }
    try {
        const engine::StringTable strings = engine::FromValue<engine::StringTable>(engine::ParseJson(text));
        for (const engine::StringTable::Entry& entry : strings.Entries()) strings.TextOf(entry.id);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
