#pragma once
// The statements a record store holds, read back page by page through its own API (the class
// report from a record store). Bounded: at most kMostPages pages.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "host/net/http_client.h"
#include "report/class_results.h"
#include "sharing/lrs_settings.h"

namespace cobalt {

inline constexpr int kMostPages = 2000;

// The lines the package's statements in a record store's answer carry, with each one's
// account name.
void addStatements(const nlohmann::json& statements, std::vector<std::pair<std::string, HistoryEntry>>& found);

// Adds the lines of the package's statements to `lines`, each child under the name of the
// latest line of its account; the reason when the store could not
// be read, empty when all of it was.
std::string readStoredResults(const LrsSettings& settings, HttpClient& client, CollectedLines& lines);

}  // namespace cobalt
