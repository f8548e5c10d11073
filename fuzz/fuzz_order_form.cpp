// The order form ORDER with any lines: the recorder's reader takes it in whole or refuses it
// with a FileError naming the item; counts never exceed their limits.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host/disk/files.h"
#include "shared/order/form.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  try {
    const cobalt::OrderForm form = cobalt::parseOrderForm(std::move(lines));
    if (form.sisters.size() > cobalt::kMostPeopleOfAKind || form.brothers.size() > cobalt::kMostPeopleOfAKind ||
        form.friends.size() > cobalt::kMostPeopleOfAKind || form.relatives.size() > cobalt::kMostPeopleOfAKind ||
        form.pets.size() > cobalt::kMostPets || form.hobbies.size() > cobalt::kMostHobbies)
      std::abort();
  } catch (const cobalt::FileError& error) {
    if (std::string_view(error.what()).empty()) std::abort();
  }
  return 0;
}
