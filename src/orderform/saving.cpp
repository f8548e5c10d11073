/*
 * Writes a finished order sheet to the disk in use as a text file, then puts the child's name in a
 * one-field record file.
 */
#include "orderform/saving.h"

#include "host/disk/files.h"

namespace cobalt {

namespace {

constexpr int kFileNumber = 1;

}  // namespace

void saveOrderSheet(FileTable& files, const OrderSheet& sheet) {
  files.openTextFile(kFileNumber, kOrderFileName, TextMode::Write);
  for (const auto& line : orderLines(sheet)) files.writeLine(kFileNumber, line);
  // Closed before the next step, which opens its own file under the same number.
  files.close(kFileNumber);
  writeSecondDiskName(files, sheet.form.child.personName);
}

void writeSecondDiskName(FileTable& files, const std::string& childName) {
  files.openRecordFile(kFileNumber, kSecondDiskNameFile, kSecondDiskNameLength);
  files.defineFields(kFileNumber, {kSecondDiskNameLength});
  files.setField(kFileNumber, 0, childName);
  files.writeRecord(kFileNumber, 1);
  files.close(kFileNumber);
}

}  // namespace cobalt
