// A mixer asset: named groups a source can be routed through, each with its own volume.
// The group's volume applies to what the source sends to the speakers, not to what it
// reports for a level meter (GetOutputData), so a group at -80 dB lets the game measure a
// sound the player does not hear (a monitored microphone).
//
//   auto mixer = engine::AudioMixer::Load("Audio/AudioMixer");   // Resources/Audio/AudioMixer.json
//   auto groups = mixer->FindMatchingGroups("Master");
//   if (!groups.empty()) source->SetOutputGroup(groups[0]);
//
// The file: { "groups": [ { "name": "Master", "volumeDb": -80 }, { "name": "Voice",
// "parent": "Master", "volumeDb": 0 } ] }. A group's path is its parents' names and its
// own joined by "/" ("Master/Voice"); its gain is its own volume times its parents'.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::string path, float volumeDb, std::shared_ptr<AudioMixerGroup> parent);

  const std::string& name() const { return m_Name; }
  const std::string& path() const { return m_Path; }
  float volumeDb() const { return m_VolumeDb; }
  void SetVolumeDb(float db) { m_VolumeDb = db; }
  // Linear gain down the chain of parents; -80 dB and below is silence.
  float gain() const;

 private:
  std::string m_Name;
  std::string m_Path;
  float m_VolumeDb;
  std::shared_ptr<AudioMixerGroup> m_Parent;
};

class AudioMixer {
 public:
  // Null (logged, naming the file) when the resource is missing or malformed.
  static std::shared_ptr<AudioMixer> Load(std::string_view resourcePath);
  static std::shared_ptr<AudioMixer> FromJson(std::string name, std::string_view json, std::string_view source);

  const std::string& name() const { return m_Name; }
  // Groups whose path contains `subPath`, in file order ("" matches every group).
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

 private:
  std::string m_Name;
  std::vector<std::shared_ptr<AudioMixerGroup>> m_Groups;
};

}  // namespace engine
