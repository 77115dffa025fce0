// A clip's samples converted once to the mixer's output format, ready to play on a
// mixer channel. Kept alive by whoever plays it, so a clip may change or die mid-play.
// Samples already in the output format are played where they are, held here too.
#pragma once

#include <memory>
#include <span>
#include <vector>

struct Mix_Chunk;

namespace engine {

class MixerSound {
 public:
  // Null (with the reason logged under `what`) when no mixer is open or SDL cannot
  // convert the format.
  static std::shared_ptr<MixerSound> Convert(std::shared_ptr<const std::vector<float>> interleaved, int channels,
                                             int frequency, const char* what);
  ~MixerSound();  // the mixer stops every channel still playing it
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  Mix_Chunk* chunk() const { return m_Chunk; }
  int generation() const { return m_Generation; }

 private:
  MixerSound() = default;
  std::vector<unsigned char> m_Buffer;
  std::shared_ptr<const std::vector<float>> m_Shared;  // played as it is
  Mix_Chunk* m_Chunk = nullptr;  // owned; the buffer is ours, the struct the mixer's
  int m_Generation = 0;
};

}  // namespace engine
