// Remote settings in the real game against a loopback web service: reading values, the
// cache at start (never announced), downloads that replace the cache or are refused, and
// one request per run across scene changes.
#include "data/remote_settings_manager.h"

#include "base/scene_type.h"
#include "chat/game.h"
#include "data/game_manager.h"
#include "engine/core/scene.h"
#include "engine/storage/settings_store.h"
#include "tests/support/game_harness.h"
#include "tests/support/loopback_server.h"
#include "tests/support/real_time.h"
#include "tests/support/service_url_variable.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace chatgame {
namespace {

// Runs the real game against a local HTTP server whose reply a test can change. A test that goes
// online sets the reply with Answer, calls Boot, steps frames until the expected log line shows
// up, and reads the result through Manager(), Cache() and the log.
class RemoteSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One request per connection: a kept-alive connection would hold a server thread waiting for
    // more, and could delay Stop.
    m_Server.set_keep_alive_max_count(1);
    m_Server.Get("/settings/chatgame.json", [this](const httplib::Request&, httplib::Response& res) {
      ++m_Hits;
      // The handler runs on a server thread while the test may be in Answer, so body and status
      // are read together under the lock; m_Hits is atomic and needs none.
      std::lock_guard lock(m_Mutex);
      res.status = m_Status;
      res.set_content(m_Body, "application/json");
    });
    ASSERT_TRUE(m_Loopback.Start());
  }
  void TearDown() override {
    // The game goes first, while the server it may still be talking to is up.
    m_Game.reset();
    m_Loopback.Stop();
  }

  // Replaces the reply for requests handled from now on; call it before Boot to cover the first
  // download.
  void Answer(std::string body, int status = 200) {
    std::lock_guard lock(m_Mutex);
    m_Body = std::move(body);
    m_Status = status;
  }

  // Boots a new player's game with `cache` under "RemoteSettings" (none for nullopt),
  // talking to the loopback service or offline.
  testing_support::GameHarness& Boot(std::optional<std::string> cache, bool online) {
    testing_support::HarnessOptions options;
    // Offline is an empty address, which beforeBoot then leaves out of the settings.
    std::string url = online ? m_Loopback.Url() : "";
    options.beforeBoot = [cache, url] {
      // An empty string is stored too: it counts as a damaged cache, which is not the same as
      // none.
      if (cache) engine::Settings().SetString("RemoteSettings", *cache);
      if (!url.empty()) engine::Settings().SetString("WebServiceBaseUrl", url);
    };
    // A game still held is destroyed before the new one is built, so there is one at a time.
    m_Game.emplace(options);
    m_Game->Step(2);  // the manager's Start has run
    return *m_Game;
  }
  bool StepRealUntilLogged(std::string_view text) {
    return testing_support::StepRealUntil([this] { m_Game->Step(); }, [&] { return m_Game->Logged(text); });
  }
  int Count(std::string_view text) const {
    int n = 0;
    for (auto& line : m_Game->logLines()) n += line.find(text) != std::string::npos;
    return n;
  }
  // Looked up anew on each call; needs a booted game, since the pointer is not checked.
  static RemoteSettingsManager& Manager() { return *RemoteSettingsManager::RegisteredInstance(); }
  static std::string Cache() { return engine::Settings().GetString("RemoteSettings"); }

  testing_support::ServiceUrlVariable m_NoVariable{nullptr};
  testing_support::LoopbackServer m_Loopback;
  // Bound to a member of m_Loopback, so it has to be declared after it.
  httplib::Server& m_Server = m_Loopback.http;
  std::mutex m_Mutex;
  std::string m_Body = "{}";
  int m_Status = 200;
  std::atomic<int> m_Hits{0};
  std::optional<testing_support::GameHarness> m_Game;
};

TEST_F(RemoteSettingsTest, ValuesAreReadThroughTheirTextForm) {
  Boot(R"({"five":5,"fiveText":"5","minus":"-3","plus":"+4","lettersAfter":"12abc","fraction":"1.5",
           "fractionNumber":1.5,"yes":true,"yesWord":"True","yesLower":"true","one":"1","no":false,
           "tooBig":99999999999,"tooBigText":"2147483648","nested":{"a":1}})",
       false);
  struct Case {
    const char* key;
    int asInt;
    bool asBool;
  } cases[] = {
      {"five", 5, false},         {"fiveText", 5, false},     {"minus", -3, false},
      {"plus", 0, false},         {"lettersAfter", 0, false}, {"fraction", 0, false},
      {"fractionNumber", 0, false}, {"yes", 0, true},       {"yesWord", 0, true},
      {"yesLower", 0, true},      {"one", 1, false},          {"no", 0, false},
      {"tooBig", 0, false},       {"tooBigText", 0, false},   {"nested", 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Manager().GetInt(c.key), c.asInt) << c.key;
    EXPECT_EQ(Manager().GetBool(c.key), c.asBool) << c.key;
  }
  // A key whose value can't be converted is still present, so it must not be logged as missing.
  EXPECT_EQ(Count("Key doesn't exists"), 0);
  EXPECT_TRUE(m_Game->Logged("RemoteSettings: \"nested\" holds nested JSON; reading it gives the default"));

  EXPECT_EQ(Manager().GetInt("missing"), 0);
  EXPECT_FALSE(Manager().GetBool("missing"));
  EXPECT_EQ(Count("Key doesn't exists: missing"), 2);
}

// Without data there is nothing to look a key up in, so reads skip the missing-key line that a
// loaded object would cause.
TEST_F(RemoteSettingsTest, WithoutAnySettingsReadsGiveTheDefaultsSilently) {
  Boot(std::nullopt, false);
  EXPECT_FALSE(Manager().data());
  EXPECT_EQ(Manager().GetInt("halt"), 0);
  EXPECT_FALSE(Manager().GetBool("halt"));
  EXPECT_EQ(Count("Key doesn't exists"), 0);
  EXPECT_TRUE(m_Game->Logged("RemoteSettings: not requested, the game has no web service address"));
}

TEST_F(RemoteSettingsTest, ADamagedCacheIsIgnoredAtStartWithoutAnError) {
  // 5000 nested arrays, far over the limit of 32 levels, must be refused with a log line and leave
  // the game running.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  struct Case {
    std::string cache;
    const char* problem;
  } cases[] = {
      {"{\"halt\":1", "not JSON"},
      {"", "not JSON"},
      {"[1,2]", "a JSON array, not an object"},
      {"\"halt\"", "a JSON string, not an object"},
      {"{\"a\":" + deep + "}", "nested deeper than 32 levels"},
  };
  for (const Case& c : cases) {
    Boot(c.cache, false);
    EXPECT_TRUE(m_Game->Logged(std::string("RemoteSettings: the cached settings are ignored (") + c.problem + ")"))
        << c.cache.substr(0, 20);
    EXPECT_FALSE(Manager().data());
    EXPECT_EQ(Manager().GetInt("halt"), 0);
    EXPECT_EQ(Count("Key doesn't exists"), 0);
    m_Game->StepSeconds(2.5);  // the game goes on into level 1
    EXPECT_EQ(m_Game->activeSceneIndex(), int(SceneType::Game));
    m_Game.reset();
  }
}

// The 500 reply keeps the cache the sole source of values, so halt reads 1. The "H:" line comes
// with an accepted download, which is why its count has to stay 0.
TEST_F(RemoteSettingsTest, TheCacheAnswersAtStartAndIsNeverAnnounced) {
  Answer("down for maintenance", 500);  // no download succeeds in this run
  Boot(R"({"halt":1,"notice":"维护中"})", true);
  EXPECT_EQ(Manager().GetInt("halt"), 1);
  m_Game->StepSeconds(3);  // the loading scene, then level 1
  ASSERT_TRUE(StepRealUntilLogged("Download file failed: HTTP/1.1 500 Internal Server Error, retry in 1 secs."));
  EXPECT_EQ(m_Game->activeSceneIndex(), int(SceneType::Game));
  EXPECT_NE(engine::FindObjectOfType<Game>(), nullptr);  // the cached halt stopped nothing
  EXPECT_EQ(Count("RemoteSettings: H:"), 0);
  EXPECT_EQ(Cache(), R"({"halt":1,"notice":"维护中"})");
}

TEST_F(RemoteSettingsTest, ADownloadReplacesTheWholeCacheAndTheRunAsksOnlyOnce) {
  Answer(R"({"halt":0,"notice":"新版本"})");
  Boot(R"({"old":7,"halt":1})", true);
  // Kept to compare addresses later: a manager rebuilt on a scene change could ask the service
  // again.
  RemoteSettingsManager* manager = &Manager();
  ASSERT_TRUE(StepRealUntilLogged("RemoteSettings: H: 0"));
  EXPECT_EQ(Cache(), R"({"halt":0,"notice":"新版本"})");
  // The cache had old as 7; a merge would still give 7, while a replacement gives 0 and logs the
  // key as missing.
  EXPECT_EQ(Manager().GetInt("old"), 0);
  EXPECT_TRUE(m_Game->Logged("Key doesn't exists: old"));

  // Through the loading scene, level 1, the map and back: the same manager, no new request.
  m_Game->StepSeconds(3);
  GameManager::Instance()->GoTo(SceneType::Main);
  m_Game->StepSeconds(2);
  ASSERT_EQ(m_Game->activeSceneIndex(), int(SceneType::Main));
  GameManager::Instance()->GoTo(SceneType::Game);
  m_Game->StepSeconds(2);
  EXPECT_EQ(RemoteSettingsManager::RegisteredInstance(), manager);
  EXPECT_EQ(RemoteSettingsManager::Instance(), manager);
  EXPECT_EQ(m_Hits, 1);
  EXPECT_EQ(Count("RemoteSettings: H:"), 1);
}

TEST_F(RemoteSettingsTest, ADownloadThatIsNoJsonObjectStoresNothingAndRaisesNoEvent) {
  const std::string cached = R"({"halt":0})";
  struct Case {
    std::string body;
    const char* problem;
  } cases[] = {
      {"[1,2]", "a JSON array, not an object"},
      {"halt=1", "not JSON"},
      {"<html>maintenance</html>", "not JSON"},
      {"null", "a JSON null, not an object"},
      {std::string(40, '{'), "nested deeper than 32 levels"},
  };
  for (const Case& c : cases) {
    Answer(c.body);
    Boot(cached, true);
    // The match ends after the problem, so whatever the line says next is not checked.
    ASSERT_TRUE(StepRealUntilLogged(std::string("RemoteSettings: the downloaded settings are ignored (") + c.problem))
        << c.body;
    EXPECT_EQ(Cache(), cached);
    EXPECT_EQ(Manager().data(), nlohmann::json::parse(cached));
    EXPECT_EQ(Count("RemoteSettings: H:"), 0);
    m_Game.reset();
  }
}

// A nested halt can't be read as an integer, so it is logged and GetInt falls back to 0, and level
// 1 runs on.
TEST_F(RemoteSettingsTest, AHaltNestedOddlyIsKeptButStopsNothing) {
  Answer(R"({"halt":{"on":1}})");
  Boot(std::nullopt, true);
  ASSERT_TRUE(StepRealUntilLogged("RemoteSettings: halt value is not a decimal integer: {\"on\":1}"));
  EXPECT_TRUE(m_Game->Logged("RemoteSettings: \"halt\" holds nested JSON; reading it gives the default"));
  EXPECT_EQ(Manager().GetInt("halt"), 0);
  m_Game->StepSeconds(3);
  EXPECT_NE(engine::FindObjectOfType<Game>(), nullptr);
}

}  // namespace
}  // namespace chatgame
