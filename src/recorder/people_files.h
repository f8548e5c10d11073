#pragma once
// The people files: "FRNDLST", everyone named on the form, and "BIRTH.DAY", everyone whose
// whole birthday is known. Both list the people in the same order, one record each.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shared/order/form.h"

namespace cobalt {

class FileTable;

inline constexpr const char* kBirthdayFileName = "BIRTH.DAY";
inline constexpr const char* kFriendListFileName = "FRNDLST";
inline constexpr int kBirthdayRecordLength = 36;
inline const std::vector<int> kBirthdayFields = {30, 2, 2, 2};  // label, year, month, day
inline constexpr int kFriendListRecordLength = 22;

struct RecordedPerson {
  std::string personLabel;
  bool named = false;  // listed in "FRNDLST"
  std::int16_t birthYear = 0, birthMonth = 0, birthDay = 0;
  bool hasBirthday() const { return birthYear != 0 && birthMonth != 0 && birthDay != 0; }
};

// The dad, the mom, the child, the brothers, sisters, relatives and friends, in that order,
// without the people whose label is too long to record.
std::vector<RecordedPerson> recordedPeople(const OrderForm& form);

// The number as the files keep it: its digits, no leading blank ("5", "12", "-3").
std::string digitsOf(std::int16_t value);

// Replaces both files. `shown` is told each person's label as the person is recorded.
void writePeopleFiles(FileTable& files, const std::vector<RecordedPerson>& people,
                      const std::function<void(const std::string& label)>& shown);

}  // namespace cobalt
