#pragma once
// The teacher menu's SHARING RESULTS screen: where this disk's results last went (the record
// store's address, never its key's secret), how many were accepted and how many wait, and the
// store's last answer when it refused them, and the class folder the histories go to. The store
// is set up in lrs.conf, the folder in class-folder.conf.
#include <string>
#include <vector>

#include "shared/records/send_queue.h"

namespace cobalt {

class Host;
struct MenuColours;

// The screen's rows (1-based row, text) for this state and queue, and the class folder the
// histories are copied to (empty: none).
std::vector<std::pair<int, std::string>> sharingLines(const SendState& state, size_t waiting,
                                                      const std::string& classFolder = {});

// Shows the screen for the disk in use and waits for a key.
void showSharingScreen(Host& host, const MenuColours& colours);

}  // namespace cobalt
