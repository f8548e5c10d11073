// The bounded reader and the atomic writer against whatever stands at a file's name: a regular
// file of any bytes (or one past the size limit), a folder, a pipe, a symlink to a file or to
// nothing. A read returns exactly the file's bytes or refuses with a FileError naming the file;
// a write lands whole or is refused, and never leaves a temporary file or changes what it
// refused.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/disk/file_io.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kName = "DATA";

void check(bool good) {
  if (!good) std::abort();
}

enum class Stand { File, TooLarge, Folder, Pipe, LinkToFile, LinkToNothing, Nothing, Count };

bool noTemporaryFile() {
  for (const auto& entry : fs::directory_iterator(cobalt::fuzz::scratchFolder()))
    if (entry.path().filename().string().ends_with(cobalt::kTemporarySuffix)) return false;
  return true;
}

}  // namespace

// First byte: what stands at the name; the rest: the file's bytes (and the bytes written).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto stand = static_cast<Stand>(data[0] % static_cast<unsigned>(Stand::Count));
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const fs::path folder = cobalt::fuzz::scratchFolder();
  const fs::path path = folder / kName;
  cobalt::fuzz::placeFile("target", bytes);
  fs::remove(path);
  switch (stand) {
    case Stand::File:
      cobalt::fuzz::placeFile(kName, bytes);
      break;
    case Stand::TooLarge:
      cobalt::fuzz::placeFile(kName, bytes);
      fs::resize_file(path, cobalt::kMostFileBytes + 1 + bytes.size());  // sparse: no memory, no disk
      break;
    case Stand::Folder:
      fs::create_directory(path);
      break;
    case Stand::Pipe:
      check(::mkfifo(path.c_str(), 0600) == 0);
      break;
    case Stand::LinkToFile:
      cobalt::fuzz::placeFile("target", bytes);
      fs::create_symlink(folder / "target", path);
      break;
    case Stand::LinkToNothing:
      fs::create_symlink(folder / "nothing", path);
      break;
    default:
      break;
  }

  const bool readable = stand == Stand::File || stand == Stand::LinkToFile;
  try {
    const auto read = cobalt::readRegularFileIfPresent(path, "the file \"DATA\"");
    check(readable || (stand == Stand::Nothing && !read));
    if (readable) check(read && *read == bytes);
  } catch (const cobalt::FileError& error) {
    check(!readable && stand != Stand::Nothing);
    check(std::string_view(error.what()).find("\"DATA\"") != std::string_view::npos);
    check(!error.path().empty() && !error.advice().empty());
  }

  const bool writable = stand != Stand::Folder && stand != Stand::Pipe;
  try {
    cobalt::writeFileAtomically(path, bytes);
    check(writable);
    // The name now holds a regular file of exactly those bytes; a link is replaced, not followed.
    check(fs::is_regular_file(fs::symlink_status(path)));
    check(cobalt::readRegularFile(path, "the file") == bytes);
    if (stand == Stand::LinkToFile) check(cobalt::fuzz::fileBytes("target") == bytes);
  } catch (const cobalt::FileError& error) {
    check(!writable);
    check(std::string_view(error.what()).find("\"DATA\"") != std::string_view::npos);
    check(fs::is_directory(fs::symlink_status(path)) || fs::is_fifo(fs::symlink_status(path)));
  }
  check(noTemporaryFile());
  fs::remove(path);
  return 0;
}
