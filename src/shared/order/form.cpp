/*
 * Reads the order form item by item, in the fixed order in which the file holds them. OrderItems
 * keeps the reading position, so each call here consumes input and moving one would shift every
 * item after it. Repeated groups start with a count that says how many entries follow. The form is
 * returned only once all items are read and nothing is left over.
 */
#include "shared/order/form.h"

#include "host/disk/files.h"
#include "shared/order/items.h"

namespace cobalt {
namespace {

constexpr int kOrderFile = 1;

// A count of 0 reads no people and gives an empty list; one above kMostPeopleOfAKind throws before
// any person is read.
std::vector<PersonItem> readPeople(OrderItems& items, const std::string& plural, const std::string& one) {
  const int count = items.count("the number of " + plural, kMostPeopleOfAKind);
  std::vector<PersonItem> people;
  for (int i = 1; i <= count; ++i) people.push_back(parsePersonItem(items.columnItem(one + " " + std::to_string(i))));
  return people;
}

}  // namespace

OrderForm parseOrderForm(std::vector<std::string> lines, OrderFormSource* source) {
  OrderItems items(std::move(lines));
  OrderForm form;
  std::vector<std::string> header;
  for (int i = 1; i <= kOrderHeaderLines; ++i) header.push_back(items.line("header line " + std::to_string(i)));
  form.child = parsePersonItem(items.columnItem("the child"));
  form.dad = parsePersonItem(items.columnItem("the dad"));
  form.mom = parsePersonItem(items.columnItem("the mom"));
  form.sisters = readPeople(items, "sisters", "sister");
  form.brothers = readPeople(items, "brothers", "brother");
  form.friends = readPeople(items, "friends", "friend");
  form.relatives = readPeople(items, "relatives", "relative");
  form.phoneNumber = items.textItem("the phone number");
  const int pets = items.count("the number of pets", kMostPets);
  for (int i = 1; i <= pets; ++i) {
    Pet pet;
    pet.kind = items.textItem("the kind of pet " + std::to_string(i));
    pet.name = items.textItem("the name of pet " + std::to_string(i));
    form.pets.push_back(std::move(pet));
  }
  form.schoolName = items.textItem("the school's name");
  const int hobbies = items.count("the number of hobbies", kMostHobbies);
  for (int i = 1; i <= hobbies; ++i) form.hobbies.push_back(items.textItem("hobby " + std::to_string(i)));
  // The last item is named for the error text: with no hobbies it is the count itself, with three
  // it is "hobby 3".
  items.finish(hobbies == 0 ? "the number of hobbies" : "hobby " + std::to_string(hobbies));
  // Filled only after finish has passed, so a form that throws leaves the caller's source
  // untouched.
  if (source) *source = {std::move(header), items.places()};
  return form;
}

std::vector<std::string> readOrderLines(FileTable& files) {
  files.openTextFile(kOrderFile, kOrderFileName, TextMode::Read);
  std::vector<std::string> lines;
  while (!files.atEnd(kOrderFile)) lines.push_back(files.readLine(kOrderFile));
  // Closed before any parsing, so a form found wrong later does not leave file 1 open.
  files.close(kOrderFile);
  return lines;
}

// The parser sees only lines and throws without a path, so the error is thrown again here with the
// path of ORDER added and its text and advice kept.
OrderForm readOrderForm(FileTable& files) {
  std::vector<std::string> lines = readOrderLines(files);
  try {
    return parseOrderForm(std::move(lines));
  } catch (const FileError& error) {
    throw FileError(error.what(), files.pathOf(kOrderFileName), error.advice());
  }
}

}  // namespace cobalt
