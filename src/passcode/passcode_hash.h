#pragma once
// The teacher area's passcode is kept only as a salted, slow hash (Argon2id through libsodium),
// so the stored file never tells the passcode, not even to someone who reads it.
#include <string>
#include <string_view>

namespace cobalt {

// A new hash with a fresh random salt. Throws std::runtime_error when the library cannot work.
std::string hashPasscode(std::string_view passcode);
bool passcodeMatches(const std::string& hash, std::string_view passcode);
// True when the text has the form of a stored hash (an Argon2 string of printable characters),
// so a file holding anything else is known to be damaged rather than taken for no passcode.
bool looksLikePasscodeHash(std::string_view text);

}  // namespace cobalt
