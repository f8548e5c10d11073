#pragma once
// The teacher menu's results of the whole class: for each operation a page, every child's
// latest facts test (time and facts missed) against that child's goal, and who has not
// practised in the last seven days.
#include <string>
#include <vector>

#include "host/disk/household.h"
#include "shared/records/results_history.h"

namespace cobalt {

class Host;
struct MenuColours;

// One child's line of an operation's page, 38 characters at most: name, the latest test's time
// and facts missed, and whether it met the goal; a star when the child has not practised since
// `weekAgo` ("yyyy-mm-dd").
std::string classResultLine(const std::string& name, const HistoryRead& history, HistoryOperation operation,
                            const std::string& weekAgo);

void showClassResults(Host& host, const MenuColours& colours, const std::vector<ChildDisk>& children);

}  // namespace cobalt
