#pragma once
// Stand-ins for the desktop's print commands (`lp`, `lpstat`, `xdg-open`) on PATH for the
// length of a test: each records its call, one line a call (the command and its arguments
// separated by tabs; lpstat adds the LC_ALL it saw), and answers as the test configured it.
// LPDEST and PRINTER are cleared meanwhile.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cobalt::test {

class FakeDesktop {
 public:
  // withPrintSystem false: no lp and no lpstat at all, as on a machine without CUPS.
  explicit FakeDesktop(bool withPrintSystem = true);
  ~FakeDesktop();
  FakeDesktop(const FakeDesktop&) = delete;
  FakeDesktop& operator=(const FakeDesktop&) = delete;

  void setDefaultPrinter(const std::string& name);        // what `lpstat -d` names
  void setQueues(const std::vector<std::string>& names);  // what `lpstat -a` lists as accepting
  void setLpExit(int code);
  void setViewerExit(int code);

  // The calls so far, one string a call.
  std::vector<std::string> calls() const;
  // The calls of one command ("lp", "lpstat", "xdg-open").
  std::vector<std::string> callsOf(const std::string& command) const;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::string savedPath_;
  std::vector<std::pair<std::string, std::optional<std::string>>> savedVariables_;
};

}  // namespace cobalt::test
