// Skeleton files: JSON in the resources ("Skeletons/<name>.json").
//
//   { "skeleton": { "name": "hero", "sheets": ["Atlas/hero_atlas"] },
//     "bones": [ { "name": "root" },
//                { "name": "head", "parent": "root", "x": 0, "y": 120, "rotation": 0, "scaleX": 1, "scaleY": 1 } ],
//     "slots": [ { "name": "head", "bone": "head", "attachment": "head", "color": "#FFFFFF" } ],
//     "attachments": { "head": { "head": { "sprite": "hero_head", "x": 0, "y": 0, "rotation": 0,
//                                          "scaleX": 1, "scaleY": 1, "width": 96, "height": 96, "color": "#FFFFFFFF" } } },
//     "events": { "step": { "int": 0, "float": 0, "string": "" } },
//     "mix": { "default": 0.1, "pairs": [ { "from": "idle", "to": "jump", "duration": 0.2 } ] },
//     "animations": {
//       "idle": { "duration": 2,
//                 "bones": { "head": { "rotate":    [ { "time": 0, "angle": 0, "curve": [0.4, 0, 0.6, 1] }, { "time": 1, "angle": 6 } ],
//                                      "translate": [ { "time": 0, "x": 0, "y": 0, "curve": "stepped" } ],
//                                      "scale":     [ { "time": 0, "x": 1, "y": 1 } ] } },
//                 "slots": { "head": { "color":      [ { "time": 0, "color": "#FFFFFF" } ],
//                                      "attachment": [ { "time": 0, "name": "head" }, { "time": 1.5, "name": null } ] } },
//                 "events": [ { "time": 0.5, "name": "step", "int": 1 } ] } } }
//
// Space: y up, rotation in degrees counter-clockwise, one unit = one sprite pixel. Bones
// may be listed in any order; a bone without "parent" hangs from the skeleton origin.
// Slots draw in list order, the first behind. An attachment's sprite ("sprite", else
// the attachment's own name) is looked up in the sheets the file names; its pivot lands
// on (x, y) of the bone, and it is the sprite's pixel size unless "width"/"height" say
// otherwise. Only "name" fields are required; numbers default to the setup values above.
// Keys: "curve" eases from that key to the next: "linear" (default), "stepped" or a
// cubic bezier [cx1, cy1, cx2, cy2] as in CSS. Bone keys are relative to the setup pose
// (angles and offsets add, scales multiply); colours ("#RRGGBB" or "#RRGGBBAA") and
// attachments (null = none) replace it. An animation lasts until its last key, or its
// "duration" when that is longer. Animation names keep file order.
//
// Bad input never throws: every problem is one error line naming the file and the item,
// and the rest still loads. Not JSON → an empty skeleton (draws nothing); a bone whose
// parent is missing or whose parents form a cycle → it hangs from the origin; a slot on a
// missing bone → the first bone; a timeline on a missing bone or slot, an unknown timeline
// or event → dropped; a sprite missing from the sheets → that attachment draws nothing;
// an unknown attachment name → nothing shown at that key.
#pragma once

#include "engine/render/sprite.h"
#include "engine/skeleton/skeleton_data.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonJson {
 public:
  // A skeleton in the resources by path without extension; loaded once and shared while
  // anyone holds it. Never null (empty when the file is missing or bad).
  static std::shared_ptr<const SkeletonData> LoadResource(std::string_view path);
  static std::shared_ptr<const SkeletonData> Load(const std::filesystem::path& file);
  // From text; `where` names it in error lines. `sprites` are searched before the sheets
  // the file names (tests hand their own pictures in this way).
  static std::shared_ptr<const SkeletonData> Parse(std::string_view text, std::string_view where,
                                                   const std::vector<std::shared_ptr<Sprite>>& sprites = {});
};

}  // namespace engine
