// AudioMixer: groups read from JSON, matched by path.
#include "engine/audio/audio_mixer.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, std::string path, float volumeDb,
                                 std::shared_ptr<AudioMixerGroup> parent)
    : m_Name(std::move(name)), m_Path(std::move(path)), m_VolumeDb(volumeDb), m_Parent(std::move(parent)) {}

// Multiplies linear gains up the parent chain: -20 dB under a parent at -20 dB gives 0.1 * 0.1 =
// 0.01, and a silent parent silences everything below it. Worked out on each call, so a changed
// parent volume counts from the next one.
float AudioMixerGroup::gain() const {
  float own = m_VolumeDb <= -80.0f ? 0.0f : std::pow(10.0f, m_VolumeDb / 20.0f);
  return m_Parent ? own * m_Parent->gain() : own;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(std::string_view resourcePath) {
  auto file = assets::FindResource(resourcePath, {".json"});
  if (!file) {
    log::Error("Audio mixer \"{}\" not found in the resources", resourcePath);
    return nullptr;
  }
  auto text = assets::ReadText(*file);
  if (!text) return nullptr;  // ReadText said why
  // The path of the file found is passed along only to name it in log lines.
  return FromJson(file->stem().string(), *text, file->string());
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string name, std::string_view json, std::string_view source) {
  // No callback and no exceptions: bad JSON comes back as a discarded value, tested first below.
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("groups") || !doc["groups"].is_array()) {
    log::Error("Audio mixer {}: not an object with a \"groups\" list", source);
    return nullptr;
  }
  auto mixer = std::shared_ptr<AudioMixer>(new AudioMixer());
  mixer->m_Name = std::move(name);
  int index = 0;
  for (const auto& entry : doc["groups"]) {
    // Counts skipped entries too, so the logged number matches the position in the file.
    int at = index++;
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
      log::Error("Audio mixer {}: groups[{}] has no name; skipped", source, at);
      continue;
    }
    std::string groupName = entry["name"].get<std::string>();
    float db = 0;
    if (entry.contains("volumeDb")) {
      if (entry["volumeDb"].is_number()) db = entry["volumeDb"].get<float>();
      else log::Error("Audio mixer {}: groups[{}] \"{}\": volumeDb is not a number; 0 dB used", source, at, groupName);
    }
    std::shared_ptr<AudioMixerGroup> parent;
    if (entry.contains("parent")) {
      // A parent that is not a string becomes an empty name; no group has one, so it ends in the
      // error below.
      std::string parentName = entry["parent"].is_string() ? entry["parent"].get<std::string>() : "";
      // Only groups already read are searched, so the chain gain() follows cannot loop. With
      // repeated names the last one wins.
      for (auto& g : mixer->m_Groups)
        if (g->name() == parentName) parent = g;
      if (!parent)
        log::Error("Audio mixer {}: groups[{}] \"{}\": parent \"{}\" is not an earlier group; placed at the top",
                   source, at, groupName, parentName);
    }
    std::string path = parent ? parent->path() + "/" + groupName : groupName;
    mixer->m_Groups.push_back(std::make_shared<AudioMixerGroup>(groupName, path, db, parent));
  }
  return mixer;
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
  std::vector<std::shared_ptr<AudioMixerGroup>> found;
  // A plain substring test: "Master" finds "Master/Voice" as well as "Master", and "ast" finds
  // both.
  for (const auto& g : m_Groups)
    if (g->path().find(subPath) != std::string::npos) found.push_back(g);
  return found;
}

}  // namespace engine
