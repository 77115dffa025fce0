// Reads the lines of a chat script into its lines of chat ("nodes"), each with what hangs
// under it: replies, picture choices, where it continues, settings. Reports what is wrong
// with a single line or its place; whether the chat as a whole holds together is the
// checker's job (script_checker.h).
#pragma once

#include "tools/chat_script/diagnostic.h"
#include "tools/chat_script/level_graph.h"
#include "tools/chat_script/script_text.h"

#include <optional>
#include <string>
#include <vector>

namespace chat_script {

// Where a port goes: a label, or (label empty) simply the next line of chat.
struct Target {
  std::string label;
  int line = 0;  // where it was said (the node's own line when it continues by itself)
};

struct ScriptReply {
  std::string text;
  Target target;
  int line = 0;
};

struct ScriptChoice {
  std::string desc;
  bool isRight = false;
  int line = 0;
};

struct ScriptSetting {
  std::string name;   // without the "@"
  std::string value;  // unescaped
  int line = 0;
};

struct ScriptNode {
  int line = 0;
  std::string label;
  int labelLine = 0;
  bool result = false;
  Outcome outcome = Outcome::Success;
  std::string word;  // the result text after "成功：" or "失败："
  bool isMe = false;
  std::string content;
  std::vector<ScriptReply> replies;
  std::vector<ScriptChoice> choices;
  std::optional<Target> jump;                      // "-> label" under a plain message
  std::optional<Target> rightTarget, wrongTarget;  // "答对 -> label", "答错 -> label"
  std::vector<ScriptSetting> settings;
};

struct ParsedScript {
  std::vector<ScriptSetting> graphSettings;  // the "@" lines above the first line of chat
  std::vector<ScriptNode> nodes;
};

ParsedScript ParseScript(const std::vector<SourceLine>& lines, const std::string& file, Diagnostics& out);

// True when `name` can be a label: one word of letters, digits, Chinese characters,
// "_", "-" or ".", at most 40 characters.
bool IsLabel(std::string_view name);

// True when `line` would be read back as a message of the other person with exactly this
// text (no marker at its start): the converter puts a "\" before the ones that are not.
bool ReadsAsPlainMessage(std::string_view line);

}  // namespace chat_script
