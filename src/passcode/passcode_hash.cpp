#include "passcode/passcode_hash.h"

#include <stdexcept>

#if COBALT_WITH_PASSCODE_HASH
#include <sodium.h>
#endif

namespace cobalt {

bool looksLikePasscodeHash(std::string_view text) {
  // The library's strings are shorter than 128 bytes (crypto_pwhash_STRBYTES).
  constexpr std::size_t kLongest = 127;
  if (text.size() > kLongest || !text.starts_with("$argon2")) return false;
  for (const char c : text)
    if (c <= ' ' || c > '~') return false;
  return true;
}

#if COBALT_WITH_PASSCODE_HASH

namespace {

void startLibrary() {
  if (sodium_init() < 0) throw std::runtime_error("the passcode library cannot start");
}

}  // namespace

std::string hashPasscode(std::string_view passcode) {
  startLibrary();
  char hash[crypto_pwhash_STRBYTES];
  // The interactive limits: a fraction of a second for the grown-up, costly for a guesser.
  if (crypto_pwhash_str(hash, passcode.data(), passcode.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::runtime_error("not enough memory to make the passcode's hash");
  return hash;
}

bool passcodeMatches(const std::string& hash, std::string_view passcode) {
  startLibrary();
  if (hash.size() >= crypto_pwhash_STRBYTES) return false;
  return crypto_pwhash_str_verify(hash.c_str(), passcode.data(), passcode.size()) == 0;
}

#else
// A build without the hashing library (the browser's) has no household to keep a passcode in,
// so nothing asks for one; should anything try, no passcode is made and none matches.
std::string hashPasscode(std::string_view /*passcode*/) {
  throw std::runtime_error("this build keeps no passcode");
}

bool passcodeMatches(const std::string& /*hash*/, std::string_view /*passcode*/) { return false; }
#endif

}  // namespace cobalt
