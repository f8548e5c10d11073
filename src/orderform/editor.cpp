/*
 * Lets a grown-up fill in an order form card by card with the keyboard. cardsOf turns the sheet
 * into cards whose fields read and write the sheet through references, and Editor keeps the text
 * being typed apart in editing_ until the field is left. Each move therefore runs in the same
 * order: leaveField checks and stores the text, the place changes, the card is drawn if needed,
 * and startField loads the new field. Changing a count resizes a list in the sheet, after which
 * the cards are built again. The caller gets the filled sheet on saving and nothing on leaving.
 */
#include "orderform/editor.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "host/host.h"
#include "host/input/keys.h"
#include "shared/screen/menu.h"
#include "shared/text.h"

namespace cobalt {

namespace {

// The two functions hold references into the sheet, so a bound field is good only while the item
// it points to stays where it is. Resizing the list that holds the item can end that.
struct BoundField {
  FormField field;
  std::function<std::string()> get;
  std::function<void(const std::string&)> set;
  bool required = false;  // the one line a form cannot do without: the child's name
};

struct Card {
  std::string title;
  std::vector<BoundField> fields;
};

// What the card's title line says of its empty lines, so a grown-up knows what can wait.
std::string cardHeading(const Card& card) {
  const bool anyRequired =
      std::any_of(card.fields.begin(), card.fields.end(), [](const BoundField& f) { return f.required; });
  return card.title + (anyRequired ? ": ONLY THE NAME IS NEEDED" : ": MAY STAY EMPTY");
}

// Zero and an empty line stand for each other: a stored 0 shows as empty, and an empty line stores
// 0.
std::string digitsOf(int value) { return value == 0 ? "" : std::to_string(value); }
// The text must be empty or digits that fit, since stoi throws on anything else; leaveField has
// the text checked by refuseText before it gets here.
std::int16_t valueOf(const std::string& digits) {
  return static_cast<std::int16_t>(digits.empty() ? 0 : std::stoi(digits));
}

BoundField textField(std::string label, FieldKind kind, std::string& text) {
  return {{std::move(label), kind, ""}, [&text] { return text; }, [&text](const std::string& t) { text = t; }};
}

BoundField numberField(std::string label, FieldKind kind, std::int16_t& number) {
  return {{std::move(label), kind, ""},
          [&number] { return digitsOf(number); },
          [&number](const std::string& t) { number = valueOf(t); }};
}

template <typename T>
BoundField countField(std::string label, FieldKind kind, std::string plural, std::vector<T>& list) {
  // Storing a count resizes the list itself: going from 3 to 1 drops the second and third entries
  // with all that was typed in them, while a higher count adds empty ones at the end.
  return {{std::move(label), kind, std::move(plural)},
          [&list] { return digitsOf(static_cast<int>(list.size())); },
          [&list](const std::string& t) { list.resize(static_cast<std::size_t>(valueOf(t))); }};
}

// NAME must stay the first field, because cardsOf marks the front field of the child's card as the
// required one.
Card personCard(std::string title, PersonItem& person, bool hometown, bool relation) {
  Card card{std::move(title), {}};
  card.fields.push_back(textField("NAME", FieldKind::Name, person.personName));
  card.fields.push_back(numberField("BIRTH YEAR 0-99", FieldKind::BirthYear, person.birthYear));
  card.fields.push_back(numberField("BIRTH MONTH 1-12", FieldKind::BirthMonth, person.birthMonth));
  card.fields.push_back(numberField("BIRTH DAY 1-31", FieldKind::BirthDay, person.birthDay));
  card.fields.push_back(textField("HAIR COLOUR", FieldKind::Hair, person.hairColour));
  card.fields.push_back(textField("EYE COLOUR", FieldKind::Eyes, person.eyeColour));
  if (relation) card.fields.push_back(textField("RELATION", FieldKind::Relation, person.relation));
  if (hometown) card.fields.push_back(textField("HOMETOWN", FieldKind::Hometown, person.hometown));
  return card;
}

void peopleCards(std::vector<Card>& cards, const std::string& one, std::vector<PersonItem>& people, bool relative) {
  for (std::size_t i = 0; i < people.size(); ++i)
    cards.push_back(personCard(one + " " + std::to_string(i + 1) + " OF " + std::to_string(people.size()), people[i],
                               relative, relative));
}

// The sheet must outlive the cards and stay in place, as their fields point into it. The first
// four cards are there whatever the sheet holds, and the counts are on the fourth, so a rebuild
// after a changed count leaves that card at the same index.
std::vector<Card> cardsOf(OrderSheet& sheet) {
  OrderForm& form = sheet.form;
  std::vector<Card> cards;
  cards.push_back(personCard("THE CHILD", form.child, true, false));
  cards.back().fields.front().required = true;
  cards.push_back(personCard("THE DAD", form.dad, false, false));
  cards.push_back(personCard("THE MOM", form.mom, false, false));
  Card counts{"HOW MANY?", {}};
  counts.fields.push_back(countField("SISTERS 0-20", FieldKind::PeopleCount, "SISTERS", form.sisters));
  counts.fields.push_back(countField("BROTHERS 0-20", FieldKind::PeopleCount, "BROTHERS", form.brothers));
  counts.fields.push_back(countField("FRIENDS 0-20", FieldKind::PeopleCount, "FRIENDS", form.friends));
  counts.fields.push_back(countField("RELATIVES 0-20", FieldKind::PeopleCount, "RELATIVES", form.relatives));
  counts.fields.push_back(countField("PETS 0-20", FieldKind::PetCount, "PETS", form.pets));
  counts.fields.push_back(countField("HOBBIES 0-10", FieldKind::HobbyCount, "HOBBIES", form.hobbies));
  cards.push_back(std::move(counts));
  peopleCards(cards, "SISTER", form.sisters, false);
  peopleCards(cards, "BROTHER", form.brothers, false);
  peopleCards(cards, "FRIEND", form.friends, false);
  peopleCards(cards, "RELATIVE", form.relatives, true);
  cards.push_back({"PHONE AND SCHOOL",
                   {textField("PHONE NUMBER", FieldKind::Phone, form.phoneNumber),
                    textField("SCHOOL", FieldKind::Text, form.schoolName)}});
  for (std::size_t i = 0; i < form.pets.size(); ++i) {
    cards.push_back({"PET " + std::to_string(i + 1) + " OF " + std::to_string(form.pets.size()),
                     {textField("KIND OF PET", FieldKind::Text, form.pets[i].kind),
                      textField("PET'S NAME", FieldKind::Text, form.pets[i].name)}});
  }
  if (!form.hobbies.empty()) {
    Card hobbies{"LIKES TO ...", {}};
    for (std::size_t i = 0; i < form.hobbies.size(); ++i)
      hobbies.fields.push_back(textField("HOBBY " + std::to_string(i + 1), FieldKind::Text, form.hobbies[i]));
    cards.push_back(std::move(hobbies));
  }
  return cards;
}

int fieldRow(const Card& card, std::size_t index) {
  // The fields have rows 5 to 20, which is 16 rows, so up to eight fields get a free row between
  // them and end at row 19 at the latest. Ten hobbies stand close, on rows 5 to 14.
  const int spacing =
      card.fields.size() * 2 <= OrderFormLayout::lastFieldRow - OrderFormLayout::firstFieldRow + 1 ? 2 : 1;
  return OrderFormLayout::firstFieldRow + static_cast<int>(index) * spacing;
}

class Editor {
 public:
  // cards_ is built from the member sheet_, not from the parameter, so sheet_ has to be declared
  // before it. A copied or moved Editor would have cards that still point into the old one's
  // sheet.
  Editor(Host& host, const MenuColours& colours, OrderSheet sheet)
      : host_(host), colours_(colours), sheet_(std::move(sheet)), cards_(cardsOf(sheet_)) {}

  std::optional<OrderSheet> run() {
    drawCard();
    startField();
    host_.discardKeys();
    for (;;) {
      const std::string key = host_.nextKey();
      if (key == keys::escape) {
        // Text the field cannot hold keeps the form open even for leaving without saving, with the
        // reason shown at the field.
        if (!leaveField()) continue;
        const char answer = askSave();
        if (answer == 'S') return sheet_;
        if (answer == 'L') return std::nullopt;
        // askSave has drawn the card again by now, but without a mark or cursor, which this puts
        // back.
        startField();
      } else if (key == keys::tab || key == keys::enter || key == keys::down) {
        moveBy(+1);
      } else if (key == keys::up) {
        moveBy(-1);
      } else if (key == keys::right || key == keys::left) {
        moveToCard(key == keys::right ? +1 : -1);
      } else if (key == keys::backspace) {
        if (!editing_.empty()) editing_.pop_back();
        showMessage("");
        drawField(field_);
      } else if (key.size() == 1) {
        type(key[0]);
      }
    }
  }

 private:
  const BoundField& current() const { return cards_[card_].fields[field_]; }

  void type(char typed) {
    const char c = capitalLetter(typed);
    // The check gets the text so far as well as the new character, so it can judge the two
    // together. A refused character leaves editing_ as it was.
    if (auto refusal = refuseCharacter(current().field.kind, editing_, c)) {
      showMessage(*refusal);
      host_.beep();
    } else {
      editing_ += c;
      showMessage("");
    }
    drawField(field_);
  }

  // Keeps what was typed when the field can hold it; otherwise says why at the field.
  bool leaveField() {
    // A blank typed last is not part of the text (the reader would drop it).
    if (!fieldRule(current().field.kind).number) editing_ = withoutTrailingBlanks(editing_);
    std::optional<std::string> refusal = refuseText(current().field.kind, editing_, current().field.plural);
    if (!refusal && current().required && editing_.empty()) refusal = "THE CHILD NEEDS A NAME";
    if (refusal) {
      showMessage(*refusal);
      host_.beep();
      drawField(field_);
      return false;
    }
    const bool count = current().field.kind == FieldKind::PeopleCount || current().field.kind == FieldKind::PetCount ||
                       current().field.kind == FieldKind::HobbyCount;
    // Has to be compared before the text is stored, since get reads the sheet and would afterwards
    // see the new value.
    const bool changed = editing_ != current().get();
    current().set(editing_);
    // New people, pets or hobbies bring their own cards.
    if (count && changed) cards_ = cardsOf(sheet_);
    showMessage("");
    drawField(field_, false);
    return true;
  }

  // The limits are looked up after leaveField, which may have changed the number of cards. Going
  // back enters the earlier card at its last field, and at either end of the form the place stays
  // as it is.
  void moveBy(int step) {
    if (!leaveField()) return;
    const std::size_t oldCard = card_;
    if (step > 0) {
      if (field_ + 1 < cards_[card_].fields.size()) {
        ++field_;
      } else if (card_ + 1 < cards_.size()) {
        ++card_;
        field_ = 0;
      }
    } else {
      if (field_ > 0) {
        --field_;
      } else if (card_ > 0) {
        --card_;
        field_ = cards_[card_].fields.size() - 1;
      }
    }
    if (card_ != oldCard) drawCard();
    startField();
  }

  void moveToCard(int step) {
    if (!leaveField()) return;
    if (step > 0 && card_ + 1 < cards_.size())
      ++card_;
    else if (step < 0 && card_ > 0)
      --card_;
    // With no card further on in that direction, the arrow still goes to the first field of the
    // present card.
    field_ = 0;
    drawCard();
    startField();
  }

  // Replaces editing_ with what the sheet holds, so text not yet stored by leaveField is lost. It
  // also tidies numbers: "05" comes back as "5".
  void startField() {
    editing_ = current().get();
    drawField(field_);
  }

  // Draws the stored values without a mark, so startField has to follow to show where the typing
  // goes. The title uses the name in the sheet, so a new name appears there when a card is next
  // drawn.
  void drawCard() {
    const Card& card = cards_[card_];
    host_.textColour(colours_.text, colours_.background, colours_.background);
    host_.cls();
    host_.textColour(colours_.title);
    printCentred(host_, OrderFormLayout::titleRow, "ORDER FORM FOR " + sheet_.form.child.personName);
    host_.textColour(colours_.key);
    printCentred(host_, OrderFormLayout::cardRow, cardHeading(card));
    host_.textColour(colours_.text);
    for (std::size_t i = 0; i < card.fields.size(); ++i) {
      host_.locate(fieldRow(card, i), OrderFormLayout::labelColumn);
      host_.print(card.fields[i].field.label);
      drawValue(i, card.fields[i].get(), false);
      // A grown-up's typing: in the browser a tap on a field opens the device's keyboard.
      const int row = fieldRow(card, i);
      host_.offerTextField({row, 1, row, MenuLayout::columns});
    }
    printCentred(host_, OrderFormLayout::hintRow, "TAB: NEXT  ARROWS: MOVE  ESC: SAVE");
  }

  void drawValue(std::size_t index, const std::string& text, bool marked) {
    const Card& card = cards_[card_];
    const int row = fieldRow(card, index);
    host_.locate(row, OrderFormLayout::markColumn);
    host_.textColour(colours_.key);
    host_.print(marked ? ">" : " ");
    host_.locate(row, OrderFormLayout::valueColumn);
    // Dots show the room left and also wipe a character just deleted: with room for 20, a text of
    // 4 gets 16 dots. The comparison keeps the unsigned subtraction from wrapping round.
    const std::size_t room = fieldRule(card.fields[index].field.kind).longest;
    host_.print(text + std::string(room > text.size() ? room - text.size() : 0, '.'));
    host_.textColour(colours_.text);
  }

  void drawField(std::size_t index, bool marked = true) {
    drawValue(index, editing_, marked);
    // Printing the value leaves the position after the dots, so it is set back to just behind the
    // text, where the next character will appear.
    host_.locate(fieldRow(cards_[card_], index), OrderFormLayout::valueColumn + static_cast<int>(editing_.size()));
    host_.showCursor(marked);
  }

  // Blanks the row first, since a shorter centred message would not cover a longer one. Printing
  // moves the cursor away, so the callers draw the field afterwards to bring it back.
  void showMessage(const std::string& message) {
    if (message == shownMessage_) return;
    host_.locate(OrderFormLayout::messageRow, 1);
    host_.print(std::string(MenuLayout::columns - 1, ' '));
    host_.textColour(colours_.key);
    printCentred(host_, OrderFormLayout::messageRow, message);
    host_.textColour(colours_.text);
    shownMessage_ = message;
  }

  // 'S' save and record, 'L' leave without saving, anything else back to the form: asked on a
  // page of its own, spaced as the menus are, and the card drawn again after.
  char askSave() {
    host_.showCursor(false);
    const MenuPage page{"ORDER FORM FOR " + sheet_.form.child.personName,
                        "",
                        "SAVE THE ORDER FORM?",
                        {{"S", "SAVE AND RECORD"}, {"L", "LEAVE UNSAVED"}},
                        "ANY OTHER KEY: BACK TO THE FORM"};
    drawMenuPage(host_, page, colours_);
    // A tap anywhere but on S or L goes back to the form, as any other key.
    host_.offerAnyTap(keys::enter);
    host_.discardKeys();
    const std::string key = host_.nextKey();
    // Either case of a letter counts. A key with a longer name becomes the zero character, which
    // run takes as going back to the form.
    const char answer = key.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))) : '\0';
    if (answer != 'S' && answer != 'L') {
      // Drawing the card clears the whole screen, so the remembered message must be cleared too,
      // or showMessage would skip the same text as already shown.
      shownMessage_.clear();
      drawCard();
    }
    return answer;
  }

  Host& host_;
  const MenuColours& colours_;
  OrderSheet sheet_;
  std::vector<Card> cards_;
  std::size_t card_ = 0;
  std::size_t field_ = 0;
  std::string editing_;
  std::string shownMessage_;
};

}  // namespace

std::optional<OrderSheet> editOrderSheet(Host& host, const MenuColours& colours, OrderSheet sheet) {
  host.screenMode(0);
  host.textWidth(MenuLayout::columns);
  // The sheet was taken by value, so the caller's own stays untouched if the form is left unsaved.
  // The colours are held by reference and must last until run returns.
  return Editor(host, colours, std::move(sheet)).run();
}

}  // namespace cobalt
