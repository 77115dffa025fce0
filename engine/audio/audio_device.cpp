// Opening SDL audio and SDL_mixer, with the fall-back to the silent driver.
#include "engine/audio/audio_device.h"

#include "engine/audio/microphone.h"
#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// The pool starts at 32 and AcquireChannel doubles it on demand: 64, 128, then 256 at most.
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

// The flags record which steps have been done, so Close undoes just those. freeChannels is a stack
// of the ids below channelCount that nobody holds.
struct DeviceState {
  bool subsystem = false;
  bool mixer = false;
  bool mixInit = false;
  int generation = 0;
  int channelCount = 0;
  std::vector<int> freeChannels;
};
DeviceState g_State;

bool StartSubsystem(std::string* reason) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
  *reason = SDL_GetError();
  return false;
}

// The last 0 forbids SDL to change the requested format; AudioClip copies decoded chunks as float
// stereo and depends on that.
bool OpenMixer(std::string* reason) {
  if (Mix_OpenAudioDevice(AudioDevice::kFrequency, AUDIO_F32SYS, AudioDevice::kChannels, 1024, nullptr, 0) == 0)
    return true;
  *reason = Mix_GetError();
  return false;
}

// SDL picks a driver and does not try the next when opening fails: restart the
// subsystem on the dummy driver, whatever SDL_AUDIODRIVER asked for.
bool FallBackToSilence(const std::string& reason) {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_State.subsystem = false;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::string again;
  if (!StartSubsystem(&again)) {
    log::Error("Audio: no sound device ({}), and the silent driver failed too ({}); sounds are not played",
               reason, again);
    return false;
  }
  g_State.subsystem = true;
  log::Warning("Audio: no sound device ({}); the game runs silent", reason);
  return true;
}

}  // namespace

bool AudioDevice::InitSubsystem() {
  if (g_State.subsystem) return true;
  std::string reason;
  if (StartSubsystem(&reason)) {
    g_State.subsystem = true;
    return true;
  }
  return FallBackToSilence(reason);
}

// Starts what is not yet running: subsystem, decoders, mixer. Either the subsystem or the mixer
// may fail on the real device and send it to the dummy driver. After a failure the mixer flag
// stays false, so a later call tries again.
bool AudioDevice::Open() {
  if (g_State.mixer) return true;
  bool fellBack = false;
  if (!g_State.subsystem) {
    std::string reason;
    if (StartSubsystem(&reason)) g_State.subsystem = true;
    else if (FallBackToSilence(reason)) fellBack = true;
    else return false;
  }
  if (!g_State.mixInit) {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // WAV needs nothing; missing decoders show on load
    g_State.mixInit = true;
  }
  std::string reason;
  if (!OpenMixer(&reason)) {
    // The driver name catches a dummy chosen earlier, by InitSubsystem or by configuration;
    // falling back to it again would gain nothing.
    if (fellBack || driverName() == "dummy") {
      log::Error("Audio: the mixer could not open even on the silent driver ({}); sounds are not played", reason);
      return false;
    }
    if (!FallBackToSilence(reason)) return false;
    if (!OpenMixer(&reason)) {
      log::Error("Audio: the mixer could not open on the silent driver ({}); sounds are not played", reason);
      return false;
    }
  }
  g_State.mixer = true;
  ++g_State.generation;
  g_State.channelCount = Mix_AllocateChannels(kInitialChannels);
  g_State.freeChannels.clear();
  // Pushed from high to low, so pop_back hands out channel 0 first.
  for (int i = g_State.channelCount - 1; i >= 0; --i) g_State.freeChannels.push_back(i);
  return true;
}

// Tears down in reverse: recordings end and channels halt while the subsystem still runs, then
// mixer, decoders and subsystem close.
void AudioDevice::Close() {
  Microphone::EndAll();
  if (g_State.mixer) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  if (g_State.mixInit) Mix_Quit();
  if (g_State.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // A later Open tries the configured driver again.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  // Kept across the reset: were it to restart at 0, the next Open would reach a number already
  // used, and ReleaseChannel would accept channels from the earlier mixer.
  int generation = g_State.generation;
  g_State = DeviceState{};
  g_State.generation = generation;
}

bool AudioDevice::isOpen() { return g_State.mixer; }

bool AudioDevice::isSilent() {
  if (!g_State.mixer) return true;
  return driverName() == "dummy";
}

std::string AudioDevice::driverName() {
  if (!g_State.subsystem) return {};
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

int AudioDevice::AcquireChannel() {
  if (!g_State.mixer) return -1;
  if (g_State.freeChannels.empty()) {
    if (g_State.channelCount >= kMaxChannels) return -1;
    // From 32 channels this grows to 64 and stacks 63 down to 32, so 32 goes out next.
    int grown = Mix_AllocateChannels(std::min(kMaxChannels, g_State.channelCount * 2));
    for (int i = grown - 1; i >= g_State.channelCount; --i) g_State.freeChannels.push_back(i);
    g_State.channelCount = grown;
    if (g_State.freeChannels.empty()) return -1;
  }
  int channel = g_State.freeChannels.back();
  g_State.freeChannels.pop_back();
  return channel;
}

// Each acquired channel must be returned once: a second return in the same generation would stack
// its id twice and hand it to two sounds.
void AudioDevice::ReleaseChannel(int channel, int generation) {
  if (!g_State.mixer || generation != g_State.generation || channel < 0 || channel >= g_State.channelCount) return;
  Mix_HaltChannel(channel);
  g_State.freeChannels.push_back(channel);
}

int AudioDevice::generation() { return g_State.generation; }

}  // namespace engine
