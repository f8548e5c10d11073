// The window's pieces that need no display: picture placement, key mapping, the square wave
// and the notice band.
#if COBALT_WITH_SDL
#include <gtest/gtest.h>

#include <numeric>

#include "host/text/charset.h"
#include "host/screen/font.h"
#include "host/input/keys.h"
#include "host/screen/picture_scaling.h"
#include "host/sdl/sdl_keys.h"
#include "host/sdl/square_wave.h"
#include "host/screen/window_notice.h"

namespace cobalt {
namespace {

TEST(SdlPictureTest, WholeNumberScalesCentredInTheWindow) {
  struct Case {
    int windowWidth, windowHeight;
    bool square;
    PictureRect rect;
  };
  const Case cases[] = {
      {960, 720, false, {0, 0, 960, 720}},        // 4:3 three times
      {960, 600, true, {0, 0, 960, 600}},         // square three times
      {1000, 730, false, {20, 5, 960, 720}},      // a little room left over, centred
      {1919, 1080, false, {319, 60, 1280, 960}},  // odd room: the spare pixel on the right
      {1920, 1080, true, {160, 40, 1600, 1000}},  // 5 x 200 fits, 6 x 200 would not
      {700, 2000, false, {30, 760, 640, 480}},    // width decides
      {320, 240, false, {0, 0, 320, 240}},
      {160, 240, false, {0, 60, 160, 120}},  // smaller than the frame: shrunk, aspect kept
      {0, 0, false, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const PictureRect r = pictureRect(c.windowWidth, c.windowHeight, c.square);
    EXPECT_EQ(std::tie(r.x, r.y, r.width, r.height), std::tie(c.rect.x, c.rect.y, c.rect.width, c.rect.height))
        << c.windowWidth << "x" << c.windowHeight << (c.square ? " square" : " 4:3");
  }
}

TEST(SdlPictureTest, StartingWindowFitsTheDesktop) {
  EXPECT_EQ(initialWindowSize(1920, 1080, false).height, 720);
  EXPECT_EQ(initialWindowSize(1024, 768, false).width, 640);  // 960x720 would not leave room
  EXPECT_EQ(initialWindowSize(640, 480, true).width, 320);
}

TEST(SdlKeysTest, KeysGiveWhatTheProgramsRead) {
  struct Case {
    SDL_Keycode key;
    Uint16 mod;
    std::string expected;
    WindowCommand command;
  };
  const Case cases[] = {
      {SDLK_RETURN, KMOD_NONE, "\r", WindowCommand::None},
      {SDLK_KP_ENTER, KMOD_NONE, "\r", WindowCommand::None},
      {SDLK_BACKSPACE, KMOD_NONE, "\b", WindowCommand::None},
      {SDLK_ESCAPE, KMOD_NONE, "\x1b", WindowCommand::None},
      {SDLK_F10, KMOD_NONE, keys::f10, WindowCommand::None},
      {SDLK_F1, KMOD_NONE, std::string("\0;", 2), WindowCommand::None},
      {SDLK_UP, KMOD_NONE, std::string("\0H", 2), WindowCommand::None},
      {SDLK_RETURN, KMOD_LALT, "", WindowCommand::ToggleFullscreen},
      {SDLK_F11, KMOD_NONE, "", WindowCommand::ToggleFullscreen},
      {SDLK_F12, KMOD_NONE, "", WindowCommand::Screenshot},
      // Printable keys come from the text input, shifted and laid out as typed.
      {SDLK_a, KMOD_NONE, "", WindowCommand::None},
      {SDLK_EQUALS, KMOD_LSHIFT, "", WindowCommand::None},
  };
  for (const auto& c : cases) {
    const KeyDown down = translateKeyDown(c.key, c.mod);
    EXPECT_EQ(down.key, c.expected) << SDL_GetKeyName(c.key);
    EXPECT_EQ(down.command, c.command) << SDL_GetKeyName(c.key);
  }
}

TEST(SdlKeysTest, TextInputBecomesTheCharacterSetOneKeyEach) {
  EXPECT_EQ(translateTextInput("+"), std::vector<std::string>{"+"});
  EXPECT_EQ(translateTextInput("Ab"), (std::vector<std::string>{"A", "b"}));
  EXPECT_EQ(translateTextInput("÷"), std::vector<std::string>{kDivisionSignText});
  // A character the set lacks comes as the key a field refuses, its neighbours kept.
  EXPECT_EQ(translateTextInput("1€2"), (std::vector<std::string>{"1", keys::unshowable, "2"}));
  EXPECT_EQ(translateTextInput("Ł"), std::vector<std::string>{keys::unshowable});
  EXPECT_TRUE(translateTextInput(nullptr).empty());
}

std::vector<std::int16_t> render(SquareWave& wave, int count) {
  std::vector<std::int16_t> out(static_cast<size_t>(count));
  wave.render(out.data(), count);
  return out;
}

// Sign changes: two a cycle.
int edges(const std::vector<std::int16_t>& samples, size_t from, size_t to) {
  int count = 0;
  for (size_t i = from + 1; i < to; ++i)
    count += (samples[i] > 0) != (samples[i - 1] > 0) && samples[i] != 0 && samples[i - 1] != 0;
  return count;
}

TEST(SdlSquareWaveTest, TonesPlayAtTheirFrequencyAndPlace) {
  SquareWave wave(1000, 100);
  wave.add(100, 200, 300);  // samples 200-499: 30 cycles
  const auto samples = render(wave, 700);
  EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + 200, [](auto s) { return s == 0; }));
  EXPECT_TRUE(std::all_of(samples.begin() + 500, samples.end(), [](auto s) { return s == 0; }));
  EXPECT_TRUE(std::all_of(samples.begin() + 200, samples.begin() + 500, [](auto s) { return s == 100 || s == -100; }));
  EXPECT_NEAR(edges(samples, 200, 500), 59, 1);
  EXPECT_TRUE(wave.idle());
}

TEST(SdlSquareWaveTest, BackToBackTonesLeaveNoGap) {
  SquareWave wave(1000, 100);
  wave.add(100, 0, 250);
  wave.add(50, 100, 250);  // asked to overlap: it follows the first, sample for sample
  EXPECT_EQ(wave.queuedUntil(), 500);
  const auto samples = render(wave, 600);
  EXPECT_TRUE(std::none_of(samples.begin(), samples.begin() + 500, [](auto s) { return s == 0; }));
  EXPECT_TRUE(std::all_of(samples.begin() + 500, samples.end(), [](auto s) { return s == 0; }));
}

TEST(SdlSquareWaveTest, UnplayableFrequenciesAreSilentButKeepTheirTime) {
  for (double frequency : {32767.0, 500.0, 10.0}) {
    SquareWave wave(1000, 100);  // 500 Hz is half the rate: cannot be carried
    wave.add(frequency, 0, 100);
    wave.add(100, 0, 100);
    const auto samples = render(wave, 200);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + 100, [](auto s) { return s == 0; })) << frequency;
    EXPECT_TRUE(std::none_of(samples.begin() + 100, samples.end(), [](auto s) { return s == 0; })) << frequency;
  }
}

TEST(SdlSquareWaveTest, ATonePlacedInThePastStartsNow) {
  SquareWave wave(1000, 100);
  render(wave, 300);
  wave.add(100, 100, 50);
  EXPECT_EQ(wave.queuedUntil(), 350);
}

TEST(SdlNoticeTest, NoticeDrawsOnTheBottomRowOnly) {
  RgbImage image{320, 200, std::vector<std::uint32_t>(320 * 200, 0x0000AA)};
  drawNotice(image, "PRINTED TO PRINT001.PDF");
  for (int y = 0; y < 192; ++y) ASSERT_EQ(image.pixels[static_cast<size_t>(y * 320 + 5)], 0x0000AAu) << y;
  // The text reads back: the cell of 'P' (first character) matches the font.
  const int left = (40 - 23) / 2 * 8;
  const GlyphRows& p = fontGlyph('P');
  for (int dy = 0; dy < 8; ++dy)
    for (int dx = 0; dx < 8; ++dx) {
      const bool ink = (p[static_cast<size_t>(dy)] >> (7 - dx)) & 1;
      EXPECT_EQ(image.pixels[static_cast<size_t>((192 + dy) * 320 + left + dx)], ink ? 0x000000u : 0xFFFF55u);
    }
  RgbImage narrow{16, 8, std::vector<std::uint32_t>(16 * 8, 0)};
  drawNotice(narrow, "LONG TEXT");  // cut to two characters, nothing written past the image
  EXPECT_EQ(narrow.pixels.size(), 16u * 8);
}

}  // namespace
}  // namespace cobalt
#endif
