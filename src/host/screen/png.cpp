/*
 * Writes pictures as 8-bit PNG files through libpng. Each public function ends in one shared
 * template, which opens the file, writes the header and then asks a callback for one row at a
 * time, so a single row buffer serves the whole picture. A screen is first rendered to RGB, whose
 * packed numbers are split into bytes; RGBA bytes are copied after a size check.
 */
#include "host/screen/png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "host/disk/files.h"

namespace cobalt {

namespace {

// One writer for every picture: rows of 3 (RGB) or 4 (RGBA) bytes a pixel, filled by fillRow.
template <typename FillRow>
void writePng(const std::filesystem::path& file, int width, int height, bool alpha, FillRow fillRow) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) throw FileError("cannot write the picture " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    throw FileError("cannot make a picture");
  }
  std::vector<png_byte> row(static_cast<size_t>(width) * (alpha ? 4 : 3));
  // libpng reports an error by jumping back here, where setjmp then returns non-zero and the
  // failure becomes an exception. The row buffer is made before this point, so it is still whole
  // when the throw destroys it.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw FileError("cannot write the picture " + file.string());
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    fillRow(y, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace

void writeScreenPng(const Screen& screen, const std::filesystem::path& file) { writeRgbPng(screen.render(), file); }

void writeRgbPng(const RgbImage& image, const std::filesystem::path& file) {
  writePng(file, image.width, image.height, false, [&](int y, png_byte* row) {
    for (int x = 0; x < image.width; ++x) {
      // 0xAA5500 gives AA, 55, 00: each cast keeps only the low byte of the shifted number.
      const std::uint32_t rgb = image.pixels[static_cast<size_t>(y * image.width + x)];
      row[static_cast<size_t>(x) * 3] = static_cast<png_byte>(rgb >> 16);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(rgb >> 8);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(rgb);
    }
  });
}

void writeRgbaPng(int width, int height, const std::vector<std::uint8_t>& rgba, const std::filesystem::path& file) {
  // The signs are tested first, since a negative size would turn huge as size_t. A 2x3 picture
  // needs exactly 24 bytes.
  if (width < 0 || height < 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    throw FileError("a picture of " + std::to_string(width) + "x" + std::to_string(height) + " with " +
                    std::to_string(rgba.size()) + " bytes cannot be written to " + file.string());
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  writePng(file, width, height, true, [&](int y, png_byte* row) {
    std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * rowBytes), rowBytes, row);
  });
}

}  // namespace cobalt
