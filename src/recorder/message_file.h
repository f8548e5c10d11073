#pragma once
// "MESS": record 1 is the header (the child's name and the number of the last sentence
// record, twice), records 2 on hold one sentence each.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cobalt {

class FileTable;

inline constexpr const char* kMessageFileName = "MESS";
inline constexpr int kMessageRecordLength = 41;
inline constexpr int kMessageHeaderRecord = 1;
inline constexpr std::size_t kHeaderNameWidth = 20;
inline constexpr std::size_t kHeaderCountWidth = 4;

// The header: the name in 20 characters, the count in free format in 4, the count again.
std::string messageHeader(std::string_view childName, std::int16_t lastRecord);

// Replaces "MESS" with the sentences that fit (storeSentence), each told to `stored` as it
// is written. Returns lastRecord, the number of the last sentence record.
std::int16_t writeMessageFile(FileTable& files, std::string_view childName, const std::vector<std::string>& sentences,
                              const std::function<void()>& stored);

}  // namespace cobalt
