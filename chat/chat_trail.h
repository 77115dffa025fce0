// The choices a player made in one chat, with the chat they belong to and the version of
// its graph (chat/chat_walk.h). Two are kept in the settings store:
// - "ChatTrail": the chat left half-way (one at a time: the last one left), written at
//   each decision and dropped when that chat ends or is started over;
// - "ChatPaths": for every chat that reached its end, the path it last took, by chat id,
//   so that it can be read again.
// A stored value that cannot be read is dropped with a log line, never trusted.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chatgame {

struct ChatTrail {
  std::string levelId;       // the chat's id: a level id ("1007") or a friend chat ("小宇2")
  std::string graphVersion;  // ChatGraphVersion of the graph the choices were made on
  std::vector<int> choices;

  nlohmann::json ToJson() const;
  // None when the value is not a trail (missing or mistyped fields); `why` says what is wrong.
  static std::optional<ChatTrail> FromJson(const nlohmann::json& value, std::string* why = nullptr);
};

namespace chat_trails {

constexpr const char* kOpenKey = "ChatTrail";
constexpr const char* kPathsKey = "ChatPaths";

// The chat left half-way, if one is stored and readable.
std::optional<ChatTrail> LoadOpen();
void SaveOpen(const ChatTrail& trail);
// Forgets the chat left half-way; `why` goes to the log (empty: quietly, it was played out).
void DropOpen(std::string_view why = {});

// The path a finished chat last took, if one is stored and readable.
std::optional<ChatTrail> LoadFinished(std::string_view levelId);
void SaveFinished(const ChatTrail& path);
void DropFinished(std::string_view levelId, std::string_view why);

}  // namespace chat_trails

}  // namespace chatgame
