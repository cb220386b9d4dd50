#pragma once

#include "sdk/foundation/storage/StoredValue.h"

#include <string>

namespace ZandrelGames::KoppleModule::nrbf {

/// The stream of a store's dictionary, followed by zeros up to the capacity of the buffer it was written into. Throws
/// `FormatError` for what could not be read back, such as a value that is not one of `types`.
std::string WriteStore(const StoredValues& values, const StoredTypes& types);

}  // namespace ZandrelGames::KoppleModule::nrbf
