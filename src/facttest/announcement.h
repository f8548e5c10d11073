#pragma once
// Before the test: the teacher's goals from the goal file, and the screen that tells the child
// what is coming.
#include <string>
#include <string_view>

#include "facttest/fact_test_state.h"

namespace cobalt {

class FileTable;
class Host;

// Goal record of the operation and the reward message (trailing blanks dropped).
FactTestGoals readGoals(FileTable& files, std::string_view operation);

// Shows the announcement and waits for a key.
void showAnnouncement(Host& host, std::string_view childName, const FactTestState& state);

}  // namespace cobalt
