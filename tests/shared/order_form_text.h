#pragma once
// Builds order forms for the recorder's tests: people laid out in the form's columns, and
// the whole form's text in the order the recorder reads it.
#include <string>
#include <utility>
#include <vector>

namespace cobalt::test {

// A person as the order form lays it out; numbers are given as the form's digits.
struct FormPerson {
  std::string name, year, month, day, hair, eyes, relation, hometown;
};

inline std::string leftIn(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

inline std::string rightIn(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The person's item with the blanks at its end dropped, as a form is typed.
inline std::string formItem(const FormPerson& p) {
  std::string item = leftIn(p.name, 20) + rightIn(p.year, 3) + rightIn(p.month, 3) + rightIn(p.day, 4) +
                     leftIn(p.hair, 10) + leftIn(p.eyes, 10) + leftIn(p.relation, 20) + p.hometown;
  item.erase(item.find_last_not_of(' ') + 1);
  return item;
}

struct FormText {
  std::string child, dad, mom;  // whole items, exactly as on the form
  std::vector<std::string> sisters, brothers, friends, relatives;
  std::string phone;
  std::vector<std::pair<std::string, std::string>> pets;  // kind, name
  std::string school;
  std::vector<std::string> hobbies;

  std::string text() const {
    std::string out = "COBALT MATH PERSONAL DISK ORDER FORM\nORDERED BY: TEST\nFOR: TEST\nDATE: 01/02/24\n";
    const auto line = [&out](const std::string& s) { out += s + "\n"; };
    const auto people = [&](const std::vector<std::string>& items) {
      line(std::to_string(items.size()));
      for (const auto& item : items) line(item);
    };
    line(child);
    line(dad);
    line(mom);
    people(sisters);
    people(brothers);
    people(friends);
    people(relatives);
    line(phone);
    line(std::to_string(pets.size()));
    for (const auto& [kind, name] : pets) line(kind + "," + name);
    line(school);
    line(std::to_string(hobbies.size()));
    for (const auto& hobby : hobbies) line(hobby);
    return out;
  }
};

}  // namespace cobalt::test
