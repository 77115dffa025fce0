/*
 * Turns the JSON of one animation into timelines, event keys and a duration. Read walks the bone,
 * slot and event sections in turn; the first two resolve names to indices and hand each key list
 * to AddTimeline, while ReadEvents fills in event defaults from the skeleton. Keys are sorted by
 * time as they are stored, and the duration is worked out last because it depends on everything
 * that was kept. Bad items are logged and skipped, so one broken key does not cost the rest of the
 * animation.
 */
#include "engine/skeleton/animation_json.h"

#include "engine/core/log.h"
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace engine::skeleton_json {

namespace {

// Holds references to both the skeleton data and the animation being filled, so it must not
// outlive either. The animation's name has to be set before Read, since the messages quote it.
class AnimationReader {
 public:
  AnimationReader(const SkeletonData& data, Animation& animation) : m_Data(data), m_Animation(animation) {}

  void Read(const Json& json) {
    if (!json.is_object()) {
      Error("is not an object; it is empty");
      return;
    }
    if (auto bones = json.find("bones"); bones != json.end()) ReadBones(*bones);
    if (auto slots = json.find("slots"); slots != json.end()) ReadSlots(*slots);
    if (auto events = json.find("events"); events != json.end()) ReadEvents(*events);
    // The lists are sorted by now, so back() is a timeline's latest key. A file can lengthen the
    // clip but not cut keys off: a last key at 1.5 with "duration" 1 gives 1.5, with "duration" 2
    // it gives 2, leaving the last values held for half a second.
    float last = 0;
    for (const Timeline& t : m_Animation.timelines) last = std::max(last, t.keys.back().time);
    for (const EventKey& e : m_Animation.events) last = std::max(last, e.time);
    float wanted = Number(json, "duration", 0, m_Data.source, Where(""));
    m_Animation.duration = std::max(last, wanted);
  }

 private:
  // Formats the caller's message first and then puts the file and animation in front of it, so
  // callers only describe the item at fault.
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) {
    log::Error("Skeleton {}: animation \"{}\" {}", m_Data.source, m_Animation.name,
               fmt::format(format, std::forward<Args>(args)...));
  }
  // Builds the location text passed to the shared value readers. An empty item means the animation
  // itself, as for its duration.
  std::string Where(std::string_view item) const {
    return item.empty() ? fmt::format("animation \"{}\"", m_Animation.name)
                        : fmt::format("animation \"{}\" {}", m_Animation.name, item);
  }

  void ReadBones(const Json& bones) {
    if (!bones.is_object()) {
      Error("\"bones\" is not an object; its timelines are dropped");
      return;
    }
    for (auto& [boneName, timelines] : bones.items()) {
      // The name is resolved once here; timelines carry only the index, which is why an unknown
      // bone cannot be kept for later.
      int bone = m_Data.FindBone(boneName);
      if (bone < 0) {
        Error("names bone \"{}\", which does not exist; its timelines are dropped", boneName);
        continue;
      }
      // The check comes before items() is walked, so a list or number in this place loses only
      // this bone's timelines and the loop goes on with the next.
      if (!timelines.is_object()) {
        Error("bone \"{}\": timelines are not an object; dropped", boneName);
        continue;
      }
      for (auto& [kind, keys] : timelines.items()) {
        if (kind == "rotate") AddTimeline(TimelineKind::Rotate, bone, keys, "bone \"" + boneName + "\" rotate");
        else if (kind == "translate") AddTimeline(TimelineKind::Translate, bone, keys, "bone \"" + boneName + "\" translate");
        else if (kind == "scale") AddTimeline(TimelineKind::Scale, bone, keys, "bone \"" + boneName + "\" scale");
        else Error("bone \"{}\": unknown timeline \"{}\" (rotate, translate, scale); dropped", boneName, kind);
      }
    }
  }

  void ReadSlots(const Json& slots) {
    if (!slots.is_object()) {
      Error("\"slots\" is not an object; its timelines are dropped");
      return;
    }
    for (auto& [slotName, timelines] : slots.items()) {
      // Slot indices are a separate numbering from bone indices; the timeline's kind tells
      // Animation::Apply which of the two its target means.
      int slot = m_Data.FindSlot(slotName);
      if (slot < 0) {
        Error("names slot \"{}\", which does not exist; its timelines are dropped", slotName);
        continue;
      }
      if (!timelines.is_object()) {
        Error("slot \"{}\": timelines are not an object; dropped", slotName);
        continue;
      }
      for (auto& [kind, keys] : timelines.items()) {
        if (kind == "color") AddTimeline(TimelineKind::Color, slot, keys, "slot \"" + slotName + "\" color");
        else if (kind == "attachment") AddTimeline(TimelineKind::Attachment, slot, keys, "slot \"" + slotName + "\" attachment");
        else Error("slot \"{}\": unknown timeline \"{}\" (color, attachment); dropped", slotName, kind);
      }
    }
  }

  // A missing curve means linear without a message; an unknown word, a list of the wrong length or
  // a list with a non-number is reported and also becomes linear. The key itself survives either
  // way.
  Curve ReadCurve(const Json& key, const std::string& item) {
    auto it = key.find("curve");
    if (it == key.end() || *it == "linear") return Curve::Linear();
    if (*it == "stepped") return Curve::Stepped();
    if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](const Json& v) { return v.is_number(); }))
      return Curve::Bezier((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
    Error("{}: curve {} is not \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]; using linear", item, it->dump());
    return Curve::Linear();
  }

  // Builds one timeline from a key list and adds it only if at least one key was usable. The text
  // in what names the bone or slot and the kind, and each message extends it with the key's
  // position in the file, counted from 0 before sorting.
  void AddTimeline(TimelineKind kind, int target, const Json& keys, const std::string& what) {
    if (!keys.is_array()) {
      Error("{}: keys are not a list; dropped", what);
      return;
    }
    Timeline timeline;
    timeline.kind = kind;
    timeline.target = target;
    const std::string file = m_Data.source;
    for (size_t i = 0; i < keys.size(); ++i) {
      const Json& k = keys[i];
      std::string item = fmt::format("{} key {}", what, i);
      if (!k.is_object()) {
        Error("{}: not an object; dropped", item);
        continue;
      }
      Keyframe key;
      key.time = Number(k, "time", 0, file, Where(item));
      // Clip time starts at 0, so a negative key is dropped rather than moved to 0, where it could
      // compete with a real key.
      if (key.time < 0) {
        Error("{}: time {} is negative; dropped", item, key.time);
        continue;
      }
      key.curve = ReadCurve(k, item);
      switch (kind) {
        case TimelineKind::Rotate: key.value[0] = Number(k, "angle", 0, file, Where(item)); break;
        case TimelineKind::Translate:
          key.value[0] = Number(k, "x", 0, file, Where(item));
          key.value[1] = Number(k, "y", 0, file, Where(item));
          break;
        // Scale falls back to 1 because it multiplies the setup value; 0 would collapse the bone.
        // Translation and rotation are added, so their neutral value is 0.
        case TimelineKind::Scale:
          key.value[0] = Number(k, "x", 1, file, Where(item));
          key.value[1] = Number(k, "y", 1, file, Where(item));
          break;
        case TimelineKind::Color: {
          Color c = ColorField(k, "color", Color::White(), file, Where(item));
          key.value[0] = c.r;
          key.value[1] = c.g;
          key.value[2] = c.b;
          key.value[3] = c.a;
          break;
        }
        // Names are looked up in the target slot's own attachments. A null or absent name leaves
        // the index at -1 silently, which is how a key hides the slot; an unknown name or a wrong
        // type ends at -1 too, but with an error.
        case TimelineKind::Attachment: {
          auto name = k.find("name");
          if (name != k.end() && name->is_string()) {
            const SlotData& slot = m_Data.slots[size_t(target)];
            key.attachment = slot.FindAttachment(name->get<std::string>());
            if (key.attachment < 0)
              Error("{}: slot \"{}\" has no attachment \"{}\"; nothing is shown there", item, slot.name,
                    name->get<std::string>());
          } else if (name != k.end() && !name->is_null()) {
            Error("{}: \"name\" is neither an attachment name nor null; nothing is shown there", item);
          }
          break;
        }
      }
      timeline.keys.push_back(key);
    }
    // Sampling reads keys.front() and the duration reads keys.back(), so a timeline without keys
    // must never be stored.
    if (timeline.keys.empty()) return;
    // A stable sort keeps file order among keys at equal times. SampleAt uses the last of those,
    // so the one written later in the file takes effect at that instant.
    std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_Animation.timelines.push_back(std::move(timeline));
  }

  void ReadEvents(const Json& events) {
    if (!events.is_array()) {
      Error("\"events\" is not a list; dropped");
      return;
    }
    for (size_t i = 0; i < events.size(); ++i) {
      const Json& k = events[i];
      std::string item = fmt::format("event key {}", i);
      if (!k.is_object()) {
        Error("{}: not an object; dropped", item);
        continue;
      }
      std::string name = Text(k, "name");
      // Only declared events are accepted, as the declaration supplies the values a key leaves
      // out.
      const EventData* event = m_Data.FindEvent(name);
      if (!event) {
        Error("{}: names event \"{}\", which the skeleton does not declare; dropped", item, name);
        continue;
      }
      EventKey key;
      key.name = name;
      key.time = Number(k, "time", 0, m_Data.source, Where(item));
      if (key.time < 0) {
        Error("{}: time {} is negative; dropped", item, key.time);
        continue;
      }
      key.intValue = int(Number(k, "int", float(event->intValue), m_Data.source, Where(item)));
      key.floatValue = Number(k, "float", event->floatValue, m_Data.source, Where(item));
      auto s = k.find("string");
      // A "string" of another type is treated like a missing one and takes the event's default,
      // without a message.
      key.stringValue = s != k.end() && s->is_string() ? s->get<std::string>() : event->stringValue;
      m_Animation.events.push_back(std::move(key));
    }
    // Equal times keep file order, and playback queues keys in list order, so events at one
    // instant fire as they were written.
    std::stable_sort(m_Animation.events.begin(), m_Animation.events.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
  }

  const SkeletonData& m_Data;
  Animation& m_Animation;
};

}  // namespace

Animation ReadAnimation(const Json& json, std::string name, const SkeletonData& data) {
  Animation animation;
  animation.name = std::move(name);
  AnimationReader(data, animation).Read(json);
  return animation;
}

}  // namespace engine::skeleton_json
