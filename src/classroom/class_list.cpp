#include "classroom/class_list.h"

#include "host/disk/files.h"
#include "shared/records/results_history.h"

namespace cobalt {

std::vector<ClassMember> classMembers(const std::vector<ChildDisk>& children) {
  std::vector<ClassMember> members;
  for (const auto& child : children) {
    ClassMember member{child, ""};
    try {
      const FileTable files(child.folder);
      const HistoryRead history = readHistory(files);
      for (const auto& entry : history.entries)
        if (entry.date > member.lastPractised) member.lastPractised = entry.date;
    } catch (const FileError&) {
      // A history that cannot be read says nothing of the last practice; the child is listed.
    }
    members.push_back(std::move(member));
  }
  return members;
}

std::size_t pageCount(std::size_t children) {
  return children == 0 ? 1 : (children + kChildrenOnAPage - 1) / kChildrenOnAPage;
}

std::size_t firstOnPage(std::size_t page) { return page * kChildrenOnAPage; }

}  // namespace cobalt
