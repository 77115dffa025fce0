// A text file of the content, kept with the resource path it came from.
#pragma once

#include <string>

namespace chatgame {

struct TextAsset {
  std::string name;  // resource path, e.g. "Data/main_data"
  std::string text;
  bool loaded = false;  // false: the file was missing (already reported)
};

}  // namespace chatgame
