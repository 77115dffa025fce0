#include "app/loading.h"

#include "audio/audio_manager.h"
#include "base/scene_type.h"
#include "data/game_manager.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/font.h"
#include "widgets/sounds.h"
#include "widgets/transition_canvas.h"

#include <memory>

namespace chatgame {

void Loading::Start() {
  auto* gameManager = GameManager::Instance();
  int progress = gameManager->CurrentProgress();
  int target = int(SceneType::Main);
  if (progress == 0 || progress == 1) {
    gameManager->StarGameByLevel(1, false);
    target = int(SceneType::Game);
  }
  StartRoutine(LoadSceneRoutine(target));
}

engine::Routine Loading::LoadSceneRoutine(int sceneIndex) {
  co_await engine::WaitForSeconds(0.1f);
  // Done after this screen's first frame rather than in the next screen's: the fonts
  // opened, and that screen's music decoding on a worker.
  engine::fonts::IsAvailable(engine::FontStyle::Regular);
  engine::fonts::IsAvailable(engine::FontStyle::Bold);
  AudioManager::Instance()->DecodeAhead(sceneIndex == int(SceneType::Main) ? sounds::kMapMusic : sounds::kChatMusic);
  double begin = engine::Time::realtimeAsDouble();
  std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(sceneIndex);
  operation->allowSceneActivation = false;
  for (;;) {
    if (operation->isDone()) co_return;
    SetProgress(operation->progress());
    if (engine::Time::realtimeAsDouble() - begin > 1.5 && operation->progress() >= 0.9f) break;
    co_await engine::NextFrame();
  }
  co_await engine::WaitForSeconds(0.1f);
  // The new scene appears under the fading-out cover.
  TransitionCanvas::Instance()->Play([this, operation] {
    SetProgress(1.0f);
    operation->allowSceneActivation = true;
  });
}

}  // namespace chatgame
