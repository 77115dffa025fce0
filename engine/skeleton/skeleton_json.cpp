// Skeleton files: the document, bones (parents resolved and ordered, cycles broken),
// slots, attachments and their sprites, events, mix times; animations are read by
// animation_json.cpp. Sections: reading · bones · slots and attachments · loading.
#include "engine/skeleton/skeleton_json.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/sprite_sheet.h"
#include "engine/skeleton/animation_json.h"
#include "engine/skeleton/skeleton_json_values.h"

#include <map>

namespace engine {

namespace {

using skeleton_json::Json;
using skeleton_json::Number;
using skeleton_json::Text;

// Fills one SkeletonData from a parsed document. A bad entry is logged and then dropped or given a
// fallback, so one mistake does not stop the rest from loading. It keeps references to the data
// and the sprite list, so both must outlive it.
class SkeletonReader {
 public:
  SkeletonReader(SkeletonData& data, const std::vector<std::shared_ptr<Sprite>>& sprites) : m_Data(data), m_Sprites(sprites) {}

  // The order matters, since later sections look up names from earlier ones: slots need bones,
  // attachments need slots and the header's sheets, setup attachments need the filled attachment
  // lists, and mix pairs are checked against the animations.
  void Read(const Json& doc) {
    ReadHeader(doc);
    ReadBones(doc);
    ReadSlots(doc);
    ReadAttachments(doc);
    ReadSetupAttachments();
    ReadEvents(doc);
    ReadAnimations(doc);
    ReadMix(doc);
  }

 private:
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) {
    log::Error("Skeleton {}: {}", m_Data.source, fmt::format(format, std::forward<Args>(args)...));
  }

  // ---- reading ----

  void ReadHeader(const Json& doc) {
    auto it = doc.find("skeleton");
    if (it == doc.end()) return;
    if (!it->is_object()) {
      Error("\"skeleton\" is not an object");
      return;
    }
    m_Data.name = Text(*it, "name");
    if (auto sheets = it->find("sheets"); sheets != it->end()) {
      if (!sheets->is_array()) {
        Error("\"sheets\" is not a list of sprite sheet paths");
      } else {
        for (const Json& s : *sheets) {
          if (!s.is_string()) {
            Error("sheet {} is not a path", s.dump());
            continue;
          }
          // The names are gathered only for the missing-sprite message, and a path is listed even
          // if its sheet yields no sprites.
          m_SheetNames += (m_SheetNames.empty() ? "" : ", ") + s.get<std::string>();
          auto loaded = SpriteSheet::LoadResource(s.get<std::string>());  // logs its own problems
          m_Sheets.insert(m_Sheets.end(), loaded.begin(), loaded.end());
        }
      }
    }
  }

  // ---- bones ----

  void ReadBones(const Json& doc) {
    auto it = doc.find("bones");
    if (it == doc.end()) return;
    if (!it->is_array()) {
      Error("\"bones\" is not a list; the skeleton has no bones");
      return;
    }
    // A bone may name a parent that appears later in the file, so the parent's name is kept aside
    // until the whole list has been read.
    struct Listed {
      BoneData bone;
      std::string parentName;
    };
    std::vector<Listed> listed;
    std::map<std::string, size_t> byName;
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& b = (*it)[i];
      std::string name = b.is_object() ? Text(b, "name") : std::string();
      if (name.empty()) {
        Error("bones[{}] has no name; dropped", i);
        continue;
      }
      if (byName.count(name)) {
        Error("bone \"{}\" is listed twice; the first is kept", name);
        continue;
      }
      std::string item = "bone \"" + name + "\"";
      Listed l;
      l.bone.name = name;
      l.bone.setup = {Number(b, "x", 0, m_Data.source, item), Number(b, "y", 0, m_Data.source, item),
                      Number(b, "rotation", 0, m_Data.source, item), Number(b, "scaleX", 1, m_Data.source, item),
                      Number(b, "scaleY", 1, m_Data.source, item)};
      l.parentName = Text(b, "parent");
      // Taken before the push, so the stored number is the index this bone is about to get.
      // Dropped entries use up no index, which is why this can differ from i.
      byName[name] = listed.size();
      listed.push_back(std::move(l));
    }
    // Parents by index in the list; missing ones hang from the origin.
    std::vector<int> parent(listed.size(), -1);
    for (size_t i = 0; i < listed.size(); ++i) {
      if (listed[i].parentName.empty()) continue;
      auto p = byName.find(listed[i].parentName);
      if (p == byName.end()) {
        Error("bone \"{}\": parent \"{}\" does not exist; it hangs from the skeleton origin", listed[i].bone.name,
              listed[i].parentName);
        continue;
      }
      parent[i] = int(p->second);
    }
    // A chain of parents that comes back to where it started is cut at its first bone.
    for (size_t i = 0; i < listed.size(); ++i) {
      std::string chain = listed[i].bone.name;
      size_t steps = 0;
      // The step limit ends a walk that falls into a loop not containing bone i. With A under B, B
      // under C and C under B, the walk from A circles B and C until the limit and leaves A alone;
      // the walk from B returns to B and cuts it there, leaving C and A as its children.
      for (int p = parent[i]; p >= 0 && steps <= listed.size(); p = parent[size_t(p)], ++steps) {
        chain += " -> " + listed[size_t(p)].bone.name;
        if (size_t(p) == i) {
          Error("bone \"{}\": its parents form a cycle ({}); it hangs from the skeleton origin", listed[i].bone.name, chain);
          parent[i] = -1;
          break;
        }
      }
    }
    // Parents before children, otherwise in file order.
    std::vector<int> newIndex(listed.size(), -1);
    // Each pass places the bones whose parent already has a final index. For hand (under arm),
    // arm, leg, the first pass gives arm 0 and leg 1, and the second gives hand 2 with parent 0.
    // UpdateWorldTransform relies on this order.
    while (m_Data.bones.size() < listed.size()) {
      size_t before = m_Data.bones.size();
      for (size_t i = 0; i < listed.size(); ++i) {
        if (newIndex[i] >= 0 || (parent[i] >= 0 && newIndex[size_t(parent[i])] < 0)) continue;
        newIndex[i] = int(m_Data.bones.size());
        BoneData bone = listed[i].bone;
        // Parent numbers so far refer to the file's list, so they are translated to the final
        // order here.
        bone.parent = parent[i] >= 0 ? newIndex[size_t(parent[i])] : -1;
        m_Data.bones.push_back(std::move(bone));
      }
      // A pass that places nothing would otherwise repeat for ever.
      if (m_Data.bones.size() == before) break;  // cannot happen once cycles are cut
    }
  }

  // ---- slots and attachments ----

  void ReadSlots(const Json& doc) {
    auto it = doc.find("slots");
    if (it == doc.end()) return;
    if (!it->is_array()) {
      Error("\"slots\" is not a list; nothing is drawn");
      return;
    }
    for (size_t i = 0; i < it->size(); ++i) {
      const Json& s = (*it)[i];
      std::string name = s.is_object() ? Text(s, "name") : std::string();
      if (name.empty()) {
        Error("slots[{}] has no name; dropped", i);
        continue;
      }
      if (m_Data.FindSlot(name) >= 0) {
        Error("slot \"{}\" is listed twice; the first is kept", name);
        continue;
      }
      SlotData slot;
      slot.name = name;
      std::string boneName = Text(s, "bone");
      slot.bone = m_Data.FindBone(boneName);
      if (slot.bone < 0) {
        // With no bones there is no index to fall back on, and Bounds and drawing index the bone
        // transforms by slot.bone without a check. Otherwise bone 0 is used, which is a root
        // because parents come first.
        if (m_Data.bones.empty()) {
          Error("slot \"{}\": bone \"{}\" does not exist and the skeleton has no bones; dropped", name, boneName);
          continue;
        }
        Error("slot \"{}\": bone \"{}\" does not exist; it hangs on bone \"{}\"", name, boneName, m_Data.bones[0].name);
        slot.bone = 0;
      }
      slot.color = skeleton_json::ColorField(s, "color", Color::White(), m_Data.source, "slot \"" + name + "\"");
      // Pushed together with the slot and after the last continue, so entry i here stays the setup
      // name of slot i.
      m_SetupAttachment.push_back(Text(s, "attachment"));
      m_Data.slots.push_back(std::move(slot));
    }
  }

  // Sprites handed in by the caller win over those from the file's own sheets. The engine:: prefix
  // is needed because this method hides the free function of the same name.
  std::shared_ptr<Sprite> FindSprite(const std::string& name) const {
    if (auto s = engine::FindSprite(m_Sprites, name)) return s;
    return engine::FindSprite(m_Sheets, name);
  }

  void ReadAttachments(const Json& doc) {
    auto it = doc.find("attachments");
    if (it == doc.end()) return;
    if (!it->is_object()) {
      Error("\"attachments\" is not an object of slots; nothing is drawn");
      return;
    }
    for (auto& [slotName, list] : it->items()) {
      int slotIndex = m_Data.FindSlot(slotName);
      if (slotIndex < 0) {
        Error("attachments for slot \"{}\", which does not exist; dropped", slotName);
        continue;
      }
      if (!list.is_object()) {
        Error("attachments of slot \"{}\" are not an object; dropped", slotName);
        continue;
      }
      SlotData& slot = m_Data.slots[size_t(slotIndex)];
      for (auto& [name, a] : list.items()) {
        std::string item = "slot \"" + slotName + "\" attachment \"" + name + "\"";
        if (!a.is_object()) {
          Error("{} is not an object; dropped", item);
          continue;
        }
        SkeletonAttachment att;
        att.name = name;
        // Without a "sprite" field the attachment's own name is also the sprite's name.
        att.spriteName = a.contains("sprite") ? Text(a, "sprite") : name;
        att.sprite = FindSprite(att.spriteName);
        // The attachment is kept without its sprite, so its name still resolves and the indices of
        // the others do not depend on which sheets loaded. Skeleton::attachment then reports it as
        // null.
        if (!att.sprite)
          Error("{}: sprite \"{}\" is not in the sheets ({}); it draws nothing", item, att.spriteName,
                m_SheetNames.empty() ? "none named" : m_SheetNames);
        const std::string& f = m_Data.source;
        att.x = Number(a, "x", 0, f, item);
        att.y = Number(a, "y", 0, f, item);
        att.rotation = Number(a, "rotation", 0, f, item);
        att.scaleX = Number(a, "scaleX", 1, f, item);
        att.scaleY = Number(a, "scaleY", 1, f, item);
        // Size defaults come from the sprite, so it must be looked up first; without one, width
        // and height default to 0.
        Vec2 size = att.sprite ? att.sprite->rect().size() : Vec2(0, 0);
        att.width = Number(a, "width", size.x, f, item);
        att.height = Number(a, "height", size.y, f, item);
        att.color = skeleton_json::ColorField(a, "color", Color::White(), f, item);
        // Comes after the fields above because the corners are baked from them; changing position,
        // size or scale later does not move the corners.
        PlaceCorners(att);
        slot.attachments.push_back(std::move(att));
      }
    }
  }

  // Lays the rectangle out around the pivot, then turns, scales and moves it into bone space. A 40
  // × 60 picture with pivot (0.5, 0) spans x from -20 to 20 and y from 0 to 60 before the
  // transform. Without a sprite the centre serves as pivot.
  static void PlaceCorners(SkeletonAttachment& a) {
    Vec2 pivot = a.sprite ? a.sprite->pivot() : Vec2(0.5f, 0.5f);
    float x0 = -pivot.x * a.width, y0 = -pivot.y * a.height, x1 = x0 + a.width, y1 = y0 + a.height;
    Affine2D m = Affine2D::TRS({a.x, a.y}, a.rotation, {a.scaleX, a.scaleY});
    a.corners[0] = m.Apply({x0, y0});
    a.corners[1] = m.Apply({x0, y1});
    a.corners[2] = m.Apply({x1, y1});
    a.corners[3] = m.Apply({x1, y0});
    Vec2 tl = a.sprite ? a.sprite->uvMin() : Vec2(0, 0), br = a.sprite ? a.sprite->uvMax() : Vec2(1, 1);
    // Bottom corners take the larger end of the vertical texture range, uvMax, since y points up
    // here while uvMin marks the picture's top left.
    a.uvs[0] = {tl.x, br.y};
    a.uvs[1] = {tl.x, tl.y};
    a.uvs[2] = {br.x, tl.y};
    a.uvs[3] = {br.x, br.y};
  }

  // Names become indices only now that the attachment lists are full. A slot that names nothing
  // keeps -1 and shows nothing, without an error.
  void ReadSetupAttachments() {
    for (size_t i = 0; i < m_Data.slots.size(); ++i) {
      const std::string& name = m_SetupAttachment[i];
      if (name.empty()) continue;
      SlotData& slot = m_Data.slots[i];
      slot.attachment = slot.FindAttachment(name);
      if (slot.attachment < 0)
        Error("slot \"{}\": its attachment \"{}\" is not among the slot's attachments; it shows nothing", slot.name, name);
    }
  }

  void ReadEvents(const Json& doc) {
    auto it = doc.find("events");
    if (it == doc.end()) return;
    if (!it->is_object()) {
      Error("\"events\" is not an object of event names; none are declared");
      return;
    }
    for (auto& [name, e] : it->items()) {
      EventData event;
      event.name = name;
      // An event whose value is not an object is still declared, with zero numbers and an empty
      // string.
      if (e.is_object()) {
        std::string item = "event \"" + name + "\"";
        // The cast drops any fraction, so 2.7 becomes 2.
        event.intValue = int(Number(e, "int", 0, m_Data.source, item));
        event.floatValue = Number(e, "float", 0, m_Data.source, item);
        event.stringValue = Text(e, "string");
      }
      m_Data.events.push_back(std::move(event));
    }
  }

  void ReadAnimations(const Json& doc) {
    auto it = doc.find("animations");
    if (it == doc.end()) return;
    if (!it->is_object()) {
      Error("\"animations\" is not an object of animation names; there are none");
      return;
    }
    for (auto& [name, a] : it->items()) {
      if (name.empty()) {
        Error("an animation has an empty name; dropped");
        continue;
      }
      m_Data.animations.push_back(skeleton_json::ReadAnimation(a, name, m_Data));
    }
  }

  void ReadMix(const Json& doc) {
    auto it = doc.find("mix");
    if (it == doc.end()) return;
    if (!it->is_object()) {
      Error("\"mix\" is not an object");
      return;
    }
    // Negative times are raised to 0, here and for the pairs below.
    m_Data.defaultMix = std::max(0.0f, Number(*it, "default", 0, m_Data.source, "mix"));
    auto pairs = it->find("pairs");
    if (pairs == it->end()) return;
    if (!pairs->is_array()) {
      Error("mix \"pairs\" is not a list");
      return;
    }
    for (size_t i = 0; i < pairs->size(); ++i) {
      const Json& p = (*pairs)[i];
      std::string from = p.is_object() ? Text(p, "from") : "", to = p.is_object() ? Text(p, "to") : "";
      // An entry that is not an object leaves both names empty, so it ends in this same report.
      if (!m_Data.FindAnimation(from) || !m_Data.FindAnimation(to)) {
        Error("mix pair {} ({} -> {}) names an animation that does not exist; dropped", i, from, to);
        continue;
      }
      // When a pair is listed twice, the later duration replaces the earlier one.
      m_Data.mixes[{from, to}] = std::max(0.0f, Number(p, "duration", 0, m_Data.source, "mix pair " + std::to_string(i)));
    }
  }

  SkeletonData& m_Data;
  const std::vector<std::shared_ptr<Sprite>>& m_Sprites;
  // Sprites of every sheet the header names, in one list; holding them here keeps them alive while
  // attachments are matched.
  std::vector<std::shared_ptr<Sprite>> m_Sheets;
  std::string m_SheetNames;
  std::vector<std::string> m_SetupAttachment;  // per slot, until attachments are read
};

}  // namespace

// ---- loading ----

std::shared_ptr<const SkeletonData> SkeletonJson::Parse(std::string_view text, std::string_view where,
                                                       const std::vector<std::shared_ptr<Sprite>>& sprites) {
  // The result is never null: bad text yields an empty skeleton that still carries its source,
  // which Skeleton's constructor can accept.
  auto data = std::make_shared<SkeletonData>();
  data->source = std::string(where);
  // The last argument turns exceptions off, so malformed text comes back as a discarded value and
  // is caught by the next test.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::Error("Skeleton {}: not a JSON object; the skeleton is empty", where);
    return data;
  }
  SkeletonReader(*data, sprites).Read(doc);
  return data;
}

// An unreadable file also gives empty data with its source set, so callers need no null check.
std::shared_ptr<const SkeletonData> SkeletonJson::Load(const std::filesystem::path& file) {
  auto text = assets::ReadText(file);  // logs a missing file
  if (!text) {
    auto data = std::make_shared<SkeletonData>();
    data->source = file.string();
    return data;
  }
  return Parse(*text, file.string());
}

// Callers asking for the same file share one object for as long as somebody holds it. A path that
// is not found is not remembered, so the next call searches again.
std::shared_ptr<const SkeletonData> SkeletonJson::LoadResource(std::string_view path) {
  auto file = assets::FindResource(path, {".json"});
  if (!file) {
    log::Error("Skeleton {} not found in the resources; it is empty", path);
    auto empty = std::make_shared<SkeletonData>();
    empty->source = std::string(path);
    return empty;
  }
  // Keyed by file, so a test that moves the assets root never gets another root's data.
  static std::map<std::string, std::weak_ptr<const SkeletonData>> cache;
  // Weak entries let the data go with its last user; an expired or new entry fails the lock and is
  // loaded again. The reference stays valid during Load, because inserting into a std::map does
  // not move its other elements.
  std::weak_ptr<const SkeletonData>& cached = cache[file->string()];
  if (auto data = cached.lock()) return data;
  auto data = Load(*file);
  cached = data;
  return data;
}

}  // namespace engine
