// A test scene for the widgets: the real game booted headless into an empty scene with the
// game's canvas, and long silent clips behind "Button" and "Tick" so that a click sound is
// still counted as playing a few frames later.
#pragma once

#include "audio/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/ui/ui.h"
#include "tests/support/screen_fixture.h"
#include "widgets/ui_kit.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace chatgame::widget_test {

// Past every scene of the game.
inline constexpr int kWidgetScene = 90;

class WidgetTest : public testing_support::ScreenFixture {
 protected:
  // Builds the test's screens under the scene's canvas, inside the scene's build as a
  // scene builder does: they wake once all is built.
  virtual void BuildScene(engine::RectTransform*) {}

  void SetUp() override { Boot({}); }

  void Boot(std::function<void()> beforeBoot) {
    engine::SceneManager::Register(kWidgetScene, "WidgetTest", [this](engine::Scene&) {
      canvas = kit::CreateSceneCanvas();
      BuildScene(canvas);
    });
    ScreenFixture::Boot(kWidgetScene, std::move(beforeBoot));
    game->Step();
    for (const char* name : {"Button", "Tick"})
      audio()->audioClips.insert(audio()->audioClips.begin(), engine::AudioClip::Create(name, 22050 * 10, 1, 22050));
  }

  AudioManager* audio() const { return AudioManager::Instance(); }
  int oneShots() const { return audio()->GetAudioSource()->oneShotsPlaying(); }
  engine::Vec2 centerOf(engine::Component* c) const {
    return engine::ui::ScreenCenter(static_cast<engine::RectTransform*>(c->transform()));
  }

  engine::RectTransform* canvas = nullptr;
};

}  // namespace chatgame::widget_test
