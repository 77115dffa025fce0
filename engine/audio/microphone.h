// Recording from an SDL capture device into a clip. The device's samples are moved into
// the clip once per frame on the main thread (the engine's input phase); there is one
// recording at a time.
//
//   auto clip = engine::Microphone::Start("", false, 60, 22050);  // default device
//   ...each frame: engine::Microphone::GetPosition("") samples have arrived
//   engine::Microphone::End("");     // the clip keeps what was recorded
//
// Device names are those of devices(); an empty name means the default device. On the
// silent driver the default device delivers silence (or nothing), never an error.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class Microphone {
 public:
  static std::vector<std::string> devices();

  // Starts recording into a new mono clip "Microphone" of lengthSeconds × frequency
  // samples. Without loop the recording ends by itself when the clip is full; with loop
  // it wraps and overwrites from the start. A recording already running is ended first.
  // Null (logged) for an unknown device, bad arguments or a device that will not open.
  static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds, int frequency);
  static void End(const std::string& device);
  // Ends whatever records (the audio device does this when it closes).
  static void EndAll();
  static bool IsRecording(const std::string& device);
  // The next sample the recording writes (0..samples-1); 0 when nothing records.
  static int GetPosition(const std::string& device);

  // Moves captured samples into the clip (the engine calls this once per frame).
  static void Step();
};

}  // namespace engine
