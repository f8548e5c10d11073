#include "host/text/charset.h"

#include <iconv.h>

#include <cerrno>

namespace cobalt {

namespace {

// Latin-1 puts the division sign at 247 and o with diaeresis at 246; the package's set has
// them the other way round.
char swapDivisionSign(char ch) {
  const auto b = static_cast<unsigned char>(ch);
  if (b == 246) return static_cast<char>(247);
  if (b == 247) return static_cast<char>(246);
  return ch;
}

// One conversion through iconv; nullopt when the input holds something the target cannot.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(in.size() * 2 + 4, '\0');
  char* inPtr = const_cast<char*>(in.data());
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  bool ok = true;
  while (inLeft > 0) {
    const size_t converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    if (converted == 0) continue;
    // Some iconvs (the browser build's) put a stand-in for a character outside the target set
    // and count it instead of failing: such a text does not convert either.
    if (converted != static_cast<size_t>(-1)) {
      ok = false;
      break;
    }
    if (errno == E2BIG) {
      const size_t used = out.size() - outLeft;
      out.resize(out.size() * 2);
      outPtr = out.data() + used;
      outLeft = out.size() - used;
      continue;
    }
    ok = false;  // EILSEQ or EINVAL: not valid, or outside the target set
    break;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

std::string toUtf8(std::string_view bytes) {
  std::string latin1(bytes);
  for (char& ch : latin1) ch = swapDivisionSign(ch);
  // Every byte is a Latin-1 character, so this cannot fail.
  return convert("UTF-8", "ISO-8859-1", latin1).value_or(std::string());
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
  auto bytes = convert("ISO-8859-1", "UTF-8", utf8);
  if (!bytes) return std::nullopt;
  for (char& ch : *bytes) ch = swapDivisionSign(ch);
  return bytes;
}

}  // namespace cobalt
