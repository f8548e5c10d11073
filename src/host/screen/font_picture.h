#pragma once
// One character of the package's own font as a picture: eight rows of '#' (set) and '.' (clear).
namespace cobalt::font_pictures {

struct GlyphPicture {
  unsigned char ch;
  const char* rows[8];
};

}  // namespace cobalt::font_pictures
