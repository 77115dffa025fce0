// The demo bot on the tests: after the first level it goes from the map to the list,
// unlocks a test it can pay for, answers it to its conclusion, and comes back to the map.
#include "tests/personality/personality_fixture.h"

#include "base/autoplay.h"
#include "hub/main_view_controller.h"
#include "personality/test_list_view_controller.h"
#include "sdk/pelagor_simulated_backend.h"

#include <fstream>
#include <sstream>

namespace personality_test {
namespace {

class TestAutoplayTest : public PersonalityTest {
 protected:
  void TearDown() override {
    chatgame::Autoplay::Stop();
    PersonalityTest::TearDown();
  }
};

TEST_F(TestAutoplayTest, TheBotUnlocksATestAndPlaysItToItsConclusion) {
  chatgame::MainViewController::m_CurrentPage = -1;
  chatgame::MainViewController::m_OpenCount = 1;  // no check-in offer
  BootWithSdk<chatgame::PelagorSimulatedBackend>(int(chatgame::SceneType::Main), [] {
    engine::Settings().SetInt("CurrentProgress", 2);
    engine::Settings().SetInt("Charm", 100);
  });
  chatgame::Autoplay::Start(5, /*adsSimulated=*/true);
  auto backOnTheMap = [this] {
    return game->Logged("#W# Test ") && game->activeSceneIndex() == int(chatgame::SceneType::Main) &&
           game->IsActive("UICanvas/MainView") && !game->IsActive("UICanvas/TestListView");
  };
  ASSERT_TRUE(game->StepUntil(backOnTheMap, 90));
  std::vector<std::string> unlocked = chatgame::TestListViewController::UnlockedTests();
  ASSERT_EQ(unlocked.size(), 1u);
  std::ifstream in(game->dataDir() / "analytics.jsonl");
  std::stringstream analytics;
  analytics << in.rdbuf();
  EXPECT_NE(analytics.str().find(R"(["lovetest","{\"play\":\")" + unlocked[0] + R"(\"}"])"), std::string::npos);
  EXPECT_TRUE(game->Logged("finished: "));
}

}  // namespace
}  // namespace personality_test
