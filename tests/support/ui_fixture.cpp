/*
 * Builds the sprites, boxes, labels and buttons that UI tests put under a parent transform. Box
 * and Label both hand their new object to Place, so a rect means the same for either, and
 * MakeButton adds a Button to a Box. SetUp and TearDown both run the base fixture first, so the
 * driver is made after the base is up and is still there while the base is torn down.
 */
#include "tests/support/ui_fixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace testing_support {

using namespace engine;

std::shared_ptr<Sprite> RoundedSprite(int size, int radius, int border) {
  std::vector<uint8_t> px(size_t(size) * size * 4, 255);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance outside the rounded outline, sampled at the pixel centre.
      float cx = std::clamp(x + 0.5f, float(radius), float(size - radius));
      // The radius may be at most half the size, or clamp gets a low bound above its high one.
      float cy = std::clamp(y + 0.5f, float(radius), float(size - radius));
      // With the defaults, pixel (0,0) lies 33.2 from the corner centre (24,24), so d is 9.2 and
      // alpha 0; pixel (0,48) gives d = -0.5 and alpha 255.
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - float(radius);
      float a = std::clamp(0.5f - d, 0.0f, 1.0f);
      px[(size_t(y) * size + x) * 4 + 3] = uint8_t(std::lround(a * 255));
    }
  auto tex = Texture::FromPixels(size, size, px, "rounded", KeepPixels::Yes);
  float b = float(border);
  return Sprite::Create(tex, {}, {0.5f, 0.5f}, 100, {b, b, b, b}, "rounded");
}

void Place(RectTransform* rt, Rect r) {
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta(r.size());
  rt->SetAnchoredPosition(r.min());
}

void UiFixture::SetUp() {
  EngineFixture::SetUp();
  ui = std::make_unique<UiDriver>();
  ui::CreateEventSystem();
  canvas = ui::CreateCanvas("Canvas");
}

void UiFixture::TearDown() {
  EngineFixture::TearDown();
  ui.reset();
}

RectTransform* UiFixture::Box(const std::string& name, Transform* parent, Rect r, Color color,
                              std::shared_ptr<Sprite> sprite) {
  RectTransform* rt = ui::CreateUIObject(name, parent);
  Place(rt, r);
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->SetColor(color);
  if (sprite) {
    img->SetSprite(std::move(sprite));
    img->SetType(ImageType::Sliced);
  }
  return rt;
}

Text* UiFixture::Label(const std::string& name, Transform* parent, Rect r, const std::string& text, int size, Color color) {
  RectTransform* rt = ui::CreateUIObject(name, parent);
  Place(rt, r);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->raycastTarget = false;
  return t;
}

Button* UiFixture::MakeButton(const std::string& name, Transform* parent, Rect r, int* clicks) {
  RectTransform* rt = Box(name, parent, r, Color::Hex(0xFF6F91));
  auto* b = rt->gameObject()->AddComponent<Button>();
  // The handler keeps the bare pointer, so the counter must outlive the button; null means no
  // counting.
  if (clicks) b->onClick.Subscribe([clicks] { ++*clicks; });
  return b;
}

}  // namespace testing_support
