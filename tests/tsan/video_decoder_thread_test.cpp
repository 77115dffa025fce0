// Built with ThreadSanitizer in its own tree (scripts/test): the decoder's worker hands
// frames and sound to the main thread through its queue, and stopping it while it waits
// on a full queue or is still opening the file ends it cleanly. The clip is made here by
// the generator's writer (no content in this tree).
#include "engine/video/video_decoder.h"
#include "tests/support/temp_dir.h"
#include "tools/content_gen/video_writer.h"

#include <gtest/gtest.h>

namespace {

using engine::VideoDecoder;

std::filesystem::path MakeClip(const std::filesystem::path& folder) {
  content_gen::VideoSpec spec{64, 96, 24, 48};  // 2 s
  std::vector<float> sound(44100 * 2 * 2, 0.1f);
  auto path = folder / "clip.mp4";
  std::string error = content_gen::WriteVideo(
      path, spec,
      [](int i) {
        std::vector<uint8_t> rgba(64 * 96 * 4, 255);
        for (size_t p = 0; p < rgba.size(); p += 4) rgba[p] = uint8_t(i * 5);
        return rgba;
      },
      sound);
  EXPECT_EQ(error, "");
  return path;
}

TEST(VideoDecoderThreadTest, FramesAndSoundReachTheMainThreadInOrder) {
  testing_support::TempDir dir;
  VideoDecoder decoder(MakeClip(dir.path()));
  ASSERT_TRUE(decoder.WaitUntilOpened(30));
  ASSERT_EQ(decoder.state(), VideoDecoder::State::Ready) << decoder.error();
  EXPECT_EQ(decoder.info().width, 64);
  EXPECT_NEAR(decoder.TakeAudio().size() / 2.0 / 44100.0, 2.0, 0.1);
  int frames = 0;
  double last = -1;
  for (double t = 0; !decoder.finished() && t < 5; t += 1.0 / 60) {
    if (auto frame = decoder.TakeFrame(t, VideoDecoder::Wait::Yes, 30)) {
      EXPECT_GT(frame->time, last);
      last = frame->time;
      ++frames;
    }
  }
  EXPECT_EQ(frames, 48);
  EXPECT_NEAR(decoder.endTime(), 2.0, 1e-6);
}

TEST(VideoDecoderThreadTest, StoppingWhileItWaitsOrOpensEndsTheWorker) {
  testing_support::TempDir dir;
  auto clip = MakeClip(dir.path());
  {
    VideoDecoder decoder(clip);
    ASSERT_TRUE(decoder.WaitUntilOpened(30));
    decoder.TakeFrame(0, VideoDecoder::Wait::Yes, 30);  // then never again: the queue fills
  }
  for (int i = 0; i < 5; ++i) VideoDecoder opening(clip);  // gone before it has opened
}

}  // namespace
