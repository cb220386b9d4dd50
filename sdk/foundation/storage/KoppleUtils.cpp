/*
 * Names and reads store files, turns stored values into bytes and back, and recodes bytes as
 * Base64 for the preferences. Failures take two forms: `ReadFromDisk` gives an empty string, while
 * `FromBase64` throws a `std::runtime_error`, which `Kopple::Load` treats as a corrupted store.
 * The functions keep no state of their own.
 */
#include "sdk/foundation/storage/KoppleUtils.h"

#include "engine/core/Files.h"
#include "platform/device/DataFolder.h"
#include "sdk/foundation/storage/format/StoreReader.h"
#include "sdk/foundation/storage/format/StoreWriter.h"

#include <openssl/evp.h>

namespace ZandrelGames::KoppleModule {

namespace {

/// Runs one of the library's Base64 functions. The result is empty when it fails.
std::string Recode(int (*code)(unsigned char*, const unsigned char*, int), std::string_view input) {
    // Encoding needs four characters for every three bytes begun, and a closing zero: one byte
    // takes 5 of the 6 allotted here. The resize below cuts off the rest.
    std::string output(2 * input.size() + 4, '\0');
    const int length = code(reinterpret_cast<unsigned char*>(output.data()),
                            reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    output.resize(std::max(length, 0));
    return output;
}

}  // namespace

std::filesystem::path KoppleUtils::GetPersistentPath(std::string_view filename) {
    return platform::DataFolder::Path() / (std::string(filename) + ".kopple");
}

std::string KoppleUtils::ReadFromDisk(const std::filesystem::path& path) {
    return engine::ReadFile(path).value_or("");
}

std::string KoppleUtils::Serialize(const StoredValues& values, const StoredTypes& types) {
    return nrbf::WriteStore(values, types);
}

StoredValues KoppleUtils::Deserialize(std::string_view bytes, const StoredTypes& types) {
    return nrbf::StoreReader::Read(bytes, types);
}

std::string KoppleUtils::ToBase64(std::string_view bytes) {
    return Recode(&EVP_EncodeBlock, bytes);
}

std::string KoppleUtils::FromBase64(std::string_view text) {
    const std::string bytes = Recode(&EVP_DecodeBlock, text);
    // The library decodes the padding as zeros.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "QQ==" decodes to three bytes, two of them padding, which leaves "A". `Recode` gives nothing
    // for invalid text, so a result no longer than the padding is refused.
    if (!text.empty() && bytes.size() <= padding) throw std::runtime_error("the text is not Base64");
    return bytes.substr(0, bytes.size() - padding);
}

}  // namespace ZandrelGames::KoppleModule
