// How the end of a sign-in is reported.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <sigc++/sigc++.h>

namespace tarnwick {

// None on success.
using SignInError = std::optional<std::string>;
using SignInHandler = sigc::slot<void(const SignInError& error)>;

inline constexpr std::string_view kSignInCancelled = "Cancelled";

}  // namespace tarnwick
