/*
 * Makes random strings, digests and password hashes with libsodium, and checks RS256 signatures
 * with OpenSSL. Random bytes and digests leave as lowercase hex, while a password hash is
 * libsodium's own text, which PasswordMatches reads back. A password or signature that does not
 * match gives false, whereas malformed base64 and a failed hash throw. OpenSSL's objects are held
 * by owners that free them on every way out.
 */
#include "server/support/crypto.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <sodium.h>

#include "server/support/input.h"

namespace tarnwick::server {
namespace {

// Mapping the memory stalls the process's other threads, so the cost lies in the passes: OWASP's
// recommended 19 MiB, with three times its two.
constexpr std::size_t kPasswordMemory = 19 * 1024 * 1024;
constexpr int kPasswordPasses = 6;

void StartSodium() {
  // Runs once, even when threads race to it, and its result is kept: after a failure each later
  // call throws too. sodium_init gives 1 when it had already run, hence the test for 0 or more.
  static const bool kStarted = sodium_init() >= 0;
  if (!kStarted) throw std::runtime_error("libsodium could not start");
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// Two digits for each byte, leading zero included, so byte 10 becomes "0a" and the length is
// always twice the input's.
std::string Hex(const auto& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes the bytes as an unsigned number, highest byte first: 1, 0, 1 gives 65537.
Owned<BIGNUM> BigNumber(std::string_view bytes) {
  return {BN_bin2bn(Bytes(bytes), static_cast<int>(bytes.size()), nullptr), BN_free};
}

// Null when the numbers make no key.
Owned<EVP_PKEY> Import(const RsaPublicKey& key) {
  const auto modulus = BigNumber(key.modulus);
  const auto exponent = BigNumber(key.exponent);
  const Owned<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  // The builder keeps only a pointer to each number, so both must live until
  // OSSL_PARAM_BLD_to_param has run.
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
  const Owned<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr),
                                    EVP_PKEY_CTX_free);
  EVP_PKEY* imported = nullptr;
  if (EVP_PKEY_fromdata_init(context.get()) == 1) {
    EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parameters.get());
  }
  return {imported, EVP_PKEY_free};
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
  StartSodium();
  std::vector<unsigned char> random(bytes);
  randombytes_buf(random.data(), random.size());
  return Hex(random);
}

// Unsalted and without a key, so equal tokens give equal digests and a stored one can be found by
// its value.
std::string Digest(std::string_view token) {
  StartSodium();
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(), Bytes(token), token.size(), nullptr, 0);
  return Hex(digest);
}

// Each call draws a new salt, so the same password gives different texts: compare through
// PasswordMatches, never with ==.
std::string HashPassword(const std::string& password) {
  StartSodium();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(), kPasswordPasses,
                            kPasswordMemory, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("There is no memory to hash a password");
  }
  // The text ends at its first zero byte, so the array's padding is left behind.
  return hash.data();
}

// The costs and the salt are read from the hash itself, so hashes made with other costs still
// verify.
bool PasswordMatches(const std::string& hash, const std::string& password) {
  StartSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string DecodeBase64Url(std::string_view text) {
  // Four characters decode to at most three bytes, so the text's own size is room enough until the
  // resize below.
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  // With no place given for the end of the input, a stray character or `=` padding fails the call
  // instead of cutting it short.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0) {
    throw InputError("Base64 was expected.");
  }
  bytes.resize(length);
  return bytes;
}

bool IsSignedWithRs256(const RsaPublicKey& key, std::string_view message,
                       std::string_view signature) {
  const auto imported = Import(key);
  const Owned<EVP_MD_CTX> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // A key that could not be imported stops here as false. OpenSSL may also return negative numbers
  // for errors, so only exactly 1 counts as success.
  return imported &&
         EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, imported.get()) == 1 &&
         EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(message),
                          message.size()) == 1;
}

}  // namespace tarnwick::server
