#pragma once
// cobalt1 on the second disk: the child's personal sentences from "MESS", one a screen.
#include <string>
#include <vector>

namespace cobalt {

class FileTable;

struct PersonalSentences {
  std::string childName;
  std::vector<std::vector<std::string>> sentences;  // each: its lines, trailing blanks dropped
};

// Reads "MESS" (record 1: the name in 20 characters and the last record's number; then one
// sentence a record, lines split at carriage returns). A count that is not a number or points
// past the file's end reads as many sentences as the file holds. The file is not created when
// it is missing: the result is then empty.
PersonalSentences readPersonalSentences(FileTable& files);

}  // namespace cobalt
