#pragma once

#include "sdk/foundation/storage/StoredValue.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace ZandrelGames::KoppleModule {

/// The steps between a store's values and what is kept of them. Those that read throw `std::runtime_error` for
/// damaged input.
class KoppleUtils {
public:
    static std::filesystem::path GetPersistentPath(std::string_view filename);
    /// Empty when there is no such file.
    static std::string ReadFromDisk(const std::filesystem::path& path);

    /// An MS-NRBF stream, with the zero tail of its buffer.
    static std::string Serialize(const StoredValues& values, const StoredTypes& types = StoredTypes::Instance());
    /// Ignores what follows the stream's end. A worker thread passes its own copy of the types.
    static StoredValues Deserialize(std::string_view bytes, const StoredTypes& types = StoredTypes::Instance());

    static std::string ToBase64(std::string_view bytes);
    static std::string FromBase64(std::string_view text);
};

}  // namespace ZandrelGames::KoppleModule
