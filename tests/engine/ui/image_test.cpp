// Image geometry: sliced corners, fills at their edges.
#include "tests/support/ui_fixture.h"

#include <cmath>

namespace {

using namespace engine;

// Sums half the cross product of two edges over the triangles. The absolute value makes winding
// irrelevant, and overlapping triangles count twice. A 400 × 200 rect split along its diagonal
// gives 40000 + 40000.
float Area(const MeshData& m) {
  float area = 0;
  // Written as i + 2 < size so that an empty index list gives 0 instead of wrapping round below
  // zero.
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    Vec2 a = m.vertices[size_t(m.indices[i])].position, b = m.vertices[size_t(m.indices[i + 1])].position,
         c = m.vertices[size_t(m.indices[i + 2])].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

class ImageTest : public testing_support::UiFixture {
 protected:
  Image* MakeImage(Rect r) {
    auto* img = Box("Image", canvas, r, Color::White(), testing_support::RoundedSprite(96, 24, 28))->GetComponent<Image>();
    return img;
  }
};

TEST_F(ImageTest, SlicedCornersKeepTheirSizeAndShrinkInSmallRects) {
  Image* img = MakeImage({0, 0, 400, 200});
  const MeshData& m = img->mesh();
  // Slicing makes a 3 × 3 grid of quads, and each quad has four vertices of its own.
  ASSERT_EQ(m.vertices.size(), 9u * 4);
  EXPECT_FLOAT_EQ(Area(m), 400 * 200);
  // The bottom-left corner quad is 28 × 28 and maps to 28 × 28 texels.
  EXPECT_EQ(m.vertices[2].position - m.vertices[0].position, Vec2(28, 28));
  // The uv span is a fraction of the 96-texel sprite, so multiplying by 96 turns it back into
  // texels.
  EXPECT_NEAR((m.vertices[2].uv.x - m.vertices[0].uv.x) * 96, 28, 1e-3f);

  img->rectTransform()->SetSizeDelta({40, 200});  // narrower than both corners
  const MeshData& s = img->mesh();
  EXPECT_FLOAT_EQ(Area(s), 40 * 200);
  // Two corners of 28 need 56 but have 40, so they shrink to 28 × 40 / 56 = 20 each and meet in
  // the middle.
  EXPECT_NEAR(s.vertices[2].position.x - s.vertices[0].position.x, 20, 1e-3f);
  img->rectTransform()->SetSizeDelta({400, 200});
  img->SetFillCenter(false);
  // Leaving out the centre takes one of the nine quads away.
  EXPECT_EQ(img->mesh().vertices.size(), 8u * 4);
}

TEST_F(ImageTest, FillsAreEmptyAtZeroWholeAtOneAndProportionalBetween) {
  Image* img = MakeImage({0, 0, 300, 100});
  img->SetType(ImageType::Filled);
  struct Case {
    FillMethod method;
    int origin;
  };
  for (Case c : {Case{FillMethod::Horizontal, 0}, Case{FillMethod::Horizontal, 1}, Case{FillMethod::Vertical, 1},
                 Case{FillMethod::Radial360, 0}, Case{FillMethod::Radial360, 3}}) {
    img->SetFillMethod(c.method);
    img->SetFillOrigin(c.origin);
    // One image serves every case, so from the second case on this also shows that the half-filled
    // mesh of the case before is dropped.
    img->SetFillAmount(0);
    EXPECT_TRUE(img->mesh().empty());
    img->SetFillAmount(1);
    EXPECT_FLOAT_EQ(Area(img->mesh()), 300 * 100);
    img->SetFillAmount(0.5f);
    // The message names the method and origin, as a failure inside the loop would not tell which
    // case it was.
    EXPECT_NEAR(Area(img->mesh()), 300 * 100 / 2, 0.5f) << int(c.method) << "/" << c.origin;
  }
  img->SetFillMethod(FillMethod::Horizontal);
  img->SetFillOrigin(1);
  img->SetFillAmount(0.25f);
  float minX = 1e9f;
  for (auto& v : img->mesh().vertices) minX = std::min(minX, v.position.x);
  // A quarter of 300 is 75, so the filled part runs from x = 225 to 300.
  EXPECT_NEAR(minX, 300 - 75, 1e-3f);  // filled from the right edge
  img->SetFillAmount(2);  // clamped
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
}

TEST_F(ImageTest, NativeSizeAndAspect) {
  Image* img = MakeImage({0, 0, 400, 100});
  img->SetType(ImageType::Simple);
  img->SetPreserveAspect(true);
  // The square sprite is limited by the height: it is drawn 100 × 100 inside the 400 × 100 rect,
  // not stretched to 40000.
  EXPECT_NEAR(Area(img->mesh()), 100 * 100, 0.5f);  // a square sprite in a wide rect
  img->SetNativeSize();
  EXPECT_EQ(img->rectTransform()->rect().size(), Vec2(96, 96));
  img->SetSprite(nullptr);
  // The rect keeps its 96 × 96 from the native size after the sprite is gone, and the mesh fills
  // it whole.
  EXPECT_FLOAT_EQ(Area(img->mesh()), 96 * 96);  // a plain colour box without a sprite
}

}  // namespace
