#pragma once

#include <string>
#include <string_view>

namespace ZandrelGames::KoppleModule {

/// A blob is a salt, an initialisation vector and Rijndael-256 ciphertext in CBC mode, under a key derived from the
/// pass phrase and the salt. Any thread may use this. Failures throw `std::runtime_error`.
class Encryptor {
public:
    /// Draws a new salt and vector each time.
    static std::string Encrypt(std::string_view plainBytes, std::string_view passPhrase);
    /// As long as the ciphertext, with zeros where the padding was.
    static std::string Decrypt(std::string_view encryptedBytes, std::string_view passPhrase);
};

}  // namespace ZandrelGames::KoppleModule
