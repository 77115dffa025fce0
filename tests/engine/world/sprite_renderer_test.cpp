#include "engine/ui/ui.h"
#include "engine/world/sprite_renderer.h"
#include "engine/world/world_layer.h"
#include "tests/engine/world/world_fixture.h"

using namespace engine;
using testing_support::SameColor;

namespace {

class SpriteRendererTest : public testing_support::WorldFixture {
 protected:
  SpriteRenderer* Square(const char* name, Vec3 at, Color color, int order, float scale = 2) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale({scale, scale, 1});
    auto* sr = go->AddComponent<SpriteRenderer>(WhiteSquare());
    sr->SetColor(color);
    sr->SetSortingOrder(order);
    return sr;
  }
};

TEST_F(SpriteRendererTest, SpritesDrawBySortingOrderThenNearestInFront) {
  const Color red = Color::Hex(0xE84A78), green = Color::Hex(0x4CC38A), blue = Color::Hex(0x3B6FD9);
  // Made front to back: the sorting order, not the order of making, decides.
  Square("red", {0, 0}, red, 2);
  Square("green", {0.5f, 0.5f}, green, 1);
  Square("blue", {1, 1}, blue, 0);
  // Equal orders: the nearer one (smaller z) in front, although it was made first.
  Square("near", {-1.5f, -3, -1}, Color::Hex(0x2B2640), 3, 1.5f);
  Square("far", {-1, -2.5f, 0}, Color::Hex(0xFFB8CD), 3, 1.5f);
  Square("hidden", {0, 20}, Color::Black(), 9);  // outside the view: not drawn
  auto shot = Shot("world_sprites");
  ASSERT_TRUE(shot);
  EXPECT_EQ(WorldLayer::renderersDrawnLastFrame(), 5);
  EXPECT_TRUE(SameColor(At(*shot, {0.8f, 0.8f}), red));      // under all three
  EXPECT_TRUE(SameColor(At(*shot, {1.25f, 1.25f}), green));  // green over blue
  EXPECT_TRUE(SameColor(At(*shot, {1.75f, 1.75f}), blue));
  EXPECT_TRUE(SameColor(At(*shot, {-1.25f, -2.75f}), Color::Hex(0x2B2640)));
  EXPECT_TRUE(SameColor(At(*shot, {-0.5f, -2}), Color::Hex(0xFFB8CD)));
  EXPECT_TRUE(SameColor(At(*shot, {2.5f, -4}), Color::Hex(0xF4F1F8)));  // the display shows through
}

TEST_F(SpriteRendererTest, FlipMirrorsThePictureAndTheBoundsFollowTheTransform) {
  // Left half rose, right half blue; pivot at the bottom-left corner.
  std::vector<uint8_t> rgba(8 * 4 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = &rgba[(size_t(y) * 8 + x) * 4];
      p[0] = x < 4 ? 0xE8 : 0x3B, p[1] = x < 4 ? 0x4A : 0x6F, p[2] = x < 4 ? 0x78 : 0xD9, p[3] = 255;
    }
  auto sprite = Sprite::Create(Texture::FromPixels(8, 4, rgba, "halves", KeepPixels::Yes), {}, {0, 0}, 4);
  auto* go = GameObject::Create("halves");
  go->transform()->SetPosition({-1, 1});
  auto* sr = go->AddComponent<SpriteRenderer>(sprite);
  Rect b = sr->bounds();
  EXPECT_EQ(b, Rect(-1, 1, 2, 1));
  Vec2 px = *sr->WorldToTexturePixel({-0.75f, 1.75f});
  EXPECT_NEAR(px.x, 1, 1e-4);
  EXPECT_NEAR(px.y, 1, 1e-4);

  sr->SetFlipX(true);  // mirrored about the pivot: now to its left
  EXPECT_EQ(sr->bounds(), Rect(-3, 1, 2, 1));
  sr->SetColor(Color(1, 1, 1, 0.5f));
  auto shot = Shot("world_sprite_flip");
  ASSERT_TRUE(shot);
  // Half-transparent over the background: the blue half is now on the left.
  Color bg = Color::Hex(0xF4F1F8);
  EXPECT_TRUE(SameColor(At(*shot, {-2.75f, 1.5f}), Color::Lerp(bg, Color::Hex(0x3B6FD9), 0.5f), 4.0f / 255));
  EXPECT_TRUE(SameColor(At(*shot, {-1.25f, 1.5f}), Color::Lerp(bg, Color::Hex(0xE84A78), 0.5f), 4.0f / 255));
  Vec2 flipped = *sr->WorldToTexturePixel({-2.75f, 1.75f});
  EXPECT_NEAR(flipped.x, 7, 1e-4);
}

TEST_F(SpriteRendererTest, TheWorldDrawsUnderTheUiOverTheCameraBackground) {
  camera->SetBackground(CameraClear::SolidColor, Color::Hex(0x2B2640));
  Square("card", {0, 0}, Color::Hex(0xFFB8CD), 1000, 4);
  RectTransform* canvas = ui::CreateCanvas("Canvas");
  RectTransform* bar = ui::CreateUIObject("Bar", canvas);
  bar->SetAnchors({0, 0.45f}, {1, 0.55f});  // a band across the middle of the screen
  bar->SetSizeDelta({0, 0});
  bar->gameObject()->AddComponent<Image>()->SetColor(Color::White());
  auto shot = Shot("world_under_ui");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(SameColor(At(*shot, {0, 0}), Color::White()));
  EXPECT_TRUE(SameColor(At(*shot, {0, 1.5f}), Color::Hex(0xFFB8CD)));
  EXPECT_TRUE(SameColor(At(*shot, {0, 3}), Color::Hex(0x2B2640)));
}

}  // namespace
