#pragma once
// What a new account's name and password must be, and the refusals a registration, a
// log-in or an account change answers with. No refusal holds "|": the client takes a reply
// with one for a log-in.
#include <cstddef>
#include <string_view>

namespace server::accounts {

inline constexpr const char* kUsernameTaken = "USERNAME TAKEN";
inline constexpr const char* kInvalidUsername = "INVALID USERNAME";
inline constexpr const char* kInvalidPassword = "INVALID PASSWORD";
inline constexpr const char* kOutdatedClient = "OUTDATED CLIENT";
inline constexpr const char* kClockOutOfSync = "CLOCK OUT OF SYNC";
inline constexpr const char* kInvalidCredentials = "INVALID CREDENTIALS";
inline constexpr const char* kInvalidRequest = "INVALID REQUEST";
inline constexpr const char* kWrongOldPassword = "WRONG OLD PASSWORD";
// A proof names only the minute: the same one, taken already, comes back in the next minute.
inline constexpr const char* kProofUsed = "PLEASE WAIT A MINUTE AND TRY AGAIN";
inline constexpr const char* kLogInAgain = "PLEASE LOG IN AGAIN";
inline constexpr const char* kPasswordChanged = "success";

inline constexpr std::size_t kMinNameLength = 3;
inline constexpr std::size_t kMaxNameLength = 20;
inline constexpr std::size_t kMinPasswordBytes = 6;
inline constexpr std::size_t kMaxPasswordBytes = 128;

// 3 to 20 letters, digits, spaces, "_" and "-", neither beginning nor ending with a space,
// so that no two names differ only by spaces at their ends.
bool isValidUsername(std::string_view name);

// 6 to 128 bytes of UTF-8.
bool isValidPassword(std::string_view password);

}  // namespace server::accounts
