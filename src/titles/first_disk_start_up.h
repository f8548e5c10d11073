#pragma once
// TITLE1's own rules: the child's name from the header record of "MESS", and the colour or
// monochrome set-up chosen by the first item of the start-up batch file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace cobalt {

inline constexpr const char* kMessFileName = "MESS";
inline constexpr int kMessRecordLength = 41;
inline constexpr int kMessNameRecord = 1;
// Under the title of a disk without its sentences.
inline constexpr const char* kSentencesNeedTheForm = "THE SENTENCES NEED THE ORDER FORM";
inline constexpr const char* kBatchFileName = "QMATH1.BAT";
// The first five characters of the batch file's first item, exactly, choose colour.
inline constexpr std::string_view kColourWord = "color";

// The header record as the recorder writes it: the name padded to kMessNameWidth, then the
// record count in free format padded to kMessCountWidth, then the count once more.
inline constexpr size_t kMessNameWidth = 20;
inline constexpr size_t kMessCountWidth = 4;

// The characters before the first two blanks in a row. A record with no two blanks in a row
// gives the whole record without its trailing blanks. A name that fills all kMessNameWidth
// columns of a header is followed by the count with a single blank between: the name then
// ends at its column, so the count never becomes part of it.
std::string childNameFromMess(std::string_view record);

bool choosesColour(std::string_view firstItem);

// Colour: every index maps to itself. Monochrome: every index maps to 0.
std::array<std::int16_t, 16> colourMapFor(bool colour);

}  // namespace cobalt
