#pragma once

#include <array>
#include <cstdint>

namespace ZandrelGames::KoppleModule {

/// Rijndael with a 256-bit block and a 256-bit key. AES is the same cipher with a 128-bit block only, which is why no
/// maintained library offers this one.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    /// Eight columns of four bytes.
    using Block = std::array<std::uint8_t, kBlockSize>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block state) const;
    Block Decrypt(Block state) const;

    static Block Xor(Block a, const Block& b);

private:
    static constexpr int kRounds = 14;

    std::array<Block, kRounds + 1> m_roundKeys;
};

}  // namespace ZandrelGames::KoppleModule
