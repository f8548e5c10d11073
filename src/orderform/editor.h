#pragma once
// The order form on a 40-column screen: one card at a time (the child, the dad, the mom, how
// many of each, each person, phone and school, each pet, the hobbies), one field a row, each
// with the room the file gives it. Tab, Enter and the down arrow go to the next field, the up
// arrow back, the left and right arrows a card back or on; Esc asks whether to save.
#include <optional>

#include "shared/order/sheet.h"

namespace cobalt {

class Host;
struct MenuColours;

// Layout of the form, 1-based rows and columns.
struct OrderFormLayout {
  static constexpr int titleRow = 1;
  static constexpr int cardRow = 3;
  static constexpr int firstFieldRow = 5;
  static constexpr int lastFieldRow = 20;
  static constexpr int markColumn = 1;
  static constexpr int labelColumn = 3;
  static constexpr int valueColumn = 20;
  static constexpr int messageRow = 22;
  static constexpr int hintRow = 25;
};

// What a field of the form is about: the label on its row and what it may hold.
struct FormField {
  std::string label;
  FieldKind kind = FieldKind::Text;
  std::string plural;  // counts: what is counted ("SISTERS")
};

// Runs the form until the grown-up saves (the filled sheet) or leaves without saving.
std::optional<OrderSheet> editOrderSheet(Host& host, const MenuColours& colours, OrderSheet sheet);

}  // namespace cobalt
