// Rig building and writing. Numbers are rounded to a few decimals so files stay short
// and byte-identical from run to run.
#include "tools/content_gen/skeleton_rig.h"

#include <cmath>
#include <fstream>

#include "tools/content_gen/image_writer.h"

namespace content_gen {
namespace {

using Json = nlohmann::ordered_json;

// Rounds to three decimals, halves away from zero. The result stays a double because 0.1f widened
// to double would print as 0.10000000149011612, while the rounded 0.1 prints short.
double Round(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

// A null result stands for linear and makes AddCurve leave the field out. The four numbers are the
// two bezier control points as x1, y1, x2, y2.
Json Curve(Ease e) {
  switch (e) {
    case Ease::Linear: return nullptr;
    case Ease::Stepped: return "stepped";
    case Ease::InOut: return Json::array({0.42, 0, 0.58, 1});
    case Ease::In: return Json::array({0.42, 0, 1, 1});
    case Ease::Out: return Json::array({0, 0, 0.58, 1});
    // The 1.56 lies above 1, so the value overshoots the next key before settling on it.
    case Ease::OutBack: return Json::array({0.34, 1.56, 0.64, 1});
  }
  return nullptr;
}

// Starts a key with its time. Callers then add the value and last the curve, and ordered_json
// keeps that order in the file.
Json Key(const RigKey& k) {
  Json key = Json::object();
  key["time"] = Round(k.time);
  return key;
}

void AddCurve(Json& key, Ease e) {
  Json c = Curve(e);
  if (!c.is_null()) key["curve"] = c;
}

// Clamping comes before scaling so the number fits two hex digits: 0.5 gives 127.5, which rounds
// to 128 and yields "#FFFFFF80".
std::string AlphaHex(float a) {
  char text[16];
  std::snprintf(text, sizeof text, "#FFFFFF%02X", static_cast<int>(std::lround(Clamp01(a) * 255)));
  return text;
}

}  // namespace

// Indexing creates the missing levels, and push_back turns the fresh null into an array. A second
// call for the same bone appends to that list; nothing sorts by time, so keys stay in call order.
RigAnimation& RigAnimation::Rotate(const std::string& bone, std::vector<RigKey> keys) {
  Json& list = json["bones"][bone]["rotate"];
  for (const RigKey& k : keys) {
    Json key = Key(k);
    key["angle"] = Round(k.a);
    AddCurve(key, k.ease);
    list.push_back(std::move(key));
  }
  return *this;
}

RigAnimation& RigAnimation::Translate(const std::string& bone, std::vector<RigKey> keys) {
  Json& list = json["bones"][bone]["translate"];
  for (const RigKey& k : keys) {
    Json key = Key(k);
    key["x"] = Round(k.a);
    key["y"] = Round(k.b);
    AddCurve(key, k.ease);
    list.push_back(std::move(key));
  }
  return *this;
}

// The key's b defaults to 0, so even a uniform scale needs both a and b set, or y is written as 0.
RigAnimation& RigAnimation::Scale(const std::string& bone, std::vector<RigKey> keys) {
  Json& list = json["bones"][bone]["scale"];
  for (const RigKey& k : keys) {
    Json key = Key(k);
    key["x"] = Round(k.a);
    key["y"] = Round(k.b);
    AddCurve(key, k.ease);
    list.push_back(std::move(key));
  }
  return *this;
}

RigAnimation& RigAnimation::Alpha(const std::string& slot, std::vector<RigKey> keys) {
  Json& list = json["slots"][slot]["color"];
  for (const RigKey& k : keys) {
    Json key = Key(k);
    key["color"] = AlphaHex(k.a);
    AddCurve(key, k.ease);
    list.push_back(std::move(key));
  }
  return *this;
}

RigAnimation& RigAnimation::Show(const std::string& slot, std::vector<std::pair<float, std::string>> keys) {
  Json& list = json["slots"][slot]["attachment"];
  list = Json::array();  // a later call replaces the earlier one (a blink over the first face)
  for (const auto& [t, name] : keys) {
    Json key = Json::object();
    key["time"] = Round(t);
    // An empty name becomes JSON null rather than an empty string, which marks the slot as showing
    // nothing from this time on.
    key["name"] = name.empty() ? Json(nullptr) : Json(name);
    list.push_back(std::move(key));
  }
  return *this;
}

RigAnimation& RigAnimation::Duration(float seconds) {
  json["duration"] = Round(seconds);
  return *this;
}

// Fields left at their defaults are omitted, so a bone without "parent" is a root. The zero tests
// look at the value before rounding.
void SkeletonRig::Bone(const std::string& name, const std::string& parent, float x, float y, float rotation) {
  Json b = Json::object();
  b["name"] = name;
  if (!parent.empty()) b["parent"] = parent;
  if (x != 0) b["x"] = Round(x);
  if (y != 0) b["y"] = Round(y);
  if (rotation != 0) b["rotation"] = Round(rotation);
  m_Bones.push_back(std::move(b));
}

void SkeletonRig::Slot(const std::string& name, const std::string& bone, const std::string& attachment) {
  Json s = Json::object();
  s["name"] = name;
  s["bone"] = bone;
  if (!attachment.empty()) s["attachment"] = attachment;
  m_Slots.push_back(std::move(s));
}

// Turns the pixel pivot into fractions of the picture and flips y to point up: {14, 286} in a 28
// by 300 picture becomes {0.5, 0.047}. The size is read before the image is moved away.
void SkeletonRig::Sprite(const std::string& name, Canvas image, Vec pivot) {
  std::array<float, 2> p{pivot.x / float(image.Width()), 1.0f - pivot.y / float(image.Height())};
  p = {float(Round(p[0])), float(Round(p[1]))};
  m_Sprites.push_back({name, std::move(image), {0, 0, 0, 0}, p});
}

// Stored under slot and then name, so repeating the same pair replaces the earlier entry. "sprite"
// is written just when it differs from the attachment's name.
void SkeletonRig::Attachment(const std::string& slot, const std::string& name, const std::string& sprite, float x, float y,
                             float rotation, float scaleX, float scaleY) {
  Json a = Json::object();
  if (sprite != name) a["sprite"] = sprite;
  if (x != 0) a["x"] = Round(x);
  if (y != 0) a["y"] = Round(y);
  if (rotation != 0) a["rotation"] = Round(rotation);
  if (scaleX != 1) a["scaleX"] = Round(scaleX);
  if (scaleY != 1) a["scaleY"] = Round(scaleY);
  m_Attachments[slot][name] = std::move(a);
}

// Finds the animation or creates it, so a rig can add to one in several steps. The reference
// points into a vector: creating another animation may move the elements, so finish with one
// reference before asking for a new name.
RigAnimation& SkeletonRig::Animation(const std::string& name) {
  for (auto& [n, a] : m_Animations)
    if (n == name) return a;
  m_Animations.emplace_back(name, RigAnimation{});
  return m_Animations.back().second;
}

void SkeletonRig::Mix(float defaultSeconds, std::vector<std::tuple<std::string, std::string, float>> pairs) {
  m_Mix = Json::object();
  m_Mix["default"] = Round(defaultSeconds);
  Json list = Json::array();
  // Each inner brace pair starts with a string, which is why the json library builds an object
  // here and not an array of arrays.
  for (const auto& [from, to, seconds] : pairs) list.push_back({{"from", from}, {"to", to}, {"duration", Round(seconds)}});
  if (!list.empty()) m_Mix["pairs"] = std::move(list);
}

Json SkeletonRig::ToJson(const std::string& sheetName) const {
  Json doc = Json::object();
  // The explicit array keeps "sheets" a list although it holds a single entry.
  doc["skeleton"] = {{"name", m_Name}, {"sheets", Json::array({"Atlas/" + sheetName})}};
  doc["bones"] = m_Bones;
  doc["slots"] = m_Slots;
  doc["attachments"] = m_Attachments;
  // Without a call to Mix the section is left out; a default of 0 seconds still counts as set,
  // because the key exists.
  if (!m_Mix.empty()) doc["mix"] = m_Mix;
  Json animations = Json::object();
  for (const auto& [name, a] : m_Animations) animations[name] = a.json;
  doc["animations"] = std::move(animations);
  return doc;
}

std::string WriteSkeleton(SkeletonRig rig, const std::string& sheetName, const std::filesystem::path& assetsDir) {
  Json doc = rig.ToJson(sheetName);
  // The atlas goes first, so if it fails no skeleton is written that refers to it. Taking the
  // sprites empties just that member; the rig's name is still needed below.
  std::string error = WriteAtlas(sheetName, rig.TakeSprites(), assetsDir / "Resources" / "Atlas");
  if (!error.empty()) return error;
  std::filesystem::path folder = assetsDir / "Resources" / "Skeletons";
  std::error_code ec;
  // An error here is not reported at once: without the folder the stream fails to open, and the
  // check after writing returns the message.
  std::filesystem::create_directories(folder, ec);
  std::filesystem::path file = folder / (rig.name() + ".json");
  std::filesystem::path temp = file;
  temp += ".part";
  {
    // One section and one animation per line: readable in a diff, stable byte for byte.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << "{\n";
    bool first = true;
    for (auto& [key, value] : doc.items()) {
      // Section keys are the fixed words set in ToJson and need no escaping, whereas animation
      // names are free text and go through dump().
      out << (first ? "" : ",\n") << "\"" << key << "\": ";
      first = false;
      if (key != "animations") {
        out << value.dump();
        continue;
      }
      out << "{\n";
      bool firstAnimation = true;
      for (auto& [name, a] : value.items()) {
        out << (firstAnimation ? "" : ",\n") << "  " << Json(name).dump() << ": " << a.dump();
        firstAnimation = false;
      }
      out << "\n}";
    }
    out << "\n}\n";
    if (!out) return "cannot write " + file.string();
  }
  // The inner block has closed the stream by now, so the buffered text has been handed over before
  // the temporary file is committed under its final name.
  return CommitFile(temp, file);
}

}  // namespace content_gen
