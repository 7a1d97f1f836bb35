// The saved game's container: text compressed with LZF and written in Base64.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

inline constexpr std::size_t kMaxUnzippedSize = std::size_t{16} << 20U;

std::string Zip(std::string_view text);
// Throws DataError when `packed` is damaged or unpacks to more than kMaxUnzippedSize.
std::string UnZip(std::string_view packed);

}  // namespace tarnwick
