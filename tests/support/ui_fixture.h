// An engine fixture with a headless display, an event system and a root canvas, plus
// small builders for UI tests (a generated rounded-rect sprite, boxes, labels, buttons).
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/ui_driver.h"

#include <memory>
#include <string>

namespace testing_support {

// A white rounded rectangle (anti-aliased), 9-sliced with `border` on every side.
std::shared_ptr<engine::Sprite> RoundedSprite(int size = 96, int radius = 24, int border = 28);

// Places `rt` at `r` (canvas units in its parent, origin bottom-left).
void Place(engine::RectTransform* rt, engine::Rect r);

class UiFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Rect r, engine::Color color,
                             std::shared_ptr<engine::Sprite> sprite = nullptr);
  engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Rect r, const std::string& text,
                      int size = 44, engine::Color color = engine::Color::Hex(0x2B2640));
  engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Rect r, int* clicks);

  engine::RectTransform* canvas = nullptr;
  std::unique_ptr<UiDriver> ui;
};

}  // namespace testing_support
