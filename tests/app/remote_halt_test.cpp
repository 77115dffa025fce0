// The remote halt in the real game: settings that come late, while level 1 is already
// being played, still stop it (the manager and its request outlived the loading scene).
#include "base/scene_type.h"
#include "base/view_manager.h"
#include "chat/game.h"
#include "chat/game_view_controller.h"
#include "chat/msg_cell_component.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/settings_store.h"
#include "tests/support/answer_gate.h"
#include "tests/support/game_harness.h"
#include "tests/support/loopback_server.h"
#include "tests/support/real_time.h"
#include "tests/support/service_url_variable.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>

namespace chatgame {
namespace {

size_t ChatBubbles() { return engine::FindObjectsOfType<MsgCellComponent>().size(); }

TEST(RemoteHaltTest, AHaltThatComesWhileLevelOneIsPlayedStopsIt) {
  testing_support::ServiceUrlVariable noVariable(nullptr);
  testing_support::LoopbackServer service;
  service.http.set_keep_alive_max_count(1);
  testing_support::AnswerGate gate(std::chrono::seconds(3));  // 3 s, and until the chat has begun
  service.http.Get("/settings/chatgame.json", [&gate](const httplib::Request&, httplib::Response& res) {
    gate.Wait();
    res.set_content(R"({"halt":1})", "application/json");
  });
  ASSERT_TRUE(service.Start());

  testing_support::HarnessOptions options;
  std::string url = service.Url();
  options.beforeBoot = [url] { engine::Settings().SetString("WebServiceBaseUrl", url); };
  testing_support::GameHarness game(options);
  auto step = [&game] { game.Step(); };
  auto chat = [] { return ViewManager::GetViewController<GameViewController>(); };

  // A new player: the loading scene, then level 1; the player closes the intro card and
  // the chat begins before the settings come.
  ASSERT_TRUE(testing_support::StepPacedUntil(step, [&] { return game.activeSceneIndex() == int(SceneType::Game) && chat(); }));
  game.StepSeconds(0.5);  // the fade is over, the intro card is up
  chat()->OnClickIntro();
  ASSERT_TRUE(game.StepUntil([] { return ChatBubbles() > 0; }, 5));
  EXPECT_FALSE(game.Logged("RemoteSettings: H:"));
  gate.Open();
  // Paced: the answer takes 3 s of wall time, and the download gives up after 15 s of
  // game time without progress.
  ASSERT_TRUE(testing_support::StepPacedUntil(step, [&] { return game.Logged("RemoteSettings: H: 1"); }));
  size_t bubbles = ChatBubbles();

  game.Step();
  EXPECT_EQ(engine::FindObjectOfType<Game>(), nullptr);
  game.StepSeconds(8);  // no further message, no result
  EXPECT_EQ(ChatBubbles(), bubbles);
  EXPECT_EQ(game.activeSceneIndex(), int(SceneType::Game));
  EXPECT_FALSE(game.Logged("#W# Finish level: "));
}

}  // namespace
}  // namespace chatgame
