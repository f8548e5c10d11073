#pragma once
// What the tutor reads aloud, as a teacher beside the child would: the problem when it is
// drawn, the instruction and the place it asks for, the carry and the borrow, the verdict of
// a try and the questions of the problem sets. The texts shown on the screen that are read
// aloud are one table here (spoken.cpp); printAt reads each as it is shown.
#include <optional>
#include <string>
#include <string_view>

namespace cobalt {

class Host;

namespace tutor_spoken {

// What a text shown by printAt is read as, or nullopt for a text not read aloud (a prompt,
// the stop hint, blanks). Trailing blanks aside.
std::optional<std::string> spokenForShown(std::string_view shown);

// The problem as it is asked: "forty-seven plus thirty-eight", "three point two five minus
// one point five". `first` and `second` are digit texts, a point where the decimals begin.
std::string problem(std::string_view first, char sign, std::string_view second);

// Digits with a point before the last `decimals` of them ("325", 2 gives "3.25").
std::string withPoint(std::string_view digits, int decimals);

inline constexpr const char* kCarryTheOne = "Carry the one.";
// The places a product's point moves over: "Move the decimal point over three places."
std::string movePoint(int places);
// "Seven is smaller than eight. We need to borrow."
std::string needToBorrow(int topDigit, int bottomDigit);

}  // namespace tutor_spoken

// Reads the problem aloud (a problem is read at both read-aloud settings).
void sayProblem(Host& host, std::string_view first, char sign, std::string_view second);
void sayToChild(Host& host, const std::string& text);

}  // namespace cobalt
