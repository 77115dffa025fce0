// The sound output: SDL's audio subsystem with SDL_mixer on top, opened on first use.
// When no real device can be opened (no ALSA or PulseAudio, a container) the audio
// subsystem is restarted on SDL's silent "dummy" driver and the game goes on silently;
// that is logged once. Sources and clips behave the same either way.
//
//   engine::AudioDevice::Open();             // optional: the first Play opens it too
//   if (engine::AudioDevice::isSilent()) ... // e.g. hide a volume meter
//   engine::AudioDevice::Close();            // at shutdown (or between tests)
#pragma once

#include <string>

namespace engine {

class AudioDevice {
 public:
  // The mixer's output format; fixed, so that every machine converts clips the same way.
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  // Opens the mixer (idempotent). False only when even the silent driver failed; then
  // sounds are still tracked on the frame clock but nothing reaches a mixer.
  static bool Open();
  // Stops every channel and closes the mixer and the audio subsystem.
  static void Close();

  static bool isOpen();
  // True on the dummy driver (asked for or fallen back to) and when no mixer runs.
  static bool isSilent();
  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy"...), empty when closed.
  static std::string driverName();

  // Starts SDL's audio subsystem, with the same fallback, without opening the mixer
  // (the microphone needs only this). True when the subsystem runs.
  static bool InitSubsystem();

  // Mixer channels, handed out one per playing sound. -1 when none can be had. A channel
  // belongs to the mixer generation it was taken from: releasing it after the mixer was
  // reopened does nothing.
  static int AcquireChannel();
  static void ReleaseChannel(int channel, int generation);

  // Changes every time the mixer is (re)opened: converted sounds of an older mixer are
  // rebuilt.
  static int generation();
};

}  // namespace engine
