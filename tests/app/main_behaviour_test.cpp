/*
 * Drives Main's reactions to remote settings and to pause and resume, and judges them by their log
 * lines and by whether the Game component's object is still there. A listener collects each log
 * line into a list, which the tests search by prefix or whole text.
 */
#include "app/main_behaviour.h"
#include "chat/game.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"

#include <string>
#include <vector>

namespace chatgame {
namespace {

class MainTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    m_Listener = engine::log::AddListener([this](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    // The listener holds a pointer to this fixture, so it must go before the fixture does.
    engine::log::RemoveListener(m_Listener);
    EngineFixture::TearDown();
  }
  std::vector<std::string> lines;
  int m_Listener = 0;
};

TEST_F(MainTest, RemoteHaltStopsTheLevelDriverOnlyForOne) {
  struct Case {
    nlohmann::json settings;
    bool driverSurvives;
    // Null means that no RemoteSettings line may appear.
    const char* line;
  } cases[] = {
      {{{"halt", 1}}, false, "RemoteSettings: H: 1"},
      {{{"halt", "1"}}, false, "RemoteSettings: H: 1"},
      {{{"halt", 0}}, true, "RemoteSettings: H: 0"},
      {{{"halt", "yes"}}, true, "RemoteSettings: halt value is not a decimal integer: yes"},
      {{{"other", 1}}, true, nullptr},
  };
  for (auto& c : cases) {
    lines.clear();
    engine::Ref<engine::GameObject> driver(engine::GameObject::Create("Game"));
    driver->AddComponent<Game>();
    Main::OnRemoteDataReady(c.settings);
    Step();
    // The reference turns false once its object is destroyed, which is how a halt shows here. The
    // text "1" halts just like the number, while "yes" only logs.
    EXPECT_EQ(bool(driver), c.driverSurvives) << c.settings.dump();
    // Gives the first line that starts with the prefix, or an empty string when there is none.
    auto said = [&](std::string_view prefix) {
      for (auto& l : lines)
        if (l.rfind(prefix, 0) == 0) return l;
      return std::string();
    };
    if (c.line) EXPECT_EQ(said("RemoteSettings:"), c.line);
    else EXPECT_EQ(said("RemoteSettings:"), "");
    // A driver that survived is removed, so the next case has only its own.
    if (driver) engine::Destroy(driver.get());
    Step();
  }
}

TEST_F(MainTest, PauseAndResumeLines) {
  Main::Init();
  engine::Application::ReportPause(true);
  engine::Application::ReportPause(false);
  bool paused = false, resumed = false;
  for (auto& l : lines) {
    paused |= l == "Application Pause";
    // Compared by prefix because the span that follows depends on the clock.
    resumed |= l.rfind("Application Resume, span: ", 0) == 0;
  }
  EXPECT_TRUE(paused);
  EXPECT_TRUE(resumed);
}

}  // namespace
}  // namespace chatgame
