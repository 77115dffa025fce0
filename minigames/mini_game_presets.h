// Picking a game's preset by the level's mini-game level number: the entry whose key, read
// as a decimal integer, equals it (the needle game compares the key's text instead, with
// FindKeyObjectPair and std::to_string). Keys that are not numbers never match.
#pragma once

#include "base/key_object_pair.h"
#include "data/content_json.h"

#include <vector>

namespace chatgame {

template <class T>
const KeyObjectPair<T>* FindPreset(const std::vector<KeyObjectPair<T>>& presets, int levelNumber) {
  for (const auto& preset : presets)
    if (ParseDecimalInt(preset.key) == levelNumber) return &preset;
  return nullptr;
}

}  // namespace chatgame
