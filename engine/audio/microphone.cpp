// Microphone: SDL capture with a queue (no callback), drained into the clip each frame.
#include "engine/audio/microphone.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

struct Recording {
  SDL_AudioDeviceID device = 0;
  std::string name;  // as asked for ("" = default)
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  int position = 0;
};
Recording g_Recording;

bool Matches(const std::string& asked) { return g_Recording.device != 0 && asked == g_Recording.name; }

void RegisterSystemOnce() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  Engine::Instance().AddSystem(FramePhase::Input, "microphone", [] { Microphone::Step(); });
}

}  // namespace

std::vector<std::string> Microphone::devices() {
  std::vector<std::string> names;
  if (!AudioDevice::InitSubsystem()) return names;
  int count = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < count; ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
  return names;
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& device, bool loop, int lengthSeconds, int frequency) {
  End(g_Recording.name);
  if (lengthSeconds <= 0 || frequency <= 0 || frequency > 192000 || lengthSeconds > 3600) {
    log::Error("Microphone: cannot record {} s at {} Hz", lengthSeconds, frequency);
    return nullptr;
  }
  if (!AudioDevice::InitSubsystem()) {
    log::Error("Microphone: no audio subsystem");
    return nullptr;
  }
  if (!device.empty()) {
    auto names = devices();
    if (std::find(names.begin(), names.end(), device) == names.end()) {
      log::Error("Microphone: no capture device \"{}\"", device);
      return nullptr;
    }
  }
  auto clip = AudioClip::Create("Microphone", lengthSeconds * frequency, 1, frequency);
  if (!clip) return nullptr;

  SDL_AudioSpec want{};
  want.freq = frequency;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // No callback: SDL queues what it captures and Step takes it on the main thread.
  // allowed_changes 0: SDL converts to exactly the rate and format asked for.
  SDL_AudioDeviceID id = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have, 0);
  if (id == 0) {
    log::Error("Microphone: cannot open \"{}\": {}", device.empty() ? "default device" : device, SDL_GetError());
    return nullptr;
  }
  RegisterSystemOnce();
  g_Recording = Recording{id, device, clip, loop, 0};
  SDL_PauseAudioDevice(id, 0);
  return clip;
}

void Microphone::End(const std::string& device) {
  if (Matches(device)) EndAll();
}

void Microphone::EndAll() {
  if (g_Recording.device != 0) SDL_CloseAudioDevice(g_Recording.device);
  g_Recording = Recording{};
}

bool Microphone::IsRecording(const std::string& device) { return Matches(device); }

int Microphone::GetPosition(const std::string& device) { return Matches(device) ? g_Recording.position : 0; }

void Microphone::Step() {
  if (g_Recording.device == 0) return;
  Recording& r = g_Recording;
  const int capacity = r.clip->samples();
  std::vector<float> buffer(4096);
  // Take what arrived since the last frame: without loop no more than fits, with loop at
  // most one pass of the clip (a device delivering faster than real time must not keep
  // the frame here).
  size_t budget = size_t(capacity - (r.loop ? 0 : r.position));
  while (budget > 0) {
    size_t room = std::min(buffer.size(), budget);
    if (room == 0) break;
    Uint32 got = SDL_DequeueAudio(r.device, buffer.data(), Uint32(room * sizeof(float)));
    size_t count = got / sizeof(float);
    if (count == 0) break;
    budget -= count;
    r.clip->SetData(std::span(buffer).first(count), r.position);
    r.position = int((size_t(r.position) + count) % size_t(capacity));
    if (!r.loop && r.position == 0) {  // full: the recording ends by itself
      r.position = capacity;
      break;
    }
  }
  if (!r.loop && r.position >= capacity) End(r.name);
}

}  // namespace engine
