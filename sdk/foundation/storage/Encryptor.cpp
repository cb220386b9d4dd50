/*
 * Encrypts and decrypts blobs under a key derived from a pass phrase. `Encrypt` pads the input,
 * writes a random salt and vector ahead of the ciphertext, and chains each block to the one
 * before. `Decrypt` takes the salt from the blob to derive the same key, undoes the chaining, then
 * checks the padding. No state is kept between calls.
 */
#include "sdk/foundation/storage/Encryptor.h"

#include "sdk/foundation/storage/format/Rijndael256.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <stdexcept>

namespace ZandrelGames::KoppleModule {

namespace {

using Block = Rijndael256::Block;

constexpr std::size_t kBlockSize = Rijndael256::kBlockSize;
constexpr std::size_t kHeaderSize = 2 * kBlockSize;
// Blobs do not record this number, so changing it makes the existing ones unreadable.
constexpr int kKeyDerivationRounds = 1000;

Block Generate256BitsOfRandomEntropy() {
    Block bits;
    if (RAND_bytes(bits.data(), kBlockSize) != 1) throw std::runtime_error("there is no secure random source");
    return bits;
}

Block DeriveKey(std::string_view passPhrase, const Block& salt) {
    Block key;
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(), kBlockSize,
                               kKeyDerivationRounds, kBlockSize, key.data()) != 1) {
        throw std::runtime_error("the key could not be derived");
    }
    return key;
}

Block BlockAt(std::string_view bytes, std::size_t offset) {
    Block block;
    std::memcpy(block.data(), bytes.data() + offset, kBlockSize);
    return block;
}

void Append(std::string& bytes, const Block& block) {
    bytes.append(reinterpret_cast<const char*>(block.data()), kBlockSize);
}

// The last byte gives the padding's length, and that many equal bytes must end the text. They are
// overwritten and not removed, so the size stays a multiple of the block size. A wrong pass phrase
// normally shows up here.
void ClearPadding(std::string& plain) {
    const auto length = static_cast<std::uint8_t>(plain.back());
    if (length == 0 || length > kBlockSize || !plain.ends_with(std::string(length, plain.back()))) {
        throw std::runtime_error("the padding is invalid");
    }
    plain.replace(plain.size() - length, length, length, '\0');
}

}  // namespace

std::string Encryptor::Encrypt(std::string_view plainBytes, std::string_view passPhrase) {
    // Input that already fills its last block gets a whole block more, so there is always padding
    // to check: with 32-byte blocks, 40 bytes get 24 more and 64 get 32.
    const std::size_t padding = kBlockSize - plainBytes.size() % kBlockSize;
    const std::string padded = std::string(plainBytes) + std::string(padding, static_cast<char>(padding));
    const Block salt = Generate256BitsOfRandomEntropy();
    Block previous = Generate256BitsOfRandomEntropy();
    const Rijndael256 cipher(DeriveKey(passPhrase, salt));

    std::string blob;
    Append(blob, salt);
    Append(blob, previous);
    for (std::size_t offset = 0; offset < padded.size(); offset += kBlockSize) {
        previous = cipher.Encrypt(Rijndael256::Xor(BlockAt(padded, offset), previous));
        Append(blob, previous);
    }
    return blob;
}

std::string Encryptor::Decrypt(std::string_view encryptedBytes, std::string_view passPhrase) {
    // At least one ciphertext block must follow the header, which also gives `ClearPadding` a last
    // byte to read.
    if (encryptedBytes.size() <= kHeaderSize || encryptedBytes.size() % kBlockSize != 0) {
        throw std::runtime_error("the blob is cut short");
    }
    const Rijndael256 cipher(DeriveKey(passPhrase, BlockAt(encryptedBytes, 0)));
    std::string plain;
    for (std::size_t offset = kHeaderSize; offset < encryptedBytes.size(); offset += kBlockSize) {
        // For the first ciphertext block this is the vector, the second block of the header.
        const Block previous = BlockAt(encryptedBytes, offset - kBlockSize);
        Append(plain, Rijndael256::Xor(cipher.Decrypt(BlockAt(encryptedBytes, offset)), previous));
    }
    ClearPadding(plain);
    return plain;
}

}  // namespace ZandrelGames::KoppleModule
