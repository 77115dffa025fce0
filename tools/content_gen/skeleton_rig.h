// A skeleton being put together by a rig: bones, slots, attachments, animations and the
// part pictures for its sprite sheet, written out in the game engine's skeleton file
// format (engine/skeleton/skeleton_json.h describes it). Skeleton space is y up with the
// origin on the ground; one unit is one pixel of the part pictures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/content_gen/atlas_writer.h"
#include "tools/content_gen/canvas.h"

namespace content_gen {

// How a key eases into the next one (cubic beziers as in CSS, plus steps).
enum class Ease { Linear, Stepped, InOut, In, Out, OutBack };

struct RigKey {
  float time = 0;
  float a = 0, b = 0;  // angle; or x, y; or alpha
  Ease ease = Ease::InOut;
};

class RigAnimation {
 public:
  RigAnimation& Rotate(const std::string& bone, std::vector<RigKey> keys);
  RigAnimation& Translate(const std::string& bone, std::vector<RigKey> keys);
  RigAnimation& Scale(const std::string& bone, std::vector<RigKey> keys);
  // A white tint whose alpha is the key's `a`.
  RigAnimation& Alpha(const std::string& slot, std::vector<RigKey> keys);
  // Attachment changes: time → attachment name ("" = none).
  RigAnimation& Show(const std::string& slot, std::vector<std::pair<float, std::string>> keys);
  RigAnimation& Duration(float seconds);

  nlohmann::ordered_json json = nlohmann::ordered_json::object();
};

class SkeletonRig {
 public:
  explicit SkeletonRig(std::string name) : m_Name(std::move(name)) {}

  void Bone(const std::string& name, const std::string& parent, float x, float y, float rotation = 0);
  void Slot(const std::string& name, const std::string& bone, const std::string& attachment = "");
  // A part picture; `pivot` in the picture's pixels (x right, y down).
  void Sprite(const std::string& name, Canvas image, Vec pivot);
  // An attachment of `slot` showing `sprite` with its pivot at (x, y) of the slot's bone.
  void Attachment(const std::string& slot, const std::string& name, const std::string& sprite, float x = 0, float y = 0,
                  float rotation = 0, float scaleX = 1, float scaleY = 1);
  RigAnimation& Animation(const std::string& name);
  void Mix(float defaultSeconds, std::vector<std::tuple<std::string, std::string, float>> pairs = {});

  const std::string& name() const { return m_Name; }
  // The skeleton file; its sheet is the resource "Atlas/" + sheetName.
  nlohmann::ordered_json ToJson(const std::string& sheetName) const;
  std::vector<AtlasSprite> TakeSprites() { return std::move(m_Sprites); }

 private:
  std::string m_Name;
  nlohmann::ordered_json m_Bones = nlohmann::ordered_json::array();
  nlohmann::ordered_json m_Slots = nlohmann::ordered_json::array();
  nlohmann::ordered_json m_Attachments = nlohmann::ordered_json::object();
  nlohmann::ordered_json m_Mix = nlohmann::ordered_json::object();
  std::vector<std::pair<std::string, RigAnimation>> m_Animations;
  std::vector<AtlasSprite> m_Sprites;
};

// Writes Resources/Atlas/<sheet>.png/.json and Resources/Skeletons/<rig>.json under
// `assetsDir`. Returns an error text or "".
std::string WriteSkeleton(SkeletonRig rig, const std::string& sheetName, const std::filesystem::path& assetsDir);

}  // namespace content_gen
