#include "passcode/passcode_hash.h"

#include <sodium.h>

#include <stdexcept>

namespace cobalt {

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

}  // namespace cobalt
