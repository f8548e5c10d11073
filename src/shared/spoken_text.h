#pragma once
// The small helpers the programs' tables of spoken texts share: the screens' capitals as a
// reader says them ("GOALS AND REWARD" is read "Goals and reward"), a name as a name ("ANN"
// is "Ann"), a menu key as a word ("+" is "plus").
#include <string>
#include <string_view>

namespace cobalt {

// A capital at the start and after each full stop, "!" and "?", every other letter small; numbers and signs as words
// (spokenProblem).
std::string sentenceCase(std::string_view text);
// Every letter small; numbers and signs as words.
std::string smallLetters(std::string_view text);
// Each word of a name with a capital first letter and small letters after it.
std::string spokenName(std::string_view name);
// A menu key as it is said: a letter as itself, "+" "plus", "-" "minus", "/" "divide",
// "ESC" "escape".
std::string spokenKey(std::string_view key);

}  // namespace cobalt
