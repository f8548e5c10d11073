#pragma once
// Pictures as PNG files: the screen for screenshots, the driver and --png-at-end.
#include <filesystem>

#include "host/screen.h"

namespace cobalt {

// Throws FileError when the file cannot be written.
void writeScreenPng(const Screen& screen, const std::filesystem::path& file);
void writeRgbPng(const RgbImage& image, const std::filesystem::path& file);

}  // namespace cobalt
