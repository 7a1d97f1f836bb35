/*
 * Packs text for the preferences and unpacks it again. Zip compresses and then encodes; UnZip
 * decodes and then decompresses into a growing buffer. Empty text packs to an empty string and
 * comes back as empty text.
 */
#include "services/storage/packed_text.h"

#include <algorithm>
#include <cerrno>

#include <lzf.h>
#include <sodium/utils.h>

#include "platform/core/json.h"

namespace tarnwick {
namespace {

constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

std::string EncodeBase64(const std::string& bytes) {
  std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), kBase64);
  // The encoded length counts a closing NUL: 3 bytes need 4 characters but report 5.
  text.pop_back();
  return text;
}

std::string DecodeBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  // With no end pointer given, libsodium fails on text it cannot read to the end, so trailing
  // rubbish is an error too.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), nullptr, &length, nullptr, kBase64) != 0) {
    throw DataError("The text is not Base64");
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace

std::string Zip(std::string_view text) {
  // What cannot be compressed grows by one byte in 32.
  constexpr std::size_t kHeadroom = 64;
  // lzf_compress returns 0 when the result does not fit, which would look like empty text to
  // UnZip.
  std::string bytes(text.size() + text.size() / 16 + kHeadroom, '\0');
  bytes.resize(lzf_compress(text.data(), text.size(), bytes.data(), bytes.size()));
  return EncodeBase64(bytes);
}

std::string UnZip(std::string_view packed) {
  const std::string bytes = DecodeBase64(packed);
  // The decompressor reads a byte even when it is given none.
  if (bytes.empty()) return {};

  // The unpacked length is not stored.
  for (std::size_t room = bytes.size();;) {
    // 300 packed bytes are tried with room for 600, then 1200, and so on up to the limit. Only
    // E2BIG, too little room, is worth another try.
    room = std::min(room * 2, kMaxUnzippedSize);
    std::string text(room, '\0');
    text.resize(lzf_decompress(bytes.data(), bytes.size(), text.data(), text.size()));
    if (!text.empty()) return text;
    if (errno != E2BIG) throw DataError("The compressed data is damaged");
    if (room == kMaxUnzippedSize) throw DataError("The compressed data unpacks to too much");
  }
}

}  // namespace tarnwick
