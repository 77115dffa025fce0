// Backdrop, glow, floating decorations, ground shadow, motif.
#include "tools/content_gen/picture_painter.h"

#include "tools/content_gen/motif_kit.h"
#include "tools/content_gen/motif_painter.h"
#include "tools/content_gen/picture_palette.h"
#include "tools/content_gen/rng.h"
#include "tools/content_gen/scene_painter.h"

namespace content_gen {

// Paints a picture in one of two ways. A scene motif fills the whole canvas and returns early;
// other motifs get a gradient, soft dots, a glow, ground and sparkles, with the motif drawn last
// on top. Placement is seeded from the entry's name, so the same name repeats the same layout.
Canvas PaintPicture(const PictureEntry& entry) {
  Canvas canvas(kPictureWidth, kPictureHeight);
  const PicturePalette pal = PaletteByName(entry.palette);
  const uint64_t seed = HashText(entry.name);
  if (IsSceneMotif(entry.motif)) {
    TransformScope scope(canvas, Transform{{0, 0}, kPictureHeight / 100.0f, 0});
    DrawScene(canvas, entry.motif, 100.0f * kPictureWidth / kPictureHeight, pal, seed);
    return canvas;
  }
  canvas.Clear(pal.top);
  canvas.FillBackground(Paint::Linear({0, 0}, pal.top, {0, kPictureHeight}, pal.bottom));
  Rng rng(seed);
  {
    // Work in 100-unit picture height: x 0..133, y 0..100.
    TransformScope scope(canvas, Transform{{0, 0}, kPictureHeight / 100.0f, 0});
    for (int i = 0; i < 7; ++i) {
      Vec p{rng.Range(0, 133), rng.Range(0, 100)};
      canvas.Fill(Circle(p, rng.Range(6, 16)), WithAlpha(pal.dots, pal.dots.a * (pal.night ? 0.12f : 0.35f)), {3, 1});
    }
    canvas.Fill(Circle({66.7f, 48}, 34), WithAlpha(pal.glow, pal.glow.a * 0.9f), {14, 1});
    // The centre lies below the canvas, so only the top of the ellipse shows, from y = 88 to 100.
    canvas.Fill(Ellipse({66.7f, 128}, 95, 40), WithAlpha(pal.ground, 0.35f), {4, 1});
    for (int i = 0; i < 10; ++i) {
      Vec p{rng.Range(4, 129), rng.Range(4, 96)};
      // Keep the scattered sparkles away from the subject in the middle.
      if (std::abs(p.x - 66.7f) < 30 && std::abs(p.y - 50) < 36) continue;
      // Drawn after the skip, so a rejected sparkle makes two random draws and a kept one three;
      // moving this line shifts the later sparkles.
      float r = rng.Range(1.2f, 2.6f);
      const Rgba sparkle = pal.night ? Hex(0xFFE9A8, 0.8f) : WithAlpha(style::kWhite, 0.85f);
      canvas.Fill(i % 3 == 0 ? kit::Sparkle(p, r * 1.6f) : Circle(p, r * 0.55f), sparkle);
    }
  }
  // Puts the origin at (400, 294) with 4.6 pixels per unit, so the shadow at y = 47 lands near
  // pixel 510.
  TransformScope scope(canvas, Transform{{kPictureWidth * 0.5f, kPictureHeight * 0.5f - 6}, 4.6f, 0});
  canvas.Fill(Ellipse({0, 47}, 34, 4.5f), WithAlpha(pal.night ? Hex(0x120F2A) : style::kInk, 0.14f), {2.5f, 1});
  DrawMotif(canvas, entry.motif);
  return canvas;
}

}  // namespace content_gen
