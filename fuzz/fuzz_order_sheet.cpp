// The on-screen order form's writer against the recorder's reader, both ways: a form filled
// in with whatever the fields accept reads back exactly as filled in, and an "ORDER" of any
// lines that the screen takes in is saved without changing what the recorder reads from it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "shared/order/sheet.h"

namespace {

using namespace cobalt;

// Hands out the input one byte at a time and gives 0 once it runs out. Short inputs therefore
// still build a form: a 0 length makes an empty text, and a 0 count makes an empty list.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, size_t size) : data_(data), size_(size) {}
  std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  // A text the field accepts: characters the field refuses are left out.
  std::string text(FieldKind kind) {
    std::string out;
    // Up to 23 bytes are tried, and a refused one still counts: a length byte of 26 gives 26 % 24
    // = 2 tries, so the text may come out shorter than that.
    for (int n = next() % 24; n > 0; --n) {
      const char c = static_cast<char>(next());
      if (!refuseCharacter(kind, out, c)) out += c;
    }
    while (refuseText(kind, out)) out.pop_back();
    // By now characters have been dropped from the end until the field took the text as a whole,
    // which the checks on single characters do not settle.
    return out;
  }
  std::int16_t number(FieldKind kind) {
    const std::string digits = text(kind);
    // An empty field counts as 0. An exception from std::stoi would end the run, so the kinds
    // passed here must be ones whose accepted text is a number.
    return static_cast<std::int16_t>(digits.empty() ? 0 : std::stoi(digits));
  }

 private:
  const std::uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// The order of these draws decides what a stored input means, so moving one changes the form that
// input builds. A relation or hometown not asked for stays at its default, and samePerson still
// compares it.
PersonItem person(Bytes& bytes, bool hometown, bool relation) {
  PersonItem p;
  p.personName = bytes.text(FieldKind::Name);
  p.birthYear = bytes.number(FieldKind::BirthYear);
  p.birthMonth = bytes.number(FieldKind::BirthMonth);
  p.birthDay = bytes.number(FieldKind::BirthDay);
  p.hairColour = bytes.text(FieldKind::Hair);
  p.eyeColour = bytes.text(FieldKind::Eyes);
  if (relation) p.relation = bytes.text(FieldKind::Relation);
  if (hometown) p.hometown = bytes.text(FieldKind::Hometown);
  return p;
}

// Covers each field that person() fills. A field added there has to be added here too, or its loss
// on the way through the file would go unnoticed.
bool samePerson(const PersonItem& a, const PersonItem& b) {
  return a.personName == b.personName && a.birthYear == b.birthYear && a.birthMonth == b.birthMonth &&
         a.birthDay == b.birthDay && a.hairColour == b.hairColour && a.eyeColour == b.eyeColour &&
         a.relation == b.relation && a.hometown == b.hometown;
}

// Order counts: the same people in another order are a difference.
bool sameList(const std::vector<PersonItem>& a, const std::vector<PersonItem>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!samePerson(a[i], b[i])) return false;
  return true;
}

bool sameForm(const OrderForm& a, const OrderForm& b) {
  if (!samePerson(a.child, b.child) || !samePerson(a.dad, b.dad) || !samePerson(a.mom, b.mom)) return false;
  if (!sameList(a.sisters, b.sisters) || !sameList(a.brothers, b.brothers) || !sameList(a.friends, b.friends) ||
      !sameList(a.relatives, b.relatives))
    return false;
  if (a.phoneNumber != b.phoneNumber || a.schoolName != b.schoolName || a.hobbies != b.hobbies) return false;
  if (a.pets.size() != b.pets.size()) return false;
  for (size_t i = 0; i < a.pets.size(); ++i)
    if (a.pets[i].kind != b.pets[i].kind || a.pets[i].name != b.pets[i].name) return false;
  return true;
}

// Makes 0 to 3 people, so a byte of 7 gives 7 % 4 = 3. The one flag asks for both the hometown and
// the relation.
std::vector<PersonItem> people(Bytes& bytes, bool relatives) {
  std::vector<PersonItem> list(bytes.next() % 4);
  for (auto& p : list) p = person(bytes, relatives, relatives);
  return list;
}

void writerAgainstReader(const std::uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  OrderSheet sheet = newOrderSheet(bytes.text(FieldKind::Name));
  // A reference into the sheet, so what is filled in below is what orderLines(sheet) writes.
  OrderForm& form = sheet.form;
  form.child = person(bytes, true, false);
  form.dad = person(bytes, false, false);
  form.mom = person(bytes, false, false);
  form.sisters = people(bytes, false);
  form.brothers = people(bytes, false);
  form.friends = people(bytes, false);
  form.relatives = people(bytes, true);
  form.phoneNumber = bytes.text(FieldKind::Phone);
  for (int n = bytes.next() % 3; n > 0; --n)
    form.pets.push_back({bytes.text(FieldKind::Text), bytes.text(FieldKind::Text)});
  form.schoolName = bytes.text(FieldKind::Text);
  for (int n = bytes.next() % 3; n > 0; --n) form.hobbies.push_back(bytes.text(FieldKind::Text));

  const std::vector<std::string> lines = orderLines(sheet);
  // A FileError from the reader is not caught here: refusing what the writer wrote is a failure as
  // well.
  if (!sameForm(parseOrderForm(lines), form)) std::abort();
  // The screen must also take back its own lines and write them again identically.
  const OrderSheetLoad load = loadOrderSheet(lines);
  if (!load.sheet || orderLines(*load.sheet) != lines) std::abort();
}

void readerAgainstWriter(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  // A line end at the very end starts no further line: "a\nb\n" gives two lines, and empty text
  // gives none.
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  const OrderSheetLoad load = loadOrderSheet(lines);
  if (!load.sheet) {
    // A refusal must carry a reason and a line number other than 0.
    if (load.reason.empty() || load.line == 0) std::abort();
    return;
  }
  // Compares forms, not lines, so the screen may lay the file out differently as long as the
  // recorder reads the same from it.
  if (!sameForm(parseOrderForm(orderLines(*load.sheet)), parseOrderForm(lines))) std::abort();
}

}  // namespace

// The first byte picks the direction and is not passed on: even runs the writer's test, odd the
// reader's. Empty input goes to the reader's test, where (size > 0) is 0 and nothing is skipped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size > 0 && data[0] % 2 == 0)
    writerAgainstReader(data + 1, size - 1);
  else
    readerAgainstWriter(data + (size > 0), size - (size > 0));
  return 0;
}
