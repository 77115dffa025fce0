// VideoPlayer: the decoder's frames onto a raw image on the frame clock.
#include "engine/video/video_player.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/frame_pacing.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_decoder.h"

namespace engine {

namespace {
bool FixedClock() { return Engine::Instance().config().fixedClock; }
}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;  // the decoder's thread is stopped and joined

void VideoPlayer::Awake() { m_Audio = gameObject()->AddComponent<AudioSource>(); }

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
  if (clip == m_Clip) return;
  Stop();
  m_Clip = std::move(clip);
}

void VideoPlayer::SetTargetImage(RawImage* image) {
  m_Target = image;
  if (image && m_Texture) image->SetTexture(m_Texture);
}

std::string VideoPlayer::clipName() const { return m_Clip ? m_Clip->name() : "(no clip)"; }

void VideoPlayer::Play() {
  Stop();
  if (!m_Clip) {
    Fail("no clip to play");
    return;
  }
  m_Decoder = std::make_unique<VideoDecoder>(m_Clip->path());
}

void VideoPlayer::Stop() {
  m_Decoder.reset();
  m_Started = false;
  m_Time = 0;
  if (m_Audio) m_Audio->Stop();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Fail(const std::string& why) {
  log::Error("Video \"{}\" cannot be played: {}", clipName(), why);
  Stop();
  errorReceived.Invoke(why);
}

void VideoPlayer::Update() {
  if (!m_Decoder) return;
  pacing::KeepAwake();  // a window shows every frame of the clip on time
  const bool fixed = FixedClock();
  if (!m_Started) {
    if (fixed && !m_Decoder->WaitUntilOpened(kFixedClockWaitSeconds))
      return Fail("the file took too long to open");
    switch (m_Decoder->state()) {
      case VideoDecoder::State::Opening: return;  // a window does not wait; next frame
      case VideoDecoder::State::Failed: return Fail(m_Decoder->error());
      case VideoDecoder::State::Ready: Begin(); break;
    }
  } else {
    m_Time += Time::unscaledDeltaTime();
  }

  ShowDueFrame(fixed);
  if (!m_Decoder) return;  // failed
  if (m_Decoder->state() == VideoDecoder::State::Failed) return Fail(m_Decoder->error());
  if (m_Decoder->finished() && m_Time + 1e-6 >= m_Decoder->endTime()) {
    if (m_FramesShown == 0) return Fail("no picture could be shown");
    std::string note = m_Decoder->error();
    if (!note.empty()) log::Warning("Video \"{}\": {}; played what could be read", clipName(), note);
    Stop();
    finished.Invoke();
  }
}

void VideoPlayer::Begin() {
  m_Started = true;
  m_Time = 0;
  m_FramesShown = 0;
  VideoInfo info = m_Decoder->info();
  m_Width = info.width;
  m_Height = info.height;
  std::vector<float> sound = m_Decoder->TakeAudio();
  if (!sound.empty() && m_Audio) {
    int frames = int(sound.size() / 2);
    auto clip = AudioClip::Create(clipName() + " (sound)", frames, 2, AudioDevice::kFrequency);
    if (clip) {
      clip->SetData(sound, 0);
      m_Audio->SetLoop(false);
      m_Audio->SetClip(clip);
      m_Audio->Play();
    }
  }
}

void VideoPlayer::ShowDueFrame(bool wait) {
  auto frame = m_Decoder->TakeFrame(m_Time, wait ? VideoDecoder::Wait::Yes : VideoDecoder::Wait::No,
                                    kFixedClockWaitSeconds);
  if (!frame) return;  // nothing new is due
  // A new texture per picture: the renderer has no streaming textures, and at the game's
  // clip sizes an upload costs well under a millisecond.
  auto texture = Texture::FromPixels(frame->width, frame->height, frame->rgba, clipName(), KeepPixels::Yes);
  if (!texture) return;  // FromPixels logged why
  m_Texture = std::move(texture);
  ++m_FramesShown;
  if (m_Target) m_Target->SetTexture(m_Texture);
}

}  // namespace engine
