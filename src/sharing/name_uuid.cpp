/*
 * Derives a UUID from a namespace and a name, so equal input always gives the same text. nameUuid
 * turns the namespace's hex digits into 16 bytes, appends the name, hashes both with sha1 and
 * formats the first 16 bytes of the digest. Nothing is kept between calls.
 */
#include "sharing/name_uuid.h"

#include <stdexcept>

namespace cobalt {

namespace {

// `bits` must lie from 1 to 31, since a shift by 32 is undefined; the callers use 1, 5 and 30.
std::uint32_t rotateLeft(std::uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::array<std::uint8_t, 20> sha1(std::string_view bytes) {
  std::uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::string message(bytes);
  // Taken from the original bytes, before the padding lengthens the message.
  const std::uint64_t bitLength = static_cast<std::uint64_t>(bytes.size()) * 8;
  // The marker byte, zeros and the 8-byte length fill whole blocks of 64. A 3-byte text gets 52
  // zeros and makes one block; a 56-byte text has no room left for the length and runs into a
  // second.
  message += static_cast<char>(0x80);
  while (message.size() % 64 != 56) message += '\0';
  for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>((bitLength >> shift) & 0xFF);
  for (size_t block = 0; block < message.size(); block += 64) {
    std::uint32_t w[80];
    for (int i = 0; i < 16; ++i) {
      w[i] = 0;
      // Words are read high byte first; the cast keeps a negative char from spreading ones over
      // the higher bits.
      for (int b = 0; b < 4; ++b)
        w[i] = (w[i] << 8) | static_cast<std::uint8_t>(message[block + static_cast<size_t>(i * 4 + b)]);
    }
    for (int i = 16; i < 80; ++i) w[i] = rotateLeft(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
      std::uint32_t f = 0, k = 0;
      if (i < 20) f = (b & c) | (~b & d), k = 0x5A827999;
      else if (i < 40) f = b ^ c ^ d, k = 0x6ED9EBA1;
      else if (i < 60) f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
      else f = b ^ c ^ d, k = 0xCA62C1D6;
      const std::uint32_t next = rotateLeft(a, 5) + f + e + k + w[i];
      e = d;
      d = c;
      c = rotateLeft(b, 30);
      b = a;
      a = next;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
  }
  std::array<std::uint8_t, 20> digest{};
  // Bytes leave each word from the top: byte 5 is h[1] shifted right by 16.
  for (int i = 0; i < 20; ++i) digest[static_cast<size_t>(i)] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
  return digest;
}

std::string nameUuid(std::string_view namespaceUuid, std::string_view name) {
  std::string input;
  int high = -1;
  for (const char c : namespaceUuid) {
    if (c == '-') continue;
    const int digit = hexDigit(c);
    if (digit < 0) throw std::invalid_argument("not a UUID: " + std::string(namespaceUuid));
    // `high` holds the first digit of a pair and is -1 between pairs, so "a1" becomes 10 * 16 + 1
    // = 161.
    if (high < 0) {
      high = digit;
    } else {
      input += static_cast<char>(high * 16 + digit);
      high = -1;
    }
  }
  // Catches a wrong length as well as an odd digit left over. Dashes are skipped wherever they
  // stand.
  if (input.size() != 16 || high >= 0) throw std::invalid_argument("not a UUID: " + std::string(namespaceUuid));
  input += name;
  auto digest = sha1(input);
  // The two masks overwrite hash bits with the version and the variant: the third group then
  // starts with 5 and the fourth with 8, 9, a or b.
  digest[6] = static_cast<std::uint8_t>((digest[6] & 0x0F) | 0x50);
  digest[8] = static_cast<std::uint8_t>((digest[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[digest[static_cast<size_t>(i)] >> 4];
    text += kHex[digest[static_cast<size_t>(i)] & 0x0F];
  }
  return text;
}

}  // namespace cobalt
