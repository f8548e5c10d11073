// The window's software scaler against the picture the graphics card's filter drew before
// (captured from the window under Xvfb, kept in fixtures/): byte for byte at whole-number
// scales, within rounding where the 4:3 picture blends two rows.
#if COBALT_WITH_SDL
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "host/screen/picture_scaling.h"

namespace cobalt {
namespace {

namespace fs = std::filesystem;

// The largest difference the card's filter and ours may show in one colour channel: its
// weights are rounded to its own fixed point, ours to 256ths.
constexpr int kRoundingLevels = 1;

struct Rgb {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

Rgb readPng(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Rgb out;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return out;
  image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB
  std::vector<std::uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return out;
  for (auto& p : pixels) p &= 0xFFFFFF;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels = std::move(pixels);
  return out;
}

const fs::path kFixtures = fs::path(COBALT_SOURCE_DIR) / "tests" / "host" / "sdl" / "fixtures";

int channelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
  return most;
}

TEST(PictureScalerTest, WholeNumberScalesRepeatEachPixelExactly) {
  const Rgb source = readPng(kFixtures / "tolven_source.png");
  ASSERT_EQ(source.width, 320);
  for (int times : {1, 2, 3, 5}) {
    const PictureScaler scaler(320, 200, 320 * times, 200 * times);
    const auto out = scalePicture(source.pixels, scaler);
    int wrong = 0;
    for (int y = 0; y < scaler.height(); ++y)
      for (int x = 0; x < scaler.width(); ++x)
        wrong += out[static_cast<size_t>(y * scaler.width() + x)] !=
                 source.pixels[static_cast<size_t>(y / times * 320 + x / times)];
    EXPECT_EQ(wrong, 0) << times << " times";
  }
}

TEST(PictureScalerTest, FourByThreePictureMatchesTheGraphicsCardsWithinRounding) {
  const Rgb source = readPng(kFixtures / "tolven_source.png");
  ASSERT_EQ(source.width, 320);
  for (const char* name : {"tolven_4x3_960x720_gl.png", "tolven_4x3_1280x960_gl.png"}) {
    const Rgb before = readPng(kFixtures / name);
    ASSERT_GT(before.width, 0) << name;
    const PictureScaler scaler(320, 200, before.width, before.height);
    const auto out = scalePicture(source.pixels, scaler);
    const std::set<std::uint32_t> sourceColours(source.pixels.begin(), source.pixels.end());
    int worst = 0, differing = 0, blended = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      const int difference = channelDifference(out[i], before.pixels[i]);
      worst = std::max(worst, difference);
      differing += difference > 0;
      blended += sourceColours.count(out[i]) == 0;
    }
    EXPECT_LE(worst, kRoundingLevels) << name << ": " << differing << " pixels differ";
    EXPECT_GT(blended, 0) << name << ": the seams between rows are blended";
  }
}

TEST(PictureScalerTest, RowsKnowWhichSourceRowsTheyShow) {
  const PictureScaler scaler(320, 200, 960, 720);
  // Each source row shows in 3 or 4 whole output rows, plus a blended seam row or two.
  int showing = 0;
  for (int y = 0; y < scaler.height(); ++y) showing += scaler.rowShows(y, 100, 100);
  EXPECT_GE(showing, 3);
  EXPECT_LE(showing, 5);
  EXPECT_TRUE(scaler.rowShows(0, 0, 0));
  EXPECT_TRUE(scaler.rowShows(719, 199, 199));
  EXPECT_FALSE(scaler.rowShows(719, 0, 198));
}

TEST(PictureScalerTest, SmallerThanTheFrameStillCoversTheWindow) {
  const std::vector<std::uint32_t> source(320 * 200, 0x123456);
  const PictureScaler scaler(320, 200, 160, 120);
  const auto out = scalePicture(source, scaler);
  ASSERT_EQ(out.size(), 160u * 120u);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::uint32_t p) { return p == 0x123456; }));
}

}  // namespace
}  // namespace cobalt
#endif
