/*
 * Builds the record file of sentences anew from a list. writeMessageFile deletes the old file,
 * lets MessageWriter number and store the sentences that fit, and writes the header at the end,
 * when the last record number is known.
 */
#include "recorder/message_file.h"

#include "host/disk/files.h"
#include "host/text/number_text.h"
#include "recorder/message_sentences.h"

namespace cobalt {
namespace {

constexpr int kMessageFile = 1;

// Only ever lengthens: text already wider than the column comes back whole.
std::string paddedTo(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.resize(width, ' ');
  return out;
}

class MessageWriter {
 public:
  MessageWriter(FileTable& files, const std::function<void()>& stored) : files_(files), stored_(stored) {}

  void storeSentence(std::string_view sentence) {
    // A sentence that does not fit uses up no record number, so the stored ones follow one another
    // without gaps.
    if (!sentenceFits(sentence)) return;
    ++lastRecord_;
    files_.setField(kMessageFile, 0, sentence);
    files_.writeRecord(kMessageFile, lastRecord_);
    if (stored_) stored_();
  }
  std::int16_t lastRecord() const { return lastRecord_; }

 private:
  FileTable& files_;
  // Held by reference, so the callback must outlive the writer. It may be empty, which is tested
  // before each call.
  const std::function<void()>& stored_;
  // Starting at the header's number makes the first sentence record 2; with no sentence stored,
  // lastRecord stays 1.
  std::int16_t lastRecord_ = kMessageHeaderRecord;
};

}  // namespace

std::string messageHeader(std::string_view childName, std::int16_t lastRecord) {
  // A longer name would push the count out of its columns, where the readers look for it.
  const std::string count = numberText(lastRecord);
  return paddedTo(childName.substr(0, kHeaderNameWidth), kHeaderNameWidth) + paddedTo(count, kHeaderCountWidth) + count;
}

std::int16_t writeMessageFile(FileTable& files, std::string_view childName, const std::vector<std::string>& sentences,
                              const std::function<void()>& stored) {
  // Deleted first, or a shorter list would leave old sentences behind the new last record.
  files.deleteFile(kMessageFileName);
  files.openRecordFile(kMessageFile, kMessageFileName, kMessageRecordLength);
  files.defineFields(kMessageFile, {kMessageRecordLength});
  MessageWriter writer(files, stored);
  for (const auto& sentence : sentences) writer.storeSentence(sentence);
  files.setField(kMessageFile, 0, messageHeader(childName, writer.lastRecord()));
  files.writeRecord(kMessageFile, kMessageHeaderRecord);
  files.close(kMessageFile);
  return writer.lastRecord();
}

}  // namespace cobalt
