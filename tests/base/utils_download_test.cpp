// Downloads and texture requests against a real HTTP server on 127.0.0.1 (ephemeral
// port): stalls, error statuses and retries, all timed on the fixed frame clock.
#include "base/utils.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "tests/base/picture_files.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/real_time.h"
#include "tests/support/temp_dir.h"

#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace chatgame {
namespace {

constexpr double kFrame = 1.0 / 60;

// Lets the server send chunk i of a response only once the test allowed it (never
// waiting longer than 10 s, so a failing test cannot hang the server thread).
class Valve {
 public:
  void Allow(int chunks) {
    std::lock_guard lock(m_Mutex);
    m_Allowed = chunks;
    m_Changed.notify_all();
  }
  void WaitFor(int chunk) {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_Allowed >= chunk; });
  }
  void MarkSent(int chunk) {
    std::lock_guard lock(m_Mutex);
    m_Sent = chunk;
    m_Changed.notify_all();
  }
  int sent() {
    std::lock_guard lock(m_Mutex);
    return m_Sent;
  }

 private:
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  int m_Allowed = 0;
  int m_Sent = 0;
};

constexpr size_t kChunk = 1000;

class DownloadTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    m_Listener = engine::log::AddListener([this](engine::LogLevel, std::string_view line) {
      lines.emplace_back(line);
    });
    testing_pictures::WritePng(m_Dir.path() / "tiny.png", 6, 4);
    m_Png = testing_pictures::ReadFile(m_Dir.path() / "tiny.png");

    m_Server.set_keep_alive_max_count(1);  // no idle connection keeps stop() waiting
    // The first request sends one chunk and then stalls until the test opens the valve;
    // later requests get the whole body at once.
    m_Server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      bool first = m_StallHits++ == 0;
      res.set_content_provider(2 * kChunk, "text/plain", [this, first](size_t offset, size_t, httplib::DataSink& sink) {
        std::string chunk(kChunk, offset == 0 ? 'a' : 'b');
        if (first && offset > 0) m_StallValve.WaitFor(2);
        if (!sink.write(chunk.data(), chunk.size())) return false;
        if (first) m_StallValve.MarkSent(offset == 0 ? 1 : 2);
        return true;
      });
    });
    // Three chunks, each only when the test allows it.
    m_Server.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(3 * kChunk, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
        int chunk = int(offset / kChunk) + 1;
        m_DripValve.WaitFor(chunk);
        std::string bytes(kChunk, char('0' + chunk));
        if (!sink.write(bytes.data(), bytes.size())) return false;
        m_DripValve.MarkSent(chunk);
        return true;
      });
    });
    // Not found twice, then found.
    m_Server.Get("/flaky", [this](const httplib::Request&, httplib::Response& res) {
      if (m_FlakyHits++ < 2) {
        res.status = 404;
        res.set_content("no such page", "text/plain");
      } else {
        res.set_content("你好", "text/plain; charset=utf-8");
      }
    });
    m_Server.Get("/tiny.png", [this](const httplib::Request&, httplib::Response& res) {
      if (m_PictureHits++ == 0) {
        res.status = 503;
        return;
      }
      res.set_content(m_Png, "image/png");
    });
    m_Server.Get("/not-a-picture.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>maintenance</html>", "text/html");
    });

    ASSERT_TRUE(m_Loopback.Start());
  }

  void TearDown() override {
    m_StallValve.Allow(99);
    m_DripValve.Allow(99);
    EngineFixture::TearDown();  // aborts the transfers still running
    m_Loopback.Stop();
    engine::log::RemoveListener(m_Listener);
  }

  std::string Url(const std::string& path) const { return m_Loopback.Url(path); }
  double now() const { return engine::Time::timeAsDouble(); }

  // Bytes travel in real time: steps frames with a short pause until `done` holds or
  // 10 s of wall time passed.
  bool StepRealUntil(const std::function<bool()>& done) { return testing_support::StepRealUntil(done); }
  // Steps frames (no pause) until a line equal to `line` was logged `times` times, at
  // most `seconds` of game time; returns whether it was.
  bool StepUntilLogged(const std::string& line, int times = 1, double seconds = 30) {
    for (int frame = 0; frame < FramesFor(seconds); ++frame) {
      if (count(line) >= times) return true;
      Step();
    }
    return count(line) >= times;
  }
  int count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
  // Give the bytes the server wrote a moment to arrive, a few frames on.
  void Settle() {
    for (int i = 0; i < 10; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  void Download(const std::string& path, Utils::DownloadCallback callback) {
    Utils* owner = Utils::Instance();
    owner->StartRoutine(Utils::DownloadFileRoutine(owner, Url(path), std::move(callback)));
  }
  void GetTexture(const std::string& path, Utils::TextureCallback callback) {
    Utils* owner = Utils::Instance();
    owner->StartRoutine(Utils::GetTextureRoutine(owner, Url(path), std::move(callback)));
  }

  std::vector<std::string> lines;
  testing_support::TempDir m_Dir;
  std::string m_Png;
  testing_support::LoopbackServer m_Loopback;
  httplib::Server& m_Server = m_Loopback.http;
  int m_Listener = 0;
  std::atomic<int> m_StallHits{0}, m_FlakyHits{0}, m_PictureHits{0};
  Valve m_StallValve, m_DripValve;
};

TEST_F(DownloadTest, AStalledDownloadIsAbandonedAfter15SecondsAndRestartedASecondLater) {
  std::string start = "#W# Start download file at: " + Url("/stall");
  int calls = 0;
  std::string body;
  Download("/stall", [&](const engine::WebRequest& r) {
    ++calls;
    body = r.text();
  });
  EXPECT_EQ(count(start), 1);
  ASSERT_TRUE(StepRealUntil([&] { return m_StallValve.sent() == 1; }));
  Settle();
  double lastProgress = now();  // the first chunk arrived by now

  const std::string timeout = "Download file failed: Timeout, retry in 1 secs.";
  ASSERT_TRUE(StepUntilLogged(timeout));
  double stalled = now() - lastProgress;
  EXPECT_GT(stalled, 15 - 0.25);  // 10 settle frames of slack before the chunk came
  EXPECT_LE(stalled, 15 + 2 * kFrame);
  EXPECT_EQ(count(start), 1);

  double failedAt = now();
  ASSERT_TRUE(StepUntilLogged(start, 2, 3));
  EXPECT_NEAR(now() - failedAt, 1.0, 2 * kFrame);

  // The fresh request is answered in full; the stalled one is released only now.
  ASSERT_TRUE(StepRealUntil([&] { return calls == 1; }));
  EXPECT_EQ(body, std::string(kChunk, 'a') + std::string(kChunk, 'b'));
  EXPECT_EQ(count("#W# Download finished: " + Url("/stall")), 1);
  m_StallValve.Allow(2);
  Settle();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(count(timeout), 1);
}

TEST_F(DownloadTest, ASlowDownloadThatKeepsMovingIsNeverCutOff) {
  int calls = 0;
  std::string body;
  Download("/drip", [&](const engine::WebRequest& r) {
    ++calls;
    body = r.text();
  });
  double started = now();
  for (int chunk = 1; chunk <= 3; ++chunk) {
    m_DripValve.Allow(chunk);
    ASSERT_TRUE(StepRealUntil([&] { return m_DripValve.sent() == chunk; }));
    Settle();
    if (chunk < 3) StepSeconds(12);  // under the stall limit each time, 24 s in all
  }
  ASSERT_TRUE(StepRealUntil([&] { return calls == 1; }));
  EXPECT_GT(now() - started, 24);
  EXPECT_EQ(body, std::string(kChunk, '1') + std::string(kChunk, '2') + std::string(kChunk, '3'));
  for (auto& line : lines) EXPECT_EQ(line.find("Download file failed"), std::string::npos) << line;
}

TEST_F(DownloadTest, AnErrorStatusIsRetriedEverySecondUntilItSucceeds) {
  int calls = 0;
  std::string body;
  Download("/flaky", [&](const engine::WebRequest& r) {
    ++calls;
    body = r.text();
  });
  const std::string notFound = "Download file failed: HTTP/1.1 404 Not Found, retry in 1 secs.";
  ASSERT_TRUE(StepRealUntil([&] { return count(notFound) == 1; }));
  double firstFailure = now();
  ASSERT_TRUE(StepRealUntil([&] { return count(notFound) == 2; }));
  EXPECT_GE(now() - firstFailure, 1.0);
  ASSERT_TRUE(StepRealUntil([&] { return calls == 1; }));
  EXPECT_EQ(body, "你好");
  EXPECT_EQ(m_FlakyHits, 3);
  Settle();
  EXPECT_EQ(calls, 1);
}

TEST_F(DownloadTest, ATextureIsRetriedEveryFiveSecondsAndArrivesDecoded) {
  std::shared_ptr<engine::Texture> texture;
  int calls = 0;
  GetTexture("/tiny.png", [&](std::shared_ptr<engine::Texture> t) {
    ++calls;
    texture = std::move(t);
  });
  const std::string unavailable = "Get texture failed: HTTP/1.1 503 Service Unavailable, retry in 5 secs.";
  ASSERT_TRUE(StepRealUntil([&] { return count(unavailable) == 1; }));
  double failedAt = now();
  ASSERT_TRUE(StepRealUntil([&] { return calls == 1; }));
  EXPECT_GE(now() - failedAt, 5.0);
  EXPECT_LT(now() - failedAt, 5.5);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 6);
  EXPECT_EQ(texture->height(), 4);
  EXPECT_EQ(count("#W# Start get texture at: " + Url("/tiny.png")), 2);
  EXPECT_EQ(count("#W# Get texture finished: " + Url("/tiny.png")), 1);
}

TEST_F(DownloadTest, BytesThatAreNotAPictureGiveANullTextureAndNoRetry) {
  int calls = 0;
  std::shared_ptr<engine::Texture> texture;
  GetTexture("/not-a-picture.png", [&](std::shared_ptr<engine::Texture> t) {
    ++calls;
    texture = std::move(t);
  });
  ASSERT_TRUE(StepRealUntil([&] { return calls == 1; }));
  EXPECT_EQ(texture, nullptr);
  EXPECT_EQ(count("Get texture failed: " + Url("/not-a-picture.png") + " is not a picture"), 1);
  StepSeconds(6);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(count("#W# Start get texture at: " + Url("/not-a-picture.png")), 1);
}

}  // namespace
}  // namespace chatgame
