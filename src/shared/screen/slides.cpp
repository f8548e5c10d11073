// The slides of big_glyphs.h: a picture travels across the screen by exclusive-or puts, so
// whatever it passes over (the divider line, other glyphs) is whole again behind it.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "host/host.h"
#include "shared/screen/big_glyphs.h"

namespace cobalt {
namespace {

enum class Axis { Horizontal, Vertical };
enum class Leaves { Source, Nothing };

PixelRect normalised(PixelRect rect) {
  if (rect.x1 > rect.x2) std::swap(rect.x1, rect.x2);
  if (rect.y1 > rect.y2) std::swap(rect.y1, rect.y2);
  return rect;
}

// The exclusive-or of the picture at two places `shift` pixels apart along the axis, in a
// block `shift` longer than the picture. Putting it by exclusive-or over the picture at the
// nearer place moves the picture to the farther one. It is built from the captured picture
// alone: taken off the screen it would also carry whatever lies just beyond the source (the
// answer bar of the next column) and smear it along the path.
PixelBlock differenceBlock(const PixelBlock& picture, int shift, Axis axis) {
  PixelBlock block;
  block.width = picture.width + (axis == Axis::Horizontal ? shift : 0);
  block.height = picture.height + (axis == Axis::Vertical ? shift : 0);
  block.pixels.assign(static_cast<size_t>(block.width * block.height), 0);
  auto at = [&](int x, int y) -> std::uint8_t {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return 0;
    return picture.pixels[static_cast<size_t>(y * picture.width + x)];
  };
  const int sx = axis == Axis::Horizontal ? shift : 0;
  const int sy = axis == Axis::Vertical ? shift : 0;
  for (int y = 0; y < block.height; ++y)
    for (int x = 0; x < block.width; ++x)
      block.pixels[static_cast<size_t>(y * block.width + x)] = static_cast<std::uint8_t>(at(x, y) ^ at(x - sx, y - sy));
  return block;
}

class Slide {
 public:
  Slide(Host& host, PixelRect source, Axis axis)
      : host_(host),
        source_(normalised(source)),
        axis_(axis),
        picture_(host.capture(source_.x1, source_.y1, source_.x2, source_.y2)) {}

  // Steps of |step| pixels towards `end` (the last one shorter when the distance is no
  // multiple of the step; a step of 0 goes in one). Every put presents a frame.
  void run(int step, int end, Leaves leaves) {
    const int start = along(source_.x1, source_.y1);
    const int distance = std::abs(end - start);
    if (distance == 0) return;  // the copy would fall on the source and wipe it out
    const int direction = end > start ? 1 : -1;
    const int stride = step == 0 ? distance : std::min(std::abs(step), distance);

    int position = start + direction * stride;
    putAt(position, picture_);
    if (leaves == Leaves::Nothing) putAt(start, picture_);
    host_.slideStep();

    const PixelBlock fullStep = differenceBlock(picture_, stride, axis_);
    while (position != end) {
      const int shift = std::min(stride, std::abs(end - position));
      const PixelBlock shorter = shift == stride ? PixelBlock{} : differenceBlock(picture_, shift, axis_);
      const int next = position + direction * shift;
      putAt(std::min(position, next), shift == stride ? fullStep : shorter);
      position = next;
      host_.slideStep();
    }
  }

 private:
  int along(int x, int y) const { return axis_ == Axis::Horizontal ? x : y; }

  void putAt(int position, const PixelBlock& block) {
    if (axis_ == Axis::Horizontal)
      host_.put(position, source_.y1, block, PutMode::Xor);
    else
      host_.put(source_.x1, position, block, PutMode::Xor);
  }

  Host& host_;
  PixelRect source_;
  Axis axis_;
  PixelBlock picture_;
};

}  // namespace

void slideCopy(Host& host, PixelRect source, int step, int endX) {
  Slide(host, source, Axis::Horizontal).run(step, endX, Leaves::Source);
}

void slideMove(Host& host, PixelRect source, int step, int endX) {
  Slide(host, source, Axis::Horizontal).run(step, endX, Leaves::Nothing);
}

void slideMoveVertical(Host& host, PixelRect source, int step, int endY) {
  Slide(host, source, Axis::Vertical).run(step, endY, Leaves::Nothing);
}

void slideCopyVertical(Host& host, PixelRect source, int step, int endY) {
  Slide(host, source, Axis::Vertical).run(step, endY, Leaves::Source);
}

SlideTogether::SlideTogether(Host& host, std::initializer_list<PixelRect> sources) : host_(host) {
  for (PixelRect source : sources) {
    const PixelRect rect = normalised(source);
    copies_.push_back({rect, host.capture(rect.x1, rect.y1, rect.x2, rect.y2)});
  }
}

void SlideTogether::run(int step, int endX) {
  const int stride = std::max(1, std::abs(step));
  std::vector<int> positions;
  for (const Travelling& copy : copies_) positions.push_back(copy.source.x1);
  for (;;) {
    bool moved = false;
    for (size_t i = 0; i < copies_.size(); ++i) {
      const Travelling& copy = copies_[i];
      int& position = positions[i];
      if (position >= endX) continue;
      const int shift = std::min(stride, endX - position);
      if (position == copy.source.x1)
        host_.put(position + shift, copy.source.y1, copy.picture, PutMode::Xor);
      else
        host_.put(position, copy.source.y1, differenceBlock(copy.picture, shift, Axis::Horizontal), PutMode::Xor);
      position += shift;
      moved = true;
    }
    if (!moved) return;
    host_.slideStep();
  }
}

}  // namespace cobalt
