// Pictures of the packaged asset folder: the one-at-a-time texture queue (order, bad
// files, a scene change while loads are pending) and the synchronous sprite load.
#include "base/utils.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/base/picture_files.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/real_time.h"
#include "tests/support/temp_dir.h"

#include <chrono>
#include <thread>

namespace chatgame {
namespace {

// Start lines from the log and callbacks from the queue go into one events list, so their
// interleaving can be compared directly.
class StreamingPicturesTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The asset root is global state; it is kept here and put back in TearDown.
    m_OldRoot = engine::assets::Root();
    engine::assets::SetRoot(m_Root.path());
    m_Listener = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      std::string_view start = "#W# Start get texture at: ";
      if (line.substr(0, start.size()) == start) events.push_back("start " + stemOf(line));
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
    testing_pictures::WritePng(streaming() / "Wallpapers/A.png", 8, 8);
    testing_pictures::WritePng(streaming() / "Wallpapers/壁纸 B.png", 4, 2);
    testing_pictures::WriteCorruptPng(streaming() / "Wallpapers/broken.png");
    // A valid picture one level above StreamingAssets. It would decode well, so a null result for
    // it can come only from the path check.
    testing_pictures::WritePng(m_Root.path() / "outside.png", 2, 2);
  }
  void TearDown() override {
    // The listener captures this and has to go before the fixture does.
    engine::log::RemoveListener(m_Listener);
    EngineFixture::TearDown();
    engine::assets::SetRoot(m_OldRoot);
  }

  std::filesystem::path streaming() const { return m_Root.path() / "StreamingAssets"; }
  static std::string stemOf(std::string_view url) {
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole text is used.
    // Without a dot the name likewise stays whole.
    std::string s(url.substr(url.rfind('/') + 1));
    return s.substr(0, s.rfind('.'));
  }
  // Queues a load that records its callback as "done <texture name>" ("done null").
  void Enqueue(const std::string& path) {
    Utils::EnqueueGetTextureFromStreamingAssetsFolderAsync(path, [this](std::shared_ptr<engine::Texture> t) {
      events.push_back("done " + (t ? t->name() : std::string("null")));
      // Packs both sides into one number: 8 x 8 gives 808, and 4 x 2 gives 402.
      if (t) sizes.push_back(t->width() * 100 + t->height());
    });
  }
  // File reads take real time: frames with a short pause until `count` callbacks ran.
  bool StepUntilDone(int count) {
    // Null results count too, since their events also begin with "done".
    auto done = [&] { return int(std::count_if(events.begin(), events.end(), [](auto& e) { return e.rfind("done", 0) == 0; })); };
    return testing_support::StepRealUntil([&] { return done() >= count; });
  }
  bool ErrorNames(const std::string& what) const {
    for (auto& e : errors)
      if (e.find(what) != std::string::npos) return true;
    return false;
  }

  testing_support::TempDir m_Root;
  std::filesystem::path m_OldRoot;
  int m_Listener = 0;
  std::vector<std::string> events, errors, warnings;
  std::vector<int> sizes;
};

TEST_F(StreamingPicturesTest, QueuedLoadsRunOneAfterAnotherInOrder) {
  Enqueue("Wallpapers/A.png");
  Enqueue("Wallpapers/壁纸 B.png");
  // The start line carries the percent-encoded URL, hence the escapes for B in the expected list,
  // while the texture is named after the decoded file name.
  ASSERT_TRUE(StepUntilDone(2));
  // B's request starts only after A's callback ran.
  EXPECT_EQ(events, (std::vector<std::string>{"start A", "done A", "start %E5%A3%81%E7%BA%B8%20B", "done 壁纸 B"}));
  EXPECT_EQ(sizes, (std::vector<int>{808, 402}));
  EXPECT_TRUE(Utils::m_GetTexturesQueue.empty());
}

TEST_F(StreamingPicturesTest, BadFilesGiveANullTextureInTurnAndTheQueueMovesOn) {
  Enqueue("Wallpapers/missing.png");
  Enqueue("../outside.png");
  Enqueue("Wallpapers/broken.png");
  Enqueue("Wallpapers/A.png");
  ASSERT_TRUE(StepUntilDone(4));
  std::vector<std::string> done;
  for (auto& e : events)
    if (e.rfind("done", 0) == 0) done.push_back(e);
  // The failures are a missing file, a path out of the folder and bytes that don't decode. Each
  // still calls back in its turn, so the good picture comes last and isn't held up.
  EXPECT_EQ(done, (std::vector<std::string>{"done null", "done null", "done null", "done A"}));
  EXPECT_TRUE(ErrorNames("Wallpapers/missing.png"));
  EXPECT_TRUE(ErrorNames("Asset path refused (leaves the assets folder): '../outside.png'"));
  EXPECT_TRUE(ErrorNames("broken.png"));
  // Nothing is retried: a missing or broken file stays so.
  StepSeconds(6);
  EXPECT_EQ(done.size(), 4u);
  EXPECT_TRUE(Utils::m_GetTexturesQueue.empty());
}

TEST_F(StreamingPicturesTest, LoadsOfASceneThatIsGoneAreDroppedAndTheNextSceneStartsAfresh) {
  bool oldCallbackRan = false;
  // Both callbacks write to a local variable by reference, and it outlives the steps in which a
  // stale one could run.
  Utils::EnqueueGetTextureFromStreamingAssetsFolderAsync("Wallpapers/A.png", [&](auto) { oldCallbackRan = true; });
  Utils::EnqueueGetTextureFromStreamingAssetsFolderAsync("Wallpapers/壁纸 B.png", [&](auto) { oldCallbackRan = true; });
  // No frame runs between queuing and this change, so neither load has finished. The running one
  // and the waiting one both count as dropped, which makes the 2 in the warning.
  engine::SceneManager::LoadNow(1);  // the running load dies with the scene's Utils
  Step();
  // Queuing has to start the work again here; a queue that still believed a load was running would
  // never call back.
  Enqueue("Wallpapers/A.png");
  ASSERT_TRUE(StepUntilDone(1));
  // Extra time in which a callback of the old scene would show itself.
  StepSeconds(0.5);
  EXPECT_FALSE(oldCallbackRan);
  EXPECT_EQ(events.back(), "done A");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Texture queue: dropped 2 loads queued in a scene that is gone");
  EXPECT_TRUE(Utils::m_GetTexturesQueue.empty());
}

TEST_F(StreamingPicturesTest, ASpriteIsNamedAfterItsFileAndBadFilesGiveNone) {
  testing_pictures::WritePng(streaming() / "Pictures/一束向日葵.png", 10, 20);
  // The file holds PNG data under a .jpg name, so it loads only if the format is taken from the
  // content and not from the extension.
  std::filesystem::rename(streaming() / "Pictures/一束向日葵.png", streaming() / "Pictures/一束向日葵.jpg");
  // Synchronous: the sprite is ready on return, with no step in between.
  auto sprite = Utils::GetSpriteFromStreamingAssetsFolder("Pictures/一束向日葵.jpg");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name(), "一束向日葵");
  EXPECT_EQ(sprite->texture()->name(), "一束向日葵");
  EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 10, 20));
  EXPECT_EQ(sprite->pivot(), engine::Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);

  // A missing file, undecodable bytes, a path that climbs out of the folder and an absolute path.
  for (const char* bad : {"Pictures/没有这张.jpg", "Wallpapers/broken.png", "../outside.png", "/etc/hostname"}) {
    // Cleared each round, so an error from an earlier path can't satisfy the check for this one.
    errors.clear();
    EXPECT_EQ(Utils::GetSpriteFromStreamingAssetsFolder(bad), nullptr) << bad;
    std::string shortName = std::filesystem::path(bad).filename().string();
    EXPECT_TRUE(ErrorNames(shortName)) << bad;
  }
}

}  // namespace
}  // namespace chatgame
