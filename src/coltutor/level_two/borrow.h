#pragma once
// A borrow of the guided subtraction, shown as on paper, in named steps: the explanation
// ("2  IS SMALLER / 8 THAN. / WE NEED TO BORROW."), the digit borrowed from crossed out with
// its reduced digit above it, a small one in front of the digit being worked, and a large one
// that travels into the work panel in front of the minuend's digit. When the tens holds 0 the
// borrow first goes to the hundreds ("CAN'T BORROW FROM" ...).
#include <array>
#include <string>

namespace cobalt {

class TutorSession;
struct LevelTwoLayout;

// Which places of the minuend have been borrowed from: their working digit is the reduced
// one in the carry row above them.
struct BorrowMarks {
  std::array<bool, 4> borrowedFrom{};  // places 1-3
  bool at(int place) const { return borrowedFrom[static_cast<size_t>(place)]; }
};

// The minuend's working digit at a place: its digit less one when borrowed from (0 becomes 9).
int workingDigit(const std::string& minuendDigits, const BorrowMarks& marks, int place);

// The three explanation lines on rows 20-22 from column 23, as printed.
std::array<std::string, 3> smallerExplanation(int topDigit, int bottomDigit);

class Borrow {
 public:
  Borrow(TutorSession& session, const LevelTwoLayout& layout, const std::string& minuendDigits, BorrowMarks& marks);

  // Place `place` borrows from the next one; the caller adds the ten to its top digit.
  void forPlace(int place, int topDigit, int bottomDigit);

 private:
  void explainSmaller(int topDigit, int bottomDigit);
  void throughTheHundreds();
  void crossOut(int place);
  void writeReducedDigit(int place);
  void writeSmallOne(int place, int y);
  void largeOneToPanel();
  void printExplanation(const std::array<std::string, 3>& lines, bool lineEnds);

  TutorSession& session_;
  const LevelTwoLayout& layout_;
  const std::string& minuend_;
  BorrowMarks& marks_;
};

}  // namespace cobalt
