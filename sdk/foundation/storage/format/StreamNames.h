// The names that types bear in a stream. A null type stands for "any value", which a store's own dictionary holds.
#pragma once

#include "sdk/foundation/storage/StoredType.h"

#include <string>
#include <string_view>

namespace ZandrelGames::KoppleModule::nrbf {

/// The library that our records are said to come from.
inline constexpr std::string_view kRecordLibrary = "Sdk, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string NameOf(const StoredType* type);
std::string OptionalName(const StoredType& type);
std::string DictionaryName(const StoredType* element);
std::string PairName(const StoredType* element);
std::string ComparerName();

/// Drops the library beside each type argument, which differs from writer to writer.
std::string WithoutLibraries(std::string_view name);

}  // namespace ZandrelGames::KoppleModule::nrbf
