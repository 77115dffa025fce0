// A key with a list of authored objects, the element of editor-filled lookup lists
// (mini-game presets, slot-machine pictures). The object type is the caller's: engine
// objects held weakly by default, or templates, sprites, animations.
#pragma once

#include "engine/core/object.h"

#include <string>
#include <string_view>
#include <vector>

namespace chatgame {

template <class T = engine::Ref<engine::Object>>
struct KeyObjectPair {
  std::string key;
  std::vector<T> objects;
};

// The first entry whose key equals `key` exactly, or null.
template <class T>
const KeyObjectPair<T>* FindKeyObjectPair(const std::vector<KeyObjectPair<T>>& list, std::string_view key) {
  for (const auto& pair : list)
    if (pair.key == key) return &pair;
  return nullptr;
}

}  // namespace chatgame
