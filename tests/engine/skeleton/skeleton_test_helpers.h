// Shared pieces of the skeleton tests: a tiny two-bone skeleton file, plain sprites to
// hang on it, and a log capture.
#pragma once

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace skeleton_test {

// "red" and "blue", 4 × 2 pixels each, pivot in the middle.
inline std::vector<std::shared_ptr<engine::Sprite>> Sprites() {
  std::vector<std::shared_ptr<engine::Sprite>> out;
  for (const char* name : {"red", "blue"}) {
    std::vector<uint8_t> px(4 * 2 * 4, 255);
    auto tex = engine::Texture::FromPixels(4, 2, px, name);
    out.push_back(engine::Sprite::Create(tex, {}, {0.5f, 0.5f}, 100, {}, name));
  }
  return out;
}

// root at the origin; arm 10 units to its right. Slot "hand" on the arm shows "red";
// slot "body" on the root shows "blue". Animations are added by the tests.
inline nlohmann::ordered_json TwoBones() {
  return nlohmann::ordered_json::parse(R"({
    "skeleton": { "name": "two" },
    "bones": [ { "name": "root" }, { "name": "arm", "parent": "root", "x": 10 } ],
    "slots": [ { "name": "body", "bone": "root", "attachment": "blue" },
               { "name": "hand", "bone": "arm", "attachment": "red" } ],
    "attachments": { "body": { "blue": {} }, "hand": { "red": {}, "blue": {} } },
    "animations": {} })");
}

inline std::shared_ptr<const engine::SkeletonData> Load(const nlohmann::ordered_json& doc,
                                                       const std::string& where = "test/two.json") {
  return engine::SkeletonJson::Parse(doc.dump(), where, Sprites());
}

class LogCapture {
 public:
  LogCapture() {
    engine::log::SetConsoleEnabled(false);
    m_Id = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~LogCapture() { engine::log::RemoveListener(m_Id); }
  // Whether one error line holds every part.
  bool Has(const std::vector<std::string>& parts) const {
    for (const std::string& e : errors) {
      bool all = true;
      for (const std::string& p : parts) all = all && e.find(p) != std::string::npos;
      if (all) return true;
    }
    return false;
  }
  std::string All() const {
    std::string s;
    for (const std::string& e : errors) s += e + "\n";
    return s;
  }
  std::vector<std::string> errors;

 private:
  int m_Id = 0;
};

}  // namespace skeleton_test
