#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "tests/support/ui_fixture.h"

#include <string>
#include <vector>

namespace {

class FontTest : public testing_support::UiFixture {
 protected:
  void TearDown() override {
    engine::fonts::SetFontFile(engine::FontStyle::Regular, "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2);
    UiFixture::TearDown();
  }
};

// A font that cannot be opened: one error naming the file, the text draws nothing, the
// frame and a screenshot still work.
TEST_F(FontTest, AFontThatCannotBeOpenedDrawsNothingAndSaysWhichFile) {
  std::vector<std::string> errors;
  int listener = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  engine::fonts::SetFontFile(engine::FontStyle::Regular, "/nonexistent/NoSuchFont.ttc", 0);
  engine::Text* text = Label("Label", canvas, {100, 100, 600, 120}, "今天也要元气满满哦～");
  Step(2);
  EXPECT_TRUE(engine::render::Display::SaveScreenshot(std::string(CHATGAME_BINARY_DIR) + "/artifacts/font_missing.png"));
  engine::log::RemoveListener(listener);
  EXPECT_EQ(text->text(), "今天也要元气满满哦～");
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("/nonexistent/NoSuchFont.ttc"), std::string::npos);
}

// Labels in many sizes, both styles: each style stays one open face (sized per use), and
// every label still comes out.
TEST_F(FontTest, ManySizesShareOneFacePerStyle) {
  std::vector<engine::Text*> labels;
  for (int size = 20; size <= 80; size += 4) {
    labels.push_back(Label("L" + std::to_string(size), canvas, {40, float(size * 20), 1000, 120}, "大小不同的字", size));
    labels.back()->SetBold(size % 8 == 0);
  }
  Step();
  engine::render::Display::DrawNow();
  EXPECT_EQ(engine::fonts::openFaces(), 2);
  EXPECT_EQ(engine::render::Display::lastDrawCalls(), long(labels.size()));
}

}  // namespace

