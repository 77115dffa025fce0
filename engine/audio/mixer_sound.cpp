// Float samples of any rate and channel count → one mixer chunk in the output format.
#include "engine/audio/mixer_sound.h"

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace engine {

// The returned sound keeps alive whatever memory its chunk plays from: a share of the caller's
// vector when the format already matches, otherwise its own converted buffer. An early null return
// also destroys the half-built sound.
std::shared_ptr<MixerSound> MixerSound::Convert(std::shared_ptr<const std::vector<float>> samples, int channels,
                                                int frequency, const char* what) {
  if (!AudioDevice::isOpen() || !samples || samples->empty()) return nullptr;
  std::span<const float> interleaved = *samples;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, Uint8(channels), frequency, AUDIO_F32SYS, AudioDevice::kChannels,
                        AudioDevice::kFrequency) < 0) {
    log::Error("Audio clip \"{}\": cannot convert {} channels at {} Hz for the mixer: {}", what, channels, frequency,
               SDL_GetError());
    return nullptr;
  }
  std::shared_ptr<MixerSound> sound(new MixerSound());
  size_t bytes = interleaved.size() * sizeof(float);
  if (!cvt.needed) {
    // Already the output format: no second copy of a long track.
    sound->m_Shared = std::move(samples);
    // Read through m_Shared because samples has just been moved from; the cast is there because
    // the mixer's loader takes a non-const pointer.
    auto* raw = reinterpret_cast<Uint8*>(const_cast<float*>(sound->m_Shared->data()));
    sound->m_Chunk = Mix_QuickLoad_RAW(raw, Uint32(bytes));
    if (!sound->m_Chunk) {
      log::Error("Audio clip \"{}\": the mixer refused it: {}", what, Mix_GetError());
      return nullptr;
    }
    sound->m_Generation = AudioDevice::generation();
    return sound;
  }
  // SDL converts in place, so the buffer must hold the largest intermediate result: 1000 floats
  // are 4000 bytes, and a len_mult of 2 reserves 8016.
  sound->m_Buffer.resize(bytes * size_t(cvt.len_mult) + 16);
  std::memcpy(sound->m_Buffer.data(), interleaved.data(), bytes);
  cvt.buf = sound->m_Buffer.data();
  cvt.len = int(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    log::Error("Audio clip \"{}\": conversion for the mixer failed: {}", what, SDL_GetError());
    return nullptr;
  }
  Uint32 length = Uint32(cvt.needed ? cvt.len_cvt : cvt.len);
  // Shrinks to the converted length before the chunk takes the pointer; a later resize that
  // reallocated would leave the chunk pointing at freed memory.
  sound->m_Buffer.resize(length);
  if (length == 0) return nullptr;
  sound->m_Chunk = Mix_QuickLoad_RAW(sound->m_Buffer.data(), length);
  if (!sound->m_Chunk) {
    log::Error("Audio clip \"{}\": the mixer refused it: {}", what, Mix_GetError());
    return nullptr;
  }
  sound->m_Generation = AudioDevice::generation();
  return sound;
}

// Runs before the members are destroyed, so channels stop before their samples go. Quick-loaded
// chunks don't own their samples, so only the struct is freed here.
MixerSound::~MixerSound() {
  if (m_Chunk) Mix_FreeChunk(m_Chunk);
}

}  // namespace engine
