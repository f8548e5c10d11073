#pragma once
// The order form as the grown-up fills it in on screen: the recorder's own form (people,
// phone, pets, school, hobbies) and the four header lines, kept as they were. One writer lays
// it out in the columns the recorder reads; one loader takes an "ORDER" in only when every
// item of it fits a field of the screen form, so saving never changes what the recorder
// would read from a hand-written form.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/order/form.h"

namespace cobalt {

struct OrderSheet {
  std::vector<std::string> headerLines;  // kOrderHeaderLines of them
  OrderForm form;
};

// What a field of the form holds and how much of it.
enum class FieldKind {
  Name,
  BirthYear,
  BirthMonth,
  BirthDay,
  Hair,
  Eyes,
  Relation,
  Hometown,
  PeopleCount,
  PetCount,
  HobbyCount,
  Phone,
  Text
};

struct FieldRule {
  std::size_t longest = 0;  // characters
  bool number = false;      // digits only; empty is 0
  int most = 0;             // numbers: the largest value
};
FieldRule fieldRule(FieldKind kind);

// Why the character cannot go at the end of the field's text; nullopt when it can.
std::optional<std::string> refuseCharacter(FieldKind kind, std::string_view text, char character);
// Why the field cannot hold the text (checked when the field is left and when a form is
// loaded); nullopt when it can. `plural` names what a count counts ("SISTERS").
std::optional<std::string> refuseText(FieldKind kind, std::string_view text, std::string_view plural = "");

// A blank form for a new child: the shipped header's first line, who ordered it and for
// whom, and the child's name.
OrderSheet newOrderSheet(const std::string& childName);

// One person's item in the form's columns, trailing blanks dropped.
std::string personItemText(const PersonItem& person);

// The lines of "ORDER", one item a line, as the recorder reads them.
std::vector<std::string> orderLines(const OrderSheet& sheet);
// The file's bytes: the lines, each ended by a line feed.
std::string orderText(const OrderSheet& sheet);

struct OrderSheetLoad {
  std::optional<OrderSheet> sheet;
  std::size_t line = 0;  // where the form stopped being something the screen can show
  std::string reason;    // upper case, for the screen
};
// Takes the lines of a hand-written or saved "ORDER".
OrderSheetLoad loadOrderSheet(std::vector<std::string> lines);

}  // namespace cobalt
