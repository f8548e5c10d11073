/*
 * Flattens a form's people into one ordered list, then writes that list out as two record files.
 * recordedPeople settles the order and leaves out whoever isRecordable refuses. writePeopleFiles
 * walks the list once, and the two files count their records separately, so one person's record
 * numbers need not match.
 */
#include "recorder/people_files.h"

#include "host/disk/files.h"
#include "host/text/number_text.h"

namespace cobalt {
namespace {

// Both files are open at the same time, so these numbers have to differ.
constexpr int kBirthdayFile = 1;
constexpr int kFriendListFile = 2;

void addPerson(std::vector<RecordedPerson>& people, PersonRole role, const PersonItem& item) {
  if (!isRecordable(role, item)) return;
  RecordedPerson person;
  person.personLabel = personLabel(role, item);
  person.named = !item.personName.empty();
  person.birthYear = item.birthYear;
  person.birthMonth = item.birthMonth;
  person.birthDay = item.birthDay;
  people.push_back(std::move(person));
}

void addPeople(std::vector<RecordedPerson>& people, PersonRole role, const std::vector<PersonItem>& items) {
  for (const auto& item : items) addPerson(people, role, item);
}

}  // namespace

std::vector<RecordedPerson> recordedPeople(const OrderForm& form) {
  std::vector<RecordedPerson> people;
  addPerson(people, PersonRole::Dad, form.dad);
  addPerson(people, PersonRole::Mom, form.mom);
  addPerson(people, PersonRole::Child, form.child);
  addPeople(people, PersonRole::Brother, form.brothers);
  addPeople(people, PersonRole::Sister, form.sisters);
  addPeople(people, PersonRole::Relative, form.relatives);
  addPeople(people, PersonRole::Friend, form.friends);
  return people;
}

// Drops one leading blank if numberText gave one: " 5" becomes "5", while "-3" has none and stays
// whole.
std::string digitsOf(std::int16_t value) {
  std::string text = numberText(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// Each old file is deleted before its name is opened again, so a shorter list leaves no records of
// a longer one behind it.
void writePeopleFiles(FileTable& files, const std::vector<RecordedPerson>& people,
                      const std::function<void(const std::string& label)>& shown) {
  files.deleteFile(kBirthdayFileName);
  files.openRecordFile(kBirthdayFile, kBirthdayFileName, kBirthdayRecordLength);
  files.defineFields(kBirthdayFile, kBirthdayFields);
  files.deleteFile(kFriendListFileName);
  files.openRecordFile(kFriendListFile, kFriendListFileName, kFriendListRecordLength);
  files.defineFields(kFriendListFile, {kFriendListRecordLength});

  int birthdays = 0;
  int friends = 0;
  for (const auto& person : people) {
    if (shown) shown(person.personLabel);
    // Name and birthday are tested independently, so a person may land in both files, in one or in
    // neither.
    if (person.named) {
      files.setField(kFriendListFile, 0, person.personLabel);
      // Counting up before the write numbers the records from 1 without gaps. If the dad is named
      // but has no birthday and the mom has both, she is record 2 here and record 1 in the
      // birthday file.
      files.writeRecord(kFriendListFile, ++friends);
    }
    if (person.hasBirthday()) {
      files.setField(kBirthdayFile, 0, person.personLabel);
      files.setField(kBirthdayFile, 1, digitsOf(person.birthYear));
      files.setField(kBirthdayFile, 2, digitsOf(person.birthMonth));
      files.setField(kBirthdayFile, 3, digitsOf(person.birthDay));
      files.writeRecord(kBirthdayFile, ++birthdays);
    }
  }
  files.close(kBirthdayFile);
  files.close(kFriendListFile);
}

}  // namespace cobalt
