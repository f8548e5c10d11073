#pragma once
// TITLE2's own rules: the name and sound setting of the second disk, and how its small block
// rides in the block the chain carries.
#include <cstdint>
#include <string>
#include <string_view>

namespace cobalt {

struct SettingsBlock;

inline constexpr const char* kNameFileName = "name";
inline constexpr int kNameRecordLength = 10;
inline constexpr const char* kSoundFileName = "sound";
inline constexpr int kSoundRecordLength = 1;
inline constexpr const char* kNamelessChild = "Tavo";

// The second disk's block: the name and the sound setting (the middle field is not used).
struct SecondDiskBlock {
  std::string childName;
  std::int16_t reserved = 0;
  std::int16_t soundSetting = 0;
};

// The name field without its trailing blanks; an empty name becomes kNamelessChild.
std::string secondDiskName(std::string_view field);
// The digit's value; anything that is not a digit gives 0.
std::int16_t soundSettingFrom(std::string_view field);

// The chain carries one block: the name goes into childName and the sound setting, unchanged,
// into soundOn, the block's sound switch. Every other field stays as it was.
void carrySecondDiskBlock(const SecondDiskBlock& small, SettingsBlock& block);

}  // namespace cobalt
