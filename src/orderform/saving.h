#pragma once
// Saving the form on a disk: "ORDER" for the recorder, and the second disk's start-up name
// (record 1 of "name"), so both title screens greet the child on the form.
#include "shared/order/sheet.h"

namespace cobalt {

class FileTable;

inline constexpr const char* kSecondDiskNameFile = "name";
inline constexpr int kSecondDiskNameLength = 10;

void saveOrderSheet(FileTable& files, const OrderSheet& sheet);
// Record 1 of "name": the child's name in its ten characters.
void writeSecondDiskName(FileTable& files, const std::string& childName);

}  // namespace cobalt
