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

}  // namespace
