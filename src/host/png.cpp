/*
 * Writes an RGB image as a PNG through libpng, one row at a time; a screen is rendered to such an
 * image first. An error inside libpng jumps back to the setjmp branch, which frees its structs and
 * throws FileError, while the file closes through its unique_ptr.
 */
#include "host/png.h"

#include <png.h>

#include <cstdio>
#include <memory>

#include "host/files.h"

namespace cobalt {

void writeScreenPng(const Screen& screen, const std::filesystem::path& file) { writeRgbPng(screen.render(), file); }

void writeRgbPng(const RgbImage& image, const std::filesystem::path& file) {
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
  if (!out) throw FileError("cannot write the picture " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    throw FileError("cannot make a picture");
  }
  // Built before setjmp, so that a jump back from libpng does not skip its destructor.
  std::vector<png_byte> row(static_cast<size_t>(image.width) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw FileError("cannot write the picture " + file.string());
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t rgb = image.pixels[static_cast<size_t>(y * image.width + x)];
      // The cast keeps the low eight bits: 0x336699 gives 0x33, 0x66 and 0x99, in that order.
      row[static_cast<size_t>(x) * 3] = static_cast<png_byte>(rgb >> 16);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(rgb >> 8);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(rgb);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace cobalt
