/*
 * Keeps chat trails as JSON text under two settings keys: one trail for the open chat, and one
 * object of paths keyed by chat id. Loads go through readStored for the text and FromJson for the
 * fields, and whatever fails either is removed from the store. Saving or dropping a finished path
 * reads the whole object, changes one entry and writes it back.
 */
#include "chat/chat_trail.h"

#include "data/content_json.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

#include <nlohmann/json.hpp>

namespace chatgame {

namespace {

using nlohmann::json;

// Longer than any chat: a value past it was not written by the game.
constexpr size_t kMaxChoices = 1000;
constexpr int kMaxNesting = 8;

// The stored text as JSON, or null (logged and removed) when it is not.
json readStored(const char* key) {
  // A missing key gives null without a log line. Callers get the same null for a dropped value, so
  // both count as nothing stored.
  engine::SettingsStore& store = engine::Settings();
  if (!store.HasKey(key)) return nullptr;
  std::string text = store.GetString(key);
  // Depth is measured on the text first, so deeper text does not reach the parser. It becomes null
  // and is dropped below like a failed parse, which yields a discarded value here instead of
  // throwing.
  json value = JsonNestingDepth(text, kMaxNesting) <= kMaxNesting ? json::parse(text, nullptr, false) : json();
  if (value.is_discarded() || value.is_null()) {
    engine::log::Error("Stored {} is not readable; it is dropped", key);
    store.DeleteKey(key);
    return nullptr;
  }
  return value;
}

}  // namespace

json ChatTrail::ToJson() const {
  return json{{"level", levelId}, {"graph", graphVersion}, {"choices", choices}};
}

// Checks each field before reading it, since a mistyped get would throw. `why` may be null and is
// written on failure alone.
std::optional<ChatTrail> ChatTrail::FromJson(const json& value, std::string* why) {
  auto fail = [why](const char* what) -> std::optional<ChatTrail> {
    if (why) *why = what;
    return std::nullopt;
  };
  if (!value.is_object()) return fail("it is not an object");
  auto level = value.find("level");
  auto graph = value.find("graph");
  auto choices = value.find("choices");
  if (level == value.end() || !level->is_string() || level->get_ref<const std::string&>().empty())
    return fail("it names no chat");
  if (graph == value.end() || !graph->is_string()) return fail("it has no graph version");
  if (choices == value.end() || !choices->is_array() || choices->size() > kMaxChoices)
    return fail("it has no list of choices");
  ChatTrail trail;
  trail.levelId = level->get<std::string>();
  trail.graphVersion = graph->get<std::string>();
  for (const json& c : *choices) {
    if (!c.is_number_integer()) return fail("a choice is not a number");
    // Read wide before narrowing: 4294967297 cast straight to int would commonly become 1 and
    // pass. The range 0 to 3 is the widest a node offers; WalkChat checks each choice against its
    // own node.
    long long n = c.get<long long>();
    if (n < 0 || n > 3) return fail("a choice is out of range");
    trail.choices.push_back(int(n));
  }
  return trail;
}

namespace chat_trails {

std::optional<ChatTrail> LoadOpen() {
  json value = readStored(kOpenKey);
  if (value.is_null()) return std::nullopt;
  std::string why;
  std::optional<ChatTrail> trail = ChatTrail::FromJson(value, &why);
  if (!trail) {
    engine::log::Error("Stored {} is not a chat trail ({}); it is dropped", kOpenKey, why);
    engine::Settings().DeleteKey(kOpenKey);
  }
  return trail;
}

void SaveOpen(const ChatTrail& trail) { engine::Settings().SetString(kOpenKey, trail.ToJson().dump()); }

void DropOpen(std::string_view why) {
  engine::SettingsStore& store = engine::Settings();
  if (!store.HasKey(kOpenKey)) return;
  if (!why.empty()) engine::log::Warning("Chat trail dropped: {}", why);
  store.DeleteKey(kOpenKey);
}

std::optional<ChatTrail> LoadFinished(std::string_view levelId) {
  json paths = readStored(kPathsKey);
  if (paths.is_null()) return std::nullopt;
  if (!paths.is_object()) {
    engine::log::Error("Stored {} is not an object of paths; it is dropped", kPathsKey);
    engine::Settings().DeleteKey(kPathsKey);
    return std::nullopt;
  }
  auto entry = paths.find(std::string(levelId));
  if (entry == paths.end()) return std::nullopt;
  std::string why;
  // Paths are stored without their level, as the key already holds it. It is put back into a copy
  // so that FromJson can check it; an entry that is no object goes on unchanged and is refused
  // there.
  json withLevel = *entry;
  if (withLevel.is_object()) withLevel["level"] = std::string(levelId);
  std::optional<ChatTrail> path = ChatTrail::FromJson(withLevel, &why);
  // Removes this chat's entry and leaves the other paths in place.
  if (!path) DropFinished(levelId, "it is not a path (" + why + ")");
  return path;
}

void SaveFinished(const ChatTrail& path) {
  json paths = readStored(kPathsKey);
  // With nothing usable stored, a new object is started. Otherwise this chat's earlier path is
  // replaced and the others are kept.
  if (!paths.is_object()) paths = json::object();
  paths[path.levelId] = json{{"graph", path.graphVersion}, {"choices", path.choices}};
  engine::Settings().SetString(kPathsKey, paths.dump());
}

void DropFinished(std::string_view levelId, std::string_view why) {
  json paths = readStored(kPathsKey);
  if (!paths.is_object() || !paths.contains(std::string(levelId))) return;
  engine::log::Warning("Stored path of chat {} dropped: {}", levelId, why);
  paths.erase(std::string(levelId));
  engine::Settings().SetString(kPathsKey, paths.dump());
}

}  // namespace chat_trails

}  // namespace chatgame
