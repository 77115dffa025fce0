// Decodes one video file on a worker thread with FFmpeg: the picture as RGBA frames into a
// small bounded queue (the thread waits while it is full), the sound in one go at the
// mixer's format before the first frame is offered. The main thread takes frames by
// presentation time; nothing here touches the renderer or the mixer.
//
//   VideoDecoder decoder(path);                       // starts decoding at once
//   decoder.WaitUntilOpened(5);                        // optional: the fixed clock waits
//   if (auto frame = decoder.TakeFrame(t, Wait::Yes, 5)) show(frame->rgba);
//   if (decoder.finished() && t >= decoder.endTime()) ... // the clip is over
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct VideoFrame {
  double time = 0;  // seconds from the clip's start
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // 4 bytes a pixel, top row first (a little spare room may follow)
};

struct VideoInfo {
  int width = 0, height = 0;   // of the frames handed out (large pictures are scaled down)
  double frameRate = 0;
  double duration = 0;         // as the file says; 0 when it does not
  bool hasAudio = false;
};

class VideoDecoder {
 public:
  enum class State { Opening, Ready, Failed };
  enum class Wait { No, Yes };

  // Frames are at most this big (a phone screen); larger pictures are scaled to fit.
  static constexpr int kMaxWidth = 1080, kMaxHeight = 1920;
  static constexpr size_t kQueueFrames = 6;
  // Longer sound tracks are cut here (the whole track is held in memory).
  static constexpr double kMaxAudioSeconds = 600;

  explicit VideoDecoder(std::filesystem::path file);
  ~VideoDecoder();  // stops the thread and waits for it
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  State state() const;
  // Why it failed (empty otherwise). A failure after the first frames also shows here.
  std::string error() const;
  VideoInfo info() const;
  // True once opened (or failed); false when `timeoutSeconds` passed first.
  bool WaitUntilOpened(double timeoutSeconds);

  // The sound: interleaved stereo floats at 44100 Hz, handed over once (empty without).
  std::vector<float> TakeAudio();

  // The newest frame due at `time`, dropping older ones; nothing when no new frame is due.
  // With Wait::Yes it waits (up to `timeoutSeconds`) until the decoder is past `time`, so
  // the frame shown at a time never depends on how fast the machine is.
  std::optional<VideoFrame> TakeFrame(double time, Wait wait, double timeoutSeconds);
  // Every frame has been decoded and taken.
  bool finished() const;
  // Where the last frame ends (known once decoding has finished).
  double endTime() const;

 private:
  void Run();
  bool Open(struct Contexts& c);
  void DecodeAudio();
  void DecodeVideo(struct Contexts& c);
  bool PushFrame(VideoFrame frame);
  void Fail(std::string why);
  bool stopping() const { return m_Stop; }
  static int Interrupt(void* self);

  std::filesystem::path m_File;
  mutable std::mutex m_Mutex;
  std::condition_variable m_Changed;  // any state change, a frame pushed or taken
  State m_State = State::Opening;
  std::string m_Error;
  VideoInfo m_Info;
  std::vector<float> m_Audio;
  std::deque<VideoFrame> m_Frames;
  bool m_DecodingDone = false;
  double m_EndTime = 0;
  std::atomic<bool> m_Stop{false};
  std::thread m_Thread;  // last: starts once everything above exists
};

}  // namespace engine
