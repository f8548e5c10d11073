// The least an emscripten page can be here, to measure the package's page against: a module
// that, once loaded, paints one 640 by 200 picture into the canvas and notes when, on the
// page's own clock as the package's page does (Module.cobaltWeb.firstPictureMs).
#include <emscripten.h>

EM_JS(void, paint_one_frame, (), {
  const canvas = document.getElementById('screen');
  canvas.width = 640;
  canvas.height = 200;
  const context = canvas.getContext('2d');
  const image = context.createImageData(640, 200);
  for (let i = 0; i < image.data.length; i += 4) {
    const stripe = (i / 4) % 640 < 320;
    image.data[i] = stripe ? 255 : 0;
    image.data[i + 1] = stripe ? 255 : 0;
    image.data[i + 2] = 170;
    image.data[i + 3] = 255;
  }
  context.putImageData(image, 0, 0);
  Module.cobaltWeb = { firstPictureMs: performance.now() };
});

int main(void) {
  paint_one_frame();
  return 0;
}
