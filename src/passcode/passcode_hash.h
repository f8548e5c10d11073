#pragma once
// The teacher area's passcode is kept only as a salted, slow hash (Argon2id through libsodium),
// so the stored file never tells the passcode, not even to someone who reads it.
#include <string>
#include <string_view>

namespace cobalt {

// A new hash with a fresh random salt. Throws std::runtime_error when the library cannot work.
std::string hashPasscode(std::string_view passcode);
bool passcodeMatches(const std::string& hash, std::string_view passcode);

}  // namespace cobalt
