// The video player on the fixed clock: the generated clip plays every frame in time, its
// sound through an audio source, ends once; files that are not a playable video are told.
#include "engine/video/video_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_clip.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using engine::VideoClip;
using engine::VideoPlayer;

const std::filesystem::path kTeaser = std::filesystem::path(CHATGAME_TEST_ASSETS_DIR) / "StreamingAssets/Videos/teaser.mp4";

// Puts a RawImage and a VideoPlayer on one object over a black full-screen box, and records what
// the player and the log report, so that tests can check that an event came exactly once or not at
// all.
class VideoPlayerTest : public testing_support::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto* screen = Box("Screen", canvas, {0, 0, 1080, 1920}, engine::Color::Hex(0x000000));
    auto* rt = engine::ui::CreateUIObject("Picture", screen);
    testing_support::Place(rt, {0, 0, 1080, 1920});
    engine::GameObject* picture = rt->gameObject();
    image = picture->AddComponent<engine::RawImage>();
    player = picture->AddComponent<VideoPlayer>();
    player->SetTargetImage(image);
    player->finished.Subscribe([this] { ++finishedCount; });
    player->errorReceived.Subscribe([this](const std::string& why) { errorsReported.push_back(why); });
    // The callback writes to this fixture, so TearDown has to remove it before the object goes.
    // The line arrives as a string_view, which owns nothing, hence the copy into errorLines.
    m_Listener = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errorLines.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::log::RemoveListener(m_Listener);
    UiFixture::TearDown();
  }

  engine::RawImage* image = nullptr;
  VideoPlayer* player = nullptr;
  int finishedCount = 0;
  std::vector<std::string> errorsReported, errorLines;

 private:
  int m_Listener = 0;
};

TEST_F(VideoPlayerTest, TheGeneratedClipShowsEveryFrameInTimeWithItsSoundAndEndsOnce) {
  ASSERT_TRUE(std::filesystem::exists(kTeaser)) << "the generator makes it";
  player->SetClip(VideoClip::FromFile(kTeaser));
  player->Play();
  EXPECT_TRUE(player->isPlaying());
  // The first frame prepares the clip and shows its first picture at time 0; the times below count
  // from here.
  Step();
  ASSERT_TRUE(player->isPrepared());
  EXPECT_EQ(player->width(), 360);
  EXPECT_EQ(player->height(), 640);
  EXPECT_EQ(player->framesShown(), 1);
  EXPECT_EQ(image->texture(), player->texture());
  // The sound: 4 s of stereo at the mixer's rate, playing from the first picture on.
  ASSERT_NE(player->audioSource()->clip(), nullptr);
  EXPECT_NEAR(player->audioSource()->clip()->length(), 4.0, 0.1);
  EXPECT_TRUE(player->audioSource()->isPlaying());

  // 24 pictures a second on a 60 Hz clock: 2 s in, 49 pictures have been due.
  Step(120);
  EXPECT_NEAR(player->time(), 2.0, 1e-4);
  // The picture at time 0 counts too: 1 + 2 * 24 = 49.
  EXPECT_EQ(player->framesShown(), 49);

  Step(89);  // 3.5 s: the last bubble and the first hearts
  ui->Screenshot("video_player_frame");
  int frames = 0;
  // 120 + 89 = 209 frames are behind, so 31 more reach 240. The limit makes a clip that never ends
  // fail the checks below and not hang the run.
  while (finishedCount == 0 && frames < 120) {
    Step();
    ++frames;
  }
  EXPECT_EQ(finishedCount, 1);
  EXPECT_EQ(frames, 31);  // 240 frames after the first: 4.0 s, the last picture has had its 1/24 s
  // 4 s * 24 = 96. The last picture is due at 95 / 24 = 3.958 s and stays up until 4.0 s.
  EXPECT_EQ(player->framesShown(), 96);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_FALSE(player->audioSource()->isPlaying());
  EXPECT_EQ(image->texture(), player->texture());  // the last picture stays
  // One more second, to catch a finished event that repeats.
  Step(60);
  EXPECT_EQ(finishedCount, 1);
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(errorLines.empty()) << errorLines.front();

  // Played again, it starts over.
  player->Play();
  // The second frame is at 1/60 s, before the next picture is due at 1/24 s, so a count begun
  // afresh stands at 1.
  Step(2);
  EXPECT_EQ(player->framesShown(), 1);
}

TEST_F(VideoPlayerTest, StoppingOrDestroyingMidClipEndsTheDecoderAtOnce) {
  player->SetClip(VideoClip::FromFile(kTeaser));
  player->Play();
  Step(30);
  player->Stop();
  EXPECT_FALSE(player->isPlaying());
  // 300 frames are 5 s, longer than the whole clip: a player that ran on after Stop would reach
  // its end in here.
  Step(300);
  EXPECT_EQ(finishedCount, 0);
  player->Play();
  Step(10);
  // Destroyed while playing, with no Stop first.
  engine::Destroy(player->gameObject());
  Step(2);
  EXPECT_TRUE(errorLines.empty());
}

TEST_F(VideoPlayerTest, FilesThatAreNotAPlayableVideoAreToldAndNothingPlays) {
  testing_support::TempDir dir;
  std::ifstream in(kTeaser, std::ios::binary);
  std::vector<char> teaser{std::istreambuf_iterator<char>(in), {}};
  // Keeps size() - 200 below from wrapping around, as size_t is unsigned, and the 64-byte write
  // inside the buffer.
  ASSERT_GT(teaser.size(), 1000u);
  auto write = [&](const char* name, const char* data, size_t size) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its path is returned.
    std::ofstream(dir.path() / name, std::ios::binary).write(data, std::streamsize(size));
    return dir.path() / name;
  };
  const std::string text = "这不是视频 — just some text\n";
  struct Case {
    const char* what;
    std::filesystem::path file;
  } cases[] = {
      {"missing", dir.path() / "missing.mp4"},
      {"empty", write("empty.mp4", "", 0)},
      {"text", write("text.mp4", text.data(), text.size())},
      {"first half", write("half.mp4", teaser.data(), teaser.size() / 2)},
      {"last bytes cut", write("cut.mp4", teaser.data(), teaser.size() - 200)},
      {"header only", write("header.mp4", teaser.data(), 64)},
  };
  // One player goes through all the cases, so it must also work on after the previous error. The
  // lists are cleared because the checks want exactly one new entry; finishedCount is not, and has
  // to stay 0 throughout.
  for (const Case& c : cases) {
    errorsReported.clear();
    errorLines.clear();
    player->SetClip(VideoClip::FromFile(c.file));
    player->Play();
    Step(3);
    ASSERT_EQ(errorsReported.size(), 1u) << c.what;
    EXPECT_FALSE(player->isPlaying()) << c.what;
    // An ASSERT, because errorLines[0] is read next.
    ASSERT_EQ(errorLines.size(), 1u) << c.what;
    EXPECT_NE(errorLines[0].find(c.file.stem().string()), std::string::npos) << c.what << ": " << errorLines[0];
    EXPECT_EQ(finishedCount, 0) << c.what;
  }
  errorsReported.clear();
  player->SetClip(nullptr);
  // With no clip the error is there without a Step.
  player->Play();
  EXPECT_EQ(errorsReported.size(), 1u);
}

}  // namespace
