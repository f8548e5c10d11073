#pragma once
// The children as the class page lists them: a page of at most nine (keys 1 to 9), each with
// the day of the last line of its results history.
#include <cstddef>
#include <string>
#include <vector>

#include "host/disk/household.h"

namespace cobalt {

inline constexpr std::size_t kChildrenOnAPage = 9;

struct ClassMember {
  ChildDisk disk;
  std::string lastPractised;  // "yyyy-mm-dd", empty when the child has not practised yet
};

std::vector<ClassMember> classMembers(const std::vector<ChildDisk>& children);

// Pages of kChildrenOnAPage: how many for this many children (at least one), and the first
// child of a page.
std::size_t pageCount(std::size_t children);
std::size_t firstOnPage(std::size_t page);

}  // namespace cobalt
