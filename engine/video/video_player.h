// Plays a video clip into a raw image, its sound through an audio source on the same
// object. The file is opened and decoded off the main thread (VideoDecoder); each frame
// the player shows the picture due at its play time and raises `finished` once the last
// frame has had its time.
//
//   auto* player = gameObject->AddComponent<engine::VideoPlayer>();
//   player->SetTargetImage(rawImage);
//   player->finished.Subscribe([] { ... });
//   player->errorReceived.Subscribe([](const std::string& why) { ... });
//   player->SetClip(engine::VideoClip::FromStreamingAsset("Videos/intro.mp4"));
//   player->Play();
//
// Play time follows the frame clock (unscaled), like audio sources: on the fixed clock of
// headless runs and tests the player waits for the decoder when it is behind, so the same
// frames show at the same frames on every machine; in a window it never waits and shows
// the newest frame ready. A clip that cannot be played (missing, not a video, cut short
// before any picture) logs an error naming it and raises `errorReceived`.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

#include <memory>
#include <string>

namespace engine {

class AudioSource;
class RawImage;
class Texture;
class VideoClip;
class VideoDecoder;

class VideoPlayer : public Behaviour {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  const std::shared_ptr<VideoClip>& clip() const { return m_Clip; }
  // A different clip stops the one playing.
  void SetClip(std::shared_ptr<VideoClip> clip);
  // The image that shows the picture (its texture is replaced by each new frame).
  void SetTargetImage(RawImage* image);

  // Starts the clip from its beginning (restarting it when it plays).
  void Play();
  // Stops decoding and the sound; the image keeps the last picture shown.
  void Stop();

  // From Play until the end, an error or Stop (also while the file is still opening).
  bool isPlaying() const { return bool(m_Decoder); }
  // The first picture is on screen.
  bool isPrepared() const { return m_Started; }
  double time() const { return m_Time; }
  int width() const { return m_Width; }
  int height() const { return m_Height; }
  int framesShown() const { return m_FramesShown; }
  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  AudioSource* audioSource() const { return m_Audio.get(); }

  Event<> finished;
  Event<const std::string&> errorReceived;

  // How long the fixed clock waits for the decoder before it gives up on a frame.
  static constexpr double kFixedClockWaitSeconds = 10;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Begin();
  void ShowDueFrame(bool wait);
  void Fail(const std::string& why);
  std::string clipName() const;

  std::shared_ptr<VideoClip> m_Clip;
  std::unique_ptr<VideoDecoder> m_Decoder;
  Ref<RawImage> m_Target;
  Ref<AudioSource> m_Audio;
  std::shared_ptr<Texture> m_Texture;
  bool m_Started = false;
  double m_Time = 0;
  int m_Width = 0, m_Height = 0;
  int m_FramesShown = 0;
};

}  // namespace engine
