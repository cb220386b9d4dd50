// The codes of the binary object-graph format MS-NRBF, as far as the stores use it.
#pragma once

#include "sdk/foundation/storage/StoredType.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

namespace ZandrelGames::KoppleModule::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

/// A stream is damaged, or a value cannot be put in one.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

/// The code of each primitive `StoredType::Shape`, in that enumeration's order.
inline constexpr std::array<std::uint8_t, 8> kPrimitiveCodes{1, 8, 9, 16, 11, 6, 13, 12};

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr std::uint8_t kSingleDimensionArray = 0;
/// A date-time is its ticks, with its kind in the two bits above them.
inline constexpr int kDateTimeKindShift = 62;
/// Ours, not the format's: a map is searched linearly, so a huge one would stall the game.
inline constexpr std::size_t kMaxDictionaryEntries = 4096;

}  // namespace ZandrelGames::KoppleModule::nrbf
