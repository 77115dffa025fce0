// AudioClip: creation, decoding of WAV/OGG/MP3 bytes, sample access.
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/mixer_sound.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace engine {

namespace {

// Checked by Create and by the WAV branch of LoadFromBytes before the count is used, so ToFloat's
// narrowing to Uint8 loses nothing.
constexpr int kMaxChannels = 8;
constexpr int kMaxFrequency = 768000;

// Tests bytes 0-3 and 8-11 and ignores the size field between them. It only picks the decoder: SDL
// still decides whether the WAV is readable.
bool LooksLikeWav(std::span<const unsigned char> bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

// Converts `length` bytes of `format` to float samples in place of `out`.
bool ToFloat(const Uint8* data, Uint32 length, SDL_AudioFormat format, int channels, int frequency,
             std::vector<float>* out) {
  out->clear();
  if (!data || length == 0) return true;  // no samples: the caller reports it
  if (format == AUDIO_S16LSB && SDL_BYTEORDER == SDL_LIL_ENDIAN) {
    // The usual WAV: one pass into the result, with SDL's own scale (a music loop is
    // millions of samples, and SDL's converter would copy them twice more).
    out->resize(length / 2);
    const Uint8* p = data;
    for (float& v : *out) {
      int16_t sample;
      std::memcpy(&sample, p, 2);
      // The factor is 1/32768: -32768 gives -1, 16384 gives 0.5 and 32767 just under 1.
      v = float(sample) * 0.000030517578125f;
      p += 2;
    }
    return true;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, Uint8(channels), frequency, AUDIO_F32SYS, Uint8(channels), frequency) < 0)
    return false;
  // SDL converts in place, so the buffer must hold the grown result: 1000 bytes of 8-bit samples
  // become 4000 bytes of float.
  std::vector<Uint8> buffer(size_t(length) * size_t(cvt.len_mult) + 16);
  std::memcpy(buffer.data(), data, length);
  cvt.buf = buffer.data();
  cvt.len = int(length);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return false;
  // len_cvt is filled in only by a conversion; samples that are float already keep their original
  // length.
  size_t converted = size_t(cvt.needed ? cvt.len_cvt : cvt.len);
  out->resize(converted / sizeof(float));
  std::memcpy(out->data(), buffer.data(), out->size() * sizeof(float));
  return true;
}

}  // namespace

// Leaves m_Data null, which stands for silence until Samples() is called.
AudioClip::AudioClip(std::string name, int samples, int channels, int frequency, bool stream)
    : m_Name(std::move(name)), m_Samples(samples), m_Channels(channels), m_Frequency(frequency), m_Stream(stream) {}

// channels must be at least 1. The frame count is read before the vector is moved from because
// m_Samples is declared before m_Data; 88200 values in 2 channels give 44100 frames.
AudioClip::AudioClip(std::string name, std::vector<float> interleaved, int channels, int frequency, bool stream)
    : m_Name(std::move(name)), m_Samples(int(interleaved.size() / size_t(channels))), m_Channels(channels),
      m_Frequency(frequency), m_Stream(stream), m_Data(std::make_shared<std::vector<float>>(std::move(interleaved))) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency,
                                             bool stream) {
  // WrappedIndex takes a remainder by the sample count and length() divides by the rate, so zero
  // must not get into a clip.
  if (lengthSamples <= 0 || channels < 1 || channels > kMaxChannels || frequency < 1 || frequency > kMaxFrequency) {
    log::Error("Audio clip \"{}\": cannot create {} samples of {} channels at {} Hz", name, lengthSamples, channels,
               frequency);
    return nullptr;
  }
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency, stream));
}

// Picks a decoder from the leading bytes, gathers float samples with their channel count and rate,
// then trims them and hands them to a clip. Each failure logs and returns null. Bytes that are not
// WAV may open the audio device as a side effect.
std::shared_ptr<AudioClip> AudioClip::LoadFromBytes(std::string name, std::span<const unsigned char> bytes,
                                                    bool stream) {
  if (bytes.empty()) {
    log::Error("Audio clip \"{}\": no data", name);
    return nullptr;
  }
  std::vector<float> values;
  int channels = 0, frequency = 0;
  // The loaders are told not to close the stream: SDL_mixer leaks it on some short
  // inputs, so it is always closed here.
  std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> rw(SDL_RWFromConstMem(bytes.data(), int(bytes.size())),
                                                     SDL_RWclose);
  if (!rw) {
    log::Error("Audio clip \"{}\": cannot read its data: {}", name, SDL_GetError());
    return nullptr;
  }
  if (LooksLikeWav(bytes)) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw.get(), 0, &spec, &buffer, &length)) {
      log::Error("Audio clip \"{}\": not a readable WAV: {}", name, SDL_GetError());
      return nullptr;
    }
    channels = spec.channels;
    frequency = spec.freq;
    // The channel test comes first and short-circuits, so ToFloat never sees a count it cannot
    // take.
    bool ok = channels >= 1 && channels <= kMaxChannels && ToFloat(buffer, length, spec.format, channels, frequency, &values);
    SDL_FreeWAV(buffer);
    if (!ok) {
      log::Error("Audio clip \"{}\": cannot convert its WAV samples ({} channels at {} Hz)", name, channels, frequency);
      return nullptr;
    }
  } else {
    // OGG and MP3 decode only through an open mixer, into its format.
    if (!AudioDevice::Open()) {
      log::Error("Audio clip \"{}\": cannot decode without a mixer", name);
      return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw.get(), 0);
    if (!chunk) {
      log::Error("Audio clip \"{}\": not a readable sound file: {}", name, Mix_GetError());
      return nullptr;
    }
    channels = AudioDevice::kChannels;
    frequency = AudioDevice::kFrequency;
    // The mixer is opened without allowed format changes, so the chunk is float stereo at 44100 Hz
    // and its byte length divides straight into floats.
    values.resize(chunk->alen / sizeof(float));
    std::memcpy(values.data(), chunk->abuf, values.size() * sizeof(float));
    Mix_FreeChunk(chunk);
  }
  int samples = int(values.size() / size_t(channels));
  if (samples == 0) {
    log::Error("Audio clip \"{}\": the sound file holds no samples", name);
    return nullptr;
  }
  // Drops a trailing partial frame: 7 values in stereo make 3 frames, so 6 are kept. GetData and
  // SetData wrap at the end of the vector and need whole frames there.
  values.resize(size_t(samples) * size_t(channels));
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(values), channels, frequency, stream));
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& path, bool stream) {
  auto bytes = assets::ReadBytes(path);
  if (!bytes) return nullptr;  // ReadBytes logged the file and why
  auto clip = LoadFromBytes(path.stem().string(), *bytes, stream);
  if (!clip) log::Error("Audio clip file rejected: {}", path.string());
  return clip;
}

// const because reading can trigger it; the zeros go into the mutable m_Data. The reference lasts
// until SetData swaps in a copy.
std::vector<float>& AudioClip::Samples() const {
  if (!m_Data) m_Data = std::make_shared<std::vector<float>>(size_t(m_Samples) * size_t(m_Channels), 0.0f);
  return *m_Data;
}

std::future<std::shared_ptr<AudioClip>> AudioClip::LoadFromFileAhead(const std::filesystem::path& path, bool stream) {
  // The worker reads the file and decodes a WAV (SDL only, no mixer); anything else is
  // decoded by the thread that asks for the result.
  struct Ahead {
    std::shared_ptr<AudioClip> clip;
    std::optional<std::vector<uint8_t>> otherKind;
  };
  auto worker = std::async(std::launch::async, [path, stream] {
    Ahead ahead;
    auto bytes = assets::ReadBytes(path);
    if (bytes && !LooksLikeWav(*bytes)) {
      ahead.otherKind = std::move(*bytes);
    } else if (bytes) {
      ahead.clip = LoadFromBytes(path.stem().string(), *bytes, stream);
      if (!ahead.clip) log::Error("Audio clip file rejected: {}", path.string());
    }
    SDL_TLSCleanup();  // SDL's error text for this thread goes with it
    return ahead;
  });
  // Deferred, so this part runs inside the caller's get() or wait(); wait_for() reports deferred
  // and starts nothing. The worker's future moves in with it, so dropping the result unused waits
  // for the worker to finish.
  return std::async(std::launch::deferred, [path, stream, worker = std::move(worker)]() mutable {
    Ahead ahead = worker.get();
    if (!ahead.otherKind) return ahead.clip;
    auto clip = LoadFromBytes(path.stem().string(), *ahead.otherKind, stream);
    if (!clip) log::Error("Audio clip file rejected: {}", path.string());
    return clip;
  });
}

// Maps a frame offset to the index of that frame's first value. With 100 stereo frames, 250
// becomes frame 50 and index 100; -30 leaves remainder -30, becomes frame 70 and index 140.
size_t AudioClip::WrappedIndex(long long offsetSamples) const {
  long long frame = offsetSamples % m_Samples;
  if (frame < 0) frame += m_Samples;
  return size_t(frame) * size_t(m_Channels);
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
  if (out.empty()) return false;
  if (!m_Data) {  // silent and not made yet
    std::fill(out.begin(), out.end(), 0.0f);
    return true;
  }
  const std::vector<float>& data = *m_Data;
  size_t at = WrappedIndex(offsetSamples);
  for (float& value : out) {
    value = data[at];
    if (++at == data.size()) at = 0;
  }
  return true;
}

bool AudioClip::SetData(std::span<const float> values, int offsetSamples) {
  if (values.empty()) return false;
  // A sound still playing the old samples keeps them.
  if (m_Data.use_count() > 1) m_Data = std::make_shared<std::vector<float>>(*m_Data);
  // Taken after the copy above, otherwise it would refer to the samples still being played. It
  // also makes the buffer of a clip that was silent so far.
  std::vector<float>& data = Samples();
  size_t at = WrappedIndex(offsetSamples);
  for (float value : values) {
    data[at] = value;
    if (++at == data.size()) at = 0;
  }
  // The converted sound is stale now; the next mixerSound() call builds a new one, while voices
  // hold on to theirs.
  m_Sound.reset();
  return true;
}

std::shared_ptr<MixerSound> AudioClip::mixerSound() const {
  if (!AudioDevice::isOpen()) return nullptr;
  if (!m_Sound || m_Sound->generation() != AudioDevice::generation()) {
    Samples();  // a silent clip about to play is made now
    m_Sound = MixerSound::Convert(m_Data, m_Channels, m_Frequency, m_Name.c_str());
  }
  return m_Sound;
}

}  // namespace engine
