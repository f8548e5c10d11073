#pragma once
// The order form "ORDER" as the recorder holds it: the child, the family, friends,
// relatives, phone, pets, school and hobbies, read and checked as a whole before any output
// file is touched.
#include <string>
#include <vector>

#include "shared/order/items.h"
#include "shared/order/person_item.h"

namespace cobalt {

class FileTable;

inline constexpr const char* kOrderFileName = "ORDER";
inline constexpr int kOrderHeaderLines = 4;
inline constexpr int kMostPeopleOfAKind = 20;
inline constexpr int kMostPets = 20;
inline constexpr int kMostHobbies = 10;

struct Pet {
  std::string kind;
  std::string name;
};

struct OrderForm {
  PersonItem child, dad, mom;
  std::vector<PersonItem> sisters, brothers, friends, relatives;
  std::string phoneNumber;
  std::vector<Pet> pets;
  std::string schoolName;
  std::vector<std::string> hobbies;
};

// Reads the form from its lines. A count that is not a whole number within its limit, or a
// form that ends before its last item, throws FileError naming the item and its line.
// The header lines and every item's place are handed back when asked for (the on-screen form
// keeps the header and names the line of what it cannot show).
struct OrderFormSource {
  std::vector<std::string> headerLines;
  std::vector<OrderItemPlace> places;
};
OrderForm parseOrderForm(std::vector<std::string> lines, OrderFormSource* source = nullptr);

// The lines of "ORDER", read as text file 1, which is closed again.
std::vector<std::string> readOrderLines(FileTable& files);

// Reads "ORDER" from the disk as text file 1 and closes it again, then parses it.
OrderForm readOrderForm(FileTable& files);

}  // namespace cobalt
