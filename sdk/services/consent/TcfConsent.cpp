/*
 * Decodes the core segment of a consent string into four sets of ids. `BitReader` turns letters
 * into bits, and the helpers above `Parse` read fields from it strictly in sequence, so a wrong
 * width or a skipped field would shift everything after it. Bad input ends in
 * `std::invalid_argument` from whichever step meets it.
 */
#include "sdk/services/consent/TcfConsent.h"

#include <stdexcept>
#include <vector>

namespace ZandrelGames::DataUsageConsent {

namespace {

constexpr int kSupportedVersion = 2;

// The widths of the core segment's fields, in bits.
constexpr int kVersionBits = 6;
/// Two dates, the platform and its screen, the language, two list versions, two flags and the special features.
constexpr int kPreambleBits = 36 + 36 + 12 + 12 + 6 + 12 + 12 + 6 + 1 + 1 + 12;
// One flag per purpose, for ids 1 to 24.
constexpr int kPurposeBits = 24;
/// How the first purpose is treated, and the publisher's country.
constexpr int kJurisdictionBits = 1 + 12;
constexpr int kVendorIdBits = 16;
constexpr int kRangeCountBits = 12;

/// Reads URL-safe Base64 bit by bit.
class BitReader {
public:
    explicit BitReader(std::string_view text) : m_text(text) {}

    bool ReadFlag() {
        // A letter's place in this alphabet is its six-bit value, so the order must not change.
        constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        constexpr int kBitsPerLetter = 6;
        const std::size_t index = m_position / kBitsPerLetter;
        if (index >= m_text.size()) throw std::invalid_argument("the consent string ends too soon");
        const std::size_t letter = kAlphabet.find(m_text[index]);
        if (letter == std::string_view::npos) throw std::invalid_argument("the consent string is not Base64");
        // The highest bit of a letter comes first. Position 8 is in letter 1 and shifts by 5 - 2 =
        // 3. The position moves on only after both checks have passed.
        return (letter >> (kBitsPerLetter - 1 - m_position++ % kBitsPerLetter) & 1) != 0;
    }

    // Builds the number from its highest bit down: "C" is letter 2, bits 000010, and gives 2. The
    // widest field read is 16 bits, which fits an `int`.
    int ReadNumber(int bits) {
        int number = 0;
        for (int i = 0; i < bits; ++i) number = number << 1 | static_cast<int>(ReadFlag());
        return number;
    }

    // Reads the bits instead of jumping ahead, so skipped letters are checked too.
    void Skip(int bits) {
        for (int i = 0; i < bits; ++i) ReadFlag();
    }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
};

std::set<int> ReadBitField(BitReader& bits, int highestId) {
    std::set<int> ids;
    for (int id = 1; id <= highestId; ++id) {
        if (bits.ReadFlag()) ids.insert(id);
    }
    return ids;
}

std::set<int> ReadRanges(BitReader& bits, int highestId) {
    // Flags first, as thousands of ranges may each cover every id.
    std::vector<bool> listed(highestId + 1);
    for (int ranges = bits.ReadNumber(kRangeCountBits); ranges > 0; --ranges) {
        const bool isRange = bits.ReadFlag();
        const int first = bits.ReadNumber(kVendorIdBits);
        const int last = isRange ? bits.ReadNumber(kVendorIdBits) : first;
        // This check keeps the fill inside `listed`. With a highest id of 0, every entry is
        // refused.
        if (first < 1 || first > last || last > highestId) throw std::invalid_argument("a vendor range is invalid");
        // The end of a fill is exclusive, hence the extra 1: a range from 3 to 5 marks 3, 4 and 5.
        std::fill(listed.begin() + first, listed.begin() + last + 1, true);
    }
    std::set<int> ids;
    for (int id = 1; id <= highestId; ++id) {
        if (listed[id]) ids.insert(id);
    }
    return ids;
}

// The section states its highest id, then a flag for its form: ranges when set, otherwise one bit
// per id. A highest id of 0 in the second form gives an empty set.
std::set<int> ReadVendors(BitReader& bits) {
    const int highestId = bits.ReadNumber(kVendorIdBits);
    return bits.ReadFlag() ? ReadRanges(bits, highestId) : ReadBitField(bits, highestId);
}

engine::ValueList ToList(const std::set<int>& ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace

TcfConsent TcfConsent::Parse(std::string_view tcString) {
    // Later segments follow a dot and are not read. Without a dot, `find` gives `npos` and the
    // whole string is taken.
    BitReader bits(tcString.substr(0, tcString.find('.')));
    if (bits.ReadNumber(kVersionBits) != kSupportedVersion) {
        throw std::invalid_argument("the consent string is not of version 2");
    }
    TcfConsent consent;
    bits.Skip(kPreambleBits);
    consent.purposeConsents = ReadBitField(bits, kPurposeBits);
    consent.purposeLegitimateInterests = ReadBitField(bits, kPurposeBits);
    bits.Skip(kJurisdictionBits);
    // The second vendor section has no fixed start; it begins where the first one ends.
    consent.vendorConsents = ReadVendors(bits);
    consent.vendorLegitimateInterests = ReadVendors(bits);
    return consent;
}

engine::ValueMap TcfConsent::ToValue() const {
    return {{"vendorConsents", ToList(vendorConsents)},
            {"vendorLegitimateInterests", ToList(vendorLegitimateInterests)},
            {"purposeConsents", ToList(purposeConsents)},
            {"purposeLegitimateInterests", ToList(purposeLegitimateInterests)}};
}

}  // namespace ZandrelGames::DataUsageConsent
