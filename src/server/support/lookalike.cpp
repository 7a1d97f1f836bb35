#include "server/support/lookalike.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <unicode/uspoof.h>
#include <utf8proc.h>

#include "server/support/text.h"

namespace tarnwick::server {
namespace {

struct FreeText {
  void operator()(utf8proc_uint8_t* text) const { std::free(text); }
};

struct CloseChecker {
  void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// NFKC with full case folding, and without the characters that show nothing.
std::string Folded(std::string_view text) {
  utf8proc_uint8_t* mapped = nullptr;
  const auto length = utf8proc_map(
      reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &mapped,
      static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                     UTF8PROC_CASEFOLD | UTF8PROC_IGNORE));
  const std::unique_ptr<utf8proc_uint8_t, FreeText> owned(mapped);
  if (length < 0) throw std::invalid_argument("Only UTF-8 can be folded");
  return {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length)};
}

// A checker may be shared by threads once it is opened.
const USpoofChecker& Checker() {
  static const std::unique_ptr<USpoofChecker, CloseChecker> checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<USpoofChecker, CloseChecker> opened(uspoof_open(&status));
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return opened;
  }();
  return *checker;
}

std::string Skeleton(std::string_view text) {
  std::string skeleton(text.size() * 2 + 16, '\0');
  for (;;) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uspoof_getSkeletonUTF8(&Checker(), 0, text.data(), static_cast<int32_t>(text.size()),
                               skeleton.data(), static_cast<int32_t>(skeleton.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      skeleton.resize(static_cast<std::size_t>(length));
      continue;
    }
    if (U_FAILURE(status)) throw std::invalid_argument(u_errorName(status));
    skeleton.resize(static_cast<std::size_t>(length));
    return skeleton;
  }
}

}  // namespace

std::string FoldedAddress(std::string_view address) {
  std::string folded = Folded(WithoutSpaceAround(address));
  while (folded.ends_with('.')) folded.pop_back();
  return folded;
}

// The skeleton alone keeps capitals and takes a fullwidth `ｚ` for no `z`, and folding before it
// would lose that `I` looks like `l`; so the skeleton is folded, and taken again. Folding drops
// the Hangul fillers, which draw as a blank, so blanks become spaces first, and again after
// folding, which makes spaces of its own. Names are trimmed and refuse hidden characters, but not
// all that were kept from before did.
std::string NameSkeleton(std::string_view name) {
  const std::string folded = BlanksAsSpaces(Folded(Skeleton(BlanksAsSpaces(name))));
  return Skeleton(WithoutSpaceAround(folded));
}

}  // namespace tarnwick::server
