// The pointer hit test and child clean-up of Utils on a real canvas and event system.
#include "base/utils.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/ui/ui.h"
#include "tests/support/engine_fixture.h"

namespace chatgame {
namespace {

class UtilsUiTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::ui::CreateEventSystem();
    canvas = engine::ui::CreateCanvas("UICanvas");
    // The hit test finds its canvas by this tag, which is why changing the tag in a later test
    // makes the lookup fail.
    canvas->gameObject()->SetTag("UICanvas");
    button = Box("Button", {0, 0}, {400, 200});
    overlay = Box("Overlay", {0, 0}, {600, 300});  // drawn later: on top of the button
    // Lies 600 units from the position shared by the other two, well beyond the overlay's height
    // of 300, so a touch at the button's centre can't reach it.
    elsewhere = Box("Elsewhere", {0, 600}, {200, 200});
  }
  engine::GameObject* Box(const char* name, engine::Vec2 position, engine::Vec2 size) {
    auto* rect = engine::ui::CreateUIObject(name, canvas);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    rect->gameObject()->AddComponent<engine::Image>();
    return rect->gameObject();
  }
  // A frame passes after the press so that the event system has handled it before the test looks.
  void Touch(engine::Vec2 at) {
    engine::Input::PointerDown(at);
    Step();
  }
  void Release(engine::Vec2 at) {
    engine::Input::PointerUp(at);
    Step(2);
  }

  engine::RectTransform* canvas = nullptr;
  engine::GameObject* button = nullptr;
  engine::GameObject* overlay = nullptr;
  engine::GameObject* elsewhere = nullptr;
};

TEST_F(UtilsUiTest, ATouchHitsEveryObjectUnderItOnTheCanvas) {
  engine::Vec2 centre = engine::ui::ScreenCenter(static_cast<engine::RectTransform*>(button->transform()));
  EXPECT_FALSE(Utils::IsPointerClickOnObject(button));  // no touch yet
  Touch(centre);
  EXPECT_TRUE(Utils::IsPointerClickOnObject(overlay));
  EXPECT_TRUE(Utils::IsPointerClickOnObject(button));  // under the overlay, still hit
  EXPECT_FALSE(Utils::IsPointerClickOnObject(elsewhere));
  // Hiding the overlay takes it out of the hits at once, with no frame in between and the touch
  // still down.
  overlay->SetActive(false);
  EXPECT_FALSE(Utils::IsPointerClickOnObject(overlay));
  EXPECT_TRUE(Utils::IsPointerClickOnObject(button));
  Release(centre);
  EXPECT_FALSE(Utils::IsPointerClickOnObject(button));
}

TEST_F(UtilsUiTest, WithoutAUICanvasNothingIsHit) {
  std::vector<std::string> errors;
  int listener = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  engine::Vec2 centre = engine::ui::ScreenCenter(static_cast<engine::RectTransform*>(button->transform()));
  Touch(centre);
  // The touch is already down when the tag goes, so the missing canvas is the sole reason for the
  // miss and for the single error expected below.
  canvas->gameObject()->SetTag("Untagged");
  EXPECT_FALSE(Utils::IsPointerClickOnObject(button));
  // The listener writes to the local vector and must be gone before the test returns.
  engine::log::RemoveListener(listener);
  EXPECT_EQ(errors, std::vector<std::string>{"UI Canvas is null"});
  Release(centre);
}

TEST_F(UtilsUiTest, DestoryChildrenEmptiesTheTransformAtTheEndOfTheFrame) {
  // These references outlive the objects and turn false once they are destroyed, which tells real
  // destruction from mere detaching.
  engine::Ref<engine::GameObject> first(button), last(elsewhere);
  Utils::DestoryChildren(canvas);
  EXPECT_EQ(canvas->childCount(), 3);  // destruction completes at the end of the frame
  Step();
  EXPECT_EQ(canvas->childCount(), 0);
  EXPECT_FALSE(first);
  EXPECT_FALSE(last);
  Utils::DestoryChildren(canvas);  // nothing left: nothing happens
  Utils::DestoryChildren(nullptr);
  Step();
  EXPECT_TRUE(canvas->gameObject()->activeSelf());
}

}  // namespace
}  // namespace chatgame
