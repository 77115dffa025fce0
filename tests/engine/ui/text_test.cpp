// Text: best fit, the fit report, line counts and cached rasterisation.
#include "engine/render/text_cache.h"
#include "tests/support/ui_fixture.h"

namespace {

using namespace engine;

class TextTest : public testing_support::UiFixture {};

// The label goes through short, longer and too long text at the same rect, so the size falls from
// the largest allowed to the smallest and then the fit report fails.
TEST_F(TextTest, BestFitShrinksALongLabelAndReportsWhenEvenTheMinimumFails) {
  Text* label = Label("Label", canvas, {0, 0, 560, 170}, "好的");
  label->SetBestFit(true);
  label->SetBestFitRange(55, 66);
  EXPECT_EQ(label->resolvedFontSize(), 66);  // short text: the largest size
  EXPECT_TRUE(label->fitsRect());
  EXPECT_EQ(label->lineCount(), 1);

  // At 66 a 560-wide row holds 8 full-width glyphs, so 18 need three rows and overflow the height
  // of 170; at 55 a row holds 10.
  label->SetText("我觉得我们应该先去吃饭然后再去看电影");  // 18 glyphs: two lines at 55
  EXPECT_LT(label->resolvedFontSize(), 66);
  EXPECT_GE(label->resolvedFontSize(), 55);
  EXPECT_TRUE(label->fitsRect());
  EXPECT_EQ(label->lineCount(), 2);

  // 21 glyphs are one too many for two rows of 10 at 55. A minimum of 43 gives rows of 13, and two
  // are enough again.
  label->SetText("我觉得我们应该先去吃饭然后再去看电影，好吗");
  EXPECT_EQ(label->resolvedFontSize(), 55);
  EXPECT_FALSE(label->fitsRect());
  label->SetBestFitMinSize(43);  // what the chat's reply buttons do next
  EXPECT_TRUE(label->fitsRect());
  EXPECT_GE(label->resolvedFontSize(), 43);
}

TEST_F(TextTest, TruncatesWhatDoesNotFitAndGrowsWithAFitter) {
  // At size 40 a 300-wide row holds 7 glyphs, so 20 make three rows, all counted although the
  // height has room for one.
  Text* t = Label("Label", canvas, {0, 0, 300, 60}, "一二三四五六七八九十一二三四五六七八九十", 40);
  EXPECT_FALSE(t->fitsRect());
  EXPECT_EQ(t->lineCount(), 3);
  auto* fitter = t->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Step();  // laid out in the frame's layout phase
  EXPECT_NEAR(t->rectTransform()->rect().height, std::ceil(3 * 40 * 1.35f), 0.01f);
  EXPECT_TRUE(t->fitsRect());
}

TEST_F(TextTest, RasterisesOncePerContentWhateverTheColourOrScale) {
  Text* t = Label("Label", canvas, {100, 100, 600, 100}, "只画一次的文字");
  ui->Screenshot("text_once");
  // The counter is static, so later readings are compared with this one and not with zero.
  long long after = TextCache::rasterizations();
  t->SetColor(Color::Hex(0xFF6F91));
  t->rectTransform()->SetLocalScale({1.3f, 1.3f, 1});
  ui->Screenshot("text_once");
  EXPECT_EQ(TextCache::rasterizations(), after);
  t->SetText("换了文字");
  ui->Screenshot("text_once");
  EXPECT_EQ(TextCache::rasterizations(), after + 1);
}

}  // namespace
