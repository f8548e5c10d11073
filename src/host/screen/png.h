#pragma once
// Pictures as PNG files: the screen for screenshots, the driver and --png-at-end; the icon.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "host/screen/screen.h"

namespace cobalt {

// Throws FileError when the file cannot be written.
void writeScreenPng(const Screen& screen, const std::filesystem::path& file);
void writeRgbPng(const RgbImage& image, const std::filesystem::path& file);
// rgba: four bytes a pixel (red, green, blue, alpha), row by row.
void writeRgbaPng(int width, int height, const std::vector<std::uint8_t>& rgba, const std::filesystem::path& file);

}  // namespace cobalt
