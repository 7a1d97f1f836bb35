// Where the player's account is kept between runs.
#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

namespace PlayerKeys {
// In the preferences.
inline constexpr std::string_view kAccountType = "Player.AccountType";
inline constexpr std::string_view kName = "Player.PlayerName";
inline constexpr std::string_view kEmail = "Player.PlayerEmail";
// In the credential store.
inline constexpr std::string_view kPassword = "Player.PlayerPassword";
inline constexpr std::string_view kToken = "Player.PlayerToken";
}  // namespace PlayerKeys

// A failure is logged: the game goes on, and the player signs in again next time.
void StoreSecret(std::string_view name, const std::string& secret);
void EraseSecret(std::string_view name);

// An earlier edition kept the password and the token in the preferences, under the same names.
void MoveSecretsOutOfPreferences();

}  // namespace tarnwick
