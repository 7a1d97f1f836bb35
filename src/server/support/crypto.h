// Random identifiers, digests, password hashes and signatures.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick::server {

std::string RandomHex(std::size_t bytes);

// 256 random bits, fit for a header or a link.
inline std::string NewToken() { return RandomHex(32); }

// What is stored in place of a token. Tokens cannot be guessed, so a fast hash will do.
std::string Digest(std::string_view token);

// Argon2id. Each call takes 19 MiB and about a tenth of a second.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& hash, const std::string& password);

// Unpadded base64url. Throws InputError.
std::string DecodeBase64Url(std::string_view text);

struct RsaPublicKey {
  // Big-endian bytes.
  std::string modulus;
  std::string exponent;
};

bool IsSignedWithRs256(const RsaPublicKey& key, std::string_view message,
                       std::string_view signature);

}  // namespace tarnwick::server
