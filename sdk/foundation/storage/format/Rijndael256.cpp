/*
 * Encrypts and decrypts single 32-byte blocks, leaving any chaining or padding to the caller. The
 * substitution tables are worked out at compile time; the constructor expands the key into 15
 * round keys, which Encrypt applies first to last and Decrypt last to first. A block is stored
 * column by column, so byte i lies in row i % 4 and column i / 4, which the shift and mix steps
 * rely on.
 */
#include "sdk/foundation/storage/format/Rijndael256.h"

#include <bit>

namespace ZandrelGames::KoppleModule {

namespace {

using Block = Rijndael256::Block;
using Table = std::array<std::uint8_t, 256>;

constexpr std::size_t kRows = 4;
constexpr std::size_t kBlockSize = Rijndael256::kBlockSize;
/// How many columns each row is rotated by, for this block size.
constexpr std::array<std::size_t, kRows> kRowShifts{0, 1, 3, 4};

/// Multiplies by x in the cipher's field.
constexpr std::uint8_t Double(std::uint8_t value) {
    // The bit that leaves the byte is folded back in: 0x80 gives 0x100 ^ 0x11B's low byte, that is
    // 0x1B after the cast.
    return static_cast<std::uint8_t>(value << 1 ^ (value >> 7) * 0x1B);
}

// Each byte's inverse in the field, through the affine map. The powers of 3 run through every byte but 0.
constexpr Table kSubstitution = [] {
    Table powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] ^ Double(powers[i - 1]);
    constexpr std::uint8_t kAffineConstant = 0x63;
    Table table{kAffineConstant};
    for (std::size_t i = 0; i < 255; ++i) {
        std::uint8_t mapped = kAffineConstant;
        // The inverse of 3^i is 3^(255 - i). For i = 0 both are 1, so byte 1 maps to 0x63 ^ 0x1F =
        // 0x7C. Byte 0 has no inverse and keeps the constant alone.
        for (int turn = 0; turn <= 4; ++turn) mapped ^= std::rotl(powers[255 - i], turn);
        table[powers[i]] = mapped;
    }
    return table;
}();

constexpr Table kInverseSubstitution = [] {
    Table table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[kSubstitution[i]] = static_cast<std::uint8_t>(i);
    return table;
}();

/// Where the byte that the row shift brings to `index` comes from.
constexpr std::size_t ShiftSource(std::size_t index) {
    // Index 1 takes from 5, and 29 from 33 % 32 = 1. Adding multiples of 4 keeps the row.
    return (index + kRows * kRowShifts[index % kRows]) % kBlockSize;
}

Block SubstituteAndShift(const Block& state) {
    Block result;
    for (std::size_t i = 0; i < kBlockSize; ++i) result[i] = kSubstitution[state[ShiftSource(i)]];
    return result;
}

Block UnshiftAndUnsubstitute(const Block& state) {
    Block result;
    // Here ShiftSource gives the target and not the source, which undoes the shift.
    for (std::size_t i = 0; i < kBlockSize; ++i) result[ShiftSource(i)] = kInverseSubstitution[state[i]];
    return result;
}

Block MixColumns(const Block& state) {
    Block result;
    for (std::size_t top = 0; top < kBlockSize; top += kRows) {
        const std::uint8_t* column = &state[top];
        const std::uint8_t all = column[0] ^ column[1] ^ column[2] ^ column[3];
        for (std::size_t row = 0; row < kRows; ++row) {
            // For row 0 of a column a, b, c, d this comes to 2a ^ 3b ^ c ^ d, with a single
            // doubling.
            result[top + row] = column[row] ^ all ^ Double(column[row] ^ column[(row + 1) % kRows]);
        }
    }
    return result;
}

// The inverse mix factors into a multiplication by 4x^2 + 5 and the forward mix.
Block UnmixColumns(const Block& state) {
    Block prepared;
    // i ^ 2 is the byte two rows away in the same column, as with 5 and 7.
    for (std::size_t i = 0; i < kBlockSize; ++i) prepared[i] = state[i] ^ Double(Double(state[i] ^ state[i ^ 2]));
    return MixColumns(prepared);
}

Block NextRoundKey(Block key, std::uint8_t roundConstant) {
    constexpr std::size_t kLastColumn = kBlockSize - kRows;
    constexpr std::size_t kMiddleColumn = 4;
    for (std::size_t row = 0; row < kRows; ++row) key[row] ^= kSubstitution[key[kLastColumn + (row + 1) % kRows]];
    key[0] ^= roundConstant;
    for (std::size_t i = kRows; i < kBlockSize; ++i) {
        // Columns must go in ascending order, as each takes in the one before it in its new form.
        key[i] ^= i / kRows == kMiddleColumn ? kSubstitution[key[i - kRows]] : key[i - kRows];
    }
    return key;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) : m_roundKeys{key} {
    std::uint8_t roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        // Key and block have the same size, so each step yields one full round key.
        m_roundKeys[round] = NextRoundKey(m_roundKeys[round - 1], roundConstant);
        roundConstant = Double(roundConstant);
    }
}

Block Rijndael256::Encrypt(Block state) const {
    state = Xor(state, m_roundKeys[0]);
    for (int round = 1; round < kRounds; ++round)
        state = Xor(MixColumns(SubstituteAndShift(state)), m_roundKeys[round]);
    return Xor(SubstituteAndShift(state), m_roundKeys[kRounds]);
}

Block Rijndael256::Decrypt(Block state) const {
    // The last round has no column mix, so it is undone outside the loop.
    state = UnshiftAndUnsubstitute(Xor(state, m_roundKeys[kRounds]));
    for (int round = kRounds - 1; round > 0; --round) {
        state = UnshiftAndUnsubstitute(UnmixColumns(Xor(state, m_roundKeys[round])));
    }
    return Xor(state, m_roundKeys[0]);
}

Block Rijndael256::Xor(Block a, const Block& b) {
    for (std::size_t i = 0; i < kBlockSize; ++i) a[i] ^= b[i];
    return a;
}

}  // namespace ZandrelGames::KoppleModule
