// The name of an announcement together with the types it carries, so that whoever posts it and
// whoever hears it agree on them at compile time.
#pragma once

#include <string_view>

namespace tarnwick {

// `Data` is void for an announcement that carries nothing. A topic whose sender is always of one
// type names it as `Sender`, and its observers are handed the sender too.
template <class Data, class Sender = void>
struct Topic {
  std::string_view name;
};

}  // namespace tarnwick
