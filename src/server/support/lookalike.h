// The forms in which texts that a reader would take for one another are equal, so that an address
// or a name cannot be had a second time by writing it differently.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick::server {

// Compatibility forms, capitals and characters that show nothing make no difference, nor the white
// space around it or a dot after the domain. Expects valid UTF-8.
std::string FoldedAddress(std::string_view address);

// What a name looks like, whatever its capitals, its script and the space around it: `Zedeccf`
// and the same with a Cyrillic `е` or a fullwidth `Ｚ` have one skeleton. A run of white space or
// blank characters is one space: `Bob Smith` and `Bob`, a Hangul filler, `Smith` look alike.
// Expects valid UTF-8.
std::string NameSkeleton(std::string_view name);

}  // namespace tarnwick::server
