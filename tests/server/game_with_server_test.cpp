// The real game against the real chatgame-server on loopback: what the operator sets is
// what the game's next download sees, and the game's start-up report lands in the table.
#include "tests/server/service_fixture.h"

#include "engine/platform/platform.h"
#include "engine/storage/settings_store.h"
#include "tests/support/game_harness.h"
#include "tests/support/real_time.h"
#include "tests/support/service_url_variable.h"

#include <string>

namespace chatgame::server::testing {
namespace {

class GameWithServerTest : public ServiceFixture {
 protected:
  // One run of the game in the player's data folder, until both the settings and the
  // report have gone through; returns the cached settings text.
  std::string PlayOneRun(std::string_view haltLine) {
    testing_support::HarnessOptions options;
    options.dataDir = m_PlayerDir.path();
    testing_support::GameHarness game(options);
    auto step = [&game] { game.Step(); };
    EXPECT_TRUE(testing_support::StepRealUntil(step, [&] { return game.Logged(haltLine); }));
    EXPECT_TRUE(testing_support::StepRealUntil(step, [&] { return game.Logged("Start-up report sent"); }));
    return engine::Settings().GetString("RemoteSettings");
  }
  std::vector<StoredReport> Reports() {
    std::string error;
    auto reports = database().ReportsSince(0, error);
    EXPECT_TRUE(reports) << error;
    return reports ? *reports : std::vector<StoredReport>{};
  }

  testing_support::TempDir m_PlayerDir;
};

TEST_F(GameWithServerTest, TheOperatorsSettingsReachTheGamesNextDownloadAndItsReportLands) {
  std::string url = "http://127.0.0.1:" + std::to_string(port());
  testing_support::ServiceUrlVariable variable(url.c_str());
  ASSERT_EQ(Operator({"set", "halt", "0"}), 0);
  ASSERT_EQ(Operator({"set", "notice", "维护中"}), 0);
  EXPECT_EQ(PlayOneRun("RemoteSettings: H: 0"), R"({"halt":0,"notice":"维护中"})");

  std::vector<StoredReport> reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].report.version, engine::platform::AppVersion());
  EXPECT_EQ(reports[0].report.deviceid, engine::platform::DeviceId());
  EXPECT_EQ(reports[0].report.app, engine::platform::PackageId());
  EXPECT_EQ(reports[0].report.platform, engine::platform::PlatformName());

  // The operator halts the game while the service runs; the next start sees it, and its
  // download replaces the whole cache.
  ASSERT_EQ(Operator({"set", "halt", "1"}), 0);
  ASSERT_EQ(Operator({"unset", "notice"}), 0);
  EXPECT_EQ(PlayOneRun("RemoteSettings: H: 1"), R"({"halt":1})");
  EXPECT_EQ(Reports().size(), 2u);
}

}  // namespace
}  // namespace chatgame::server::testing
