/*
 * Turns trimmed script lines into nodes in a single pass, one line at a time. classify() decides
 * from the start of a line what it is, and Parser::Line() hands the rest to the method for that
 * kind. Messages and results open a new node; replies, choices, jumps and settings attach to the
 * node opened last, while a label waits for the node after it. A faulty line adds a diagnostic and
 * parsing goes on, so one run can report many problems. Finish() must come last, as it reports a
 * label still waiting and moves the result out.
 */
#include "tools/chat_script/script_parser.h"

#include <fmt/format.h>

namespace chat_script {

namespace {

constexpr std::string_view kPicture = "图片：";

enum class Kind { Comment, Label, Setting, Jump, Reply, Choice, GuessTarget, MyMessage, Result, Message };

struct Classified {
  Kind kind = Kind::Message;
  std::string_view rest;  // what follows the marker, trimmed (raw: escapes not yet applied)
  bool flag = false;      // Choice: the right answer; GuessTarget: 答对; Result: 失败
  std::string_view name;  // Setting

  Classified(Kind k = Kind::Message, std::string_view r = {}, bool f = false) : kind(k), rest(r), flag(f) {}
};

// Matches `word` followed directly by a full-width or ASCII colon; `rest` is written only on a
// match, so callers can try several words in turn. An empty word tests for a colon alone.
bool afterColon(std::string_view s, std::string_view word, std::string_view& rest) {
  if (s.substr(0, word.size()) != word) return false;
  std::string_view after = s.substr(word.size());
  for (std::string_view colon : {std::string_view("："), std::string_view(":")})
    if (after.substr(0, colon.size()) == colon) {
      rest = TrimBlanks(after.substr(colon.size()));
      return true;
    }
  return false;
}

// The end of the text counts as a blank, so a lone "-" is still read as a reply and then reported
// for its missing text.
bool blankAt(std::string_view s, size_t i) {
  return i >= s.size() || s[i] == ' ' || s[i] == '\t' || s.substr(i, 3) == "\xE3\x80\x80";
}

// Needs a non-empty line, since s[0] is read at once. The order of the tests matters where markers
// share a beginning, and whatever matches none of them is a message.
Classified classify(std::string_view s) {
  Classified c;
  std::string_view rest;
  if (s[0] == '#') return {Kind::Comment};
  if (s.substr(0, 2) == "::") return {Kind::Label, TrimBlanks(s.substr(2))};
  if (s[0] == '@') {
    // The name ends at a blank or either colon, so "@name value", "@name:value" and "@name：value"
    // give the same name and value.
    size_t end = 1;
    while (end < s.size() && !blankAt(s, end) && s[end] != ':' && s.substr(end, 3) != "：") ++end;
    c.kind = Kind::Setting;
    c.name = s.substr(1, end - 1);
    rest = TrimBlanks(s.substr(end));
    if (!afterColon(rest, "", rest)) rest = TrimBlanks(rest);
    c.rest = rest;
    return c;
  }
  if (s.substr(0, 2) == "->") return {Kind::Jump, TrimBlanks(s.substr(2))};
  if (s[0] == '-' && blankAt(s, 1)) return {Kind::Reply, TrimBlanks(s.substr(1))};
  if (afterColon(s, "选", rest)) return {Kind::Choice, rest, false};
  if (afterColon(s, "答案", rest)) return {Kind::Choice, rest, true};
  for (bool right : {true, false}) {
    std::string_view word = right ? "答对" : "答错";
    if (s.substr(0, word.size()) != word) continue;
    std::string_view after = TrimBlanks(s.substr(word.size()));
    // Without an arrow this is ordinary chat: a line such as "答对了" falls through and ends up as a
    // message.
    if (after.substr(0, 2) == "->") return {Kind::GuessTarget, TrimBlanks(after.substr(2)), right};
  }
  if (afterColon(s, "我", rest)) return {Kind::MyMessage, rest};
  for (bool failure : {false, true}) {
    std::string_view word = failure ? "失败" : "成功";
    // The bare word is a result without text, but "成功了" has neither a colon nor an exact match and
    // stays a message.
    if (s == word) return {Kind::Result, {}, failure};
    if (afterColon(s, word, rest)) return {Kind::Result, rest, failure};
  }
  // A leading backslash forces a message: "\# one" is the text "# one". Only this one backslash
  // goes here; other escapes are left to Unescape().
  if (s[0] == '\\') return {Kind::Message, TrimBlanks(s.substr(1))};
  return {Kind::Message, s};
}

// The last "->" that is not escaped ("\->" stays text), or npos.
size_t arrowAt(std::string_view raw) {
  // Skipping the byte after each backslash keeps "\->" from matching, while in "\\->" the
  // backslashes pair up and the arrow counts. Taking the last match lets "a -> b -> c" jump to c
  // with the text "a -> b".
  size_t found = std::string_view::npos;
  for (size_t i = 0; i + 1 < raw.size(); ++i) {
    if (raw[i] == '\\') {
      ++i;
      continue;
    }
    if (raw[i] == '-' && raw[i + 1] == '>') found = i;
  }
  return found;
}

class Parser {
 public:
  Parser(const std::string& file, Diagnostics& out) : m_File(file), m_Out(out) {}

  // Sets m_Line first, because the handlers stamp it on what they store and on their errors.
  void Line(const SourceLine& line) {
    m_Line = line.number;
    Classified c = classify(line.text);
    switch (c.kind) {
      case Kind::Comment: return;
      case Kind::Label: return label(c.rest);
      case Kind::Setting: return setting(c);
      case Kind::Jump: return jump(c.rest);
      case Kind::Reply: return reply(c.rest);
      case Kind::Choice: return choice(c.rest, c.flag);
      case Kind::GuessTarget: return guessTarget(c.rest, c.flag);
      case Kind::MyMessage: return message(c.rest, true);
      case Kind::Message: return message(c.rest, false);
      case Kind::Result: return result(c.rest, c.flag);
    }
  }

  ParsedScript Finish() {
    // The error carries the label's own line, which may lie before lines already reported, so
    // diagnostics are not added in strict line order.
    if (m_PendingLabel) error(m_PendingLabelLine, fmt::format("label '{}' names no line (the script ends)", m_PendingLabel->c_str()));
    return std::move(m_Script);
  }

 private:
  void error(int line, std::string message) { m_Out.push_back({m_File, line, std::move(message)}); }
  void error(std::string message) { error(m_Line, std::move(message)); }

  // The node that the current line hangs under, or null (with the error said).
  ScriptNode* owner(const char* what) {
    if (!m_Current) {
      error(fmt::format("{} must follow the line of chat it belongs to", what));
      return nullptr;
    }
    if (m_Current->result) {
      error("a result ends the chat; nothing can follow it");
      return nullptr;
    }
    return m_Current;
  }

  // Fills `out` only when the name is well formed. Whether such a label exists is not known yet,
  // as it may be defined further down.
  bool target(std::string_view name, Target& out) {
    if (name.empty()) return error("a jump needs a label: -> name"), false;
    if (!IsLabel(name)) return error(fmt::format("'{}' is not a label (one word, at most 40 characters)", name)), false;
    out = {std::string(name), m_Line};
    return true;
  }

  bool text(std::string_view raw, std::string& out, const char* what) {
    // Unescaping comes before the checks, so they judge the text as it will be stored, including
    // line breaks written as \n.
    out = Unescape(raw);
    if (out.empty()) return error(fmt::format("{} needs its text", what)), false;
    if (std::string problem = TextProblem(out); !problem.empty()) return error(problem), false;
    return true;
  }

  void label(std::string_view name) {
    // A label cuts the tie to the node above: a reply or setting between a label and its message
    // is an error instead of landing on the previous node. It also ends the part where graph
    // settings are allowed.
    m_Current = nullptr;
    m_GraphSettingsOpen = false;
    if (m_PendingLabel)
      error(m_PendingLabelLine, fmt::format("label '{}' names no line (another label follows)", m_PendingLabel->c_str()));
    // Cleared before the new name is checked, so after a bad label the next node gets no label
    // rather than the older one.
    m_PendingLabel.reset();
    if (name.empty()) return error("a label needs a name: :: name");
    if (!IsLabel(name)) return error(fmt::format("'{}' is not a label (one word, at most 40 characters)", name));
    m_PendingLabel = std::string(name);
    m_PendingLabelLine = m_Line;
  }

  void setting(const Classified& c) {
    std::string name(c.name);
    if (name == "typeName" || name == "gameType") {
      if (!m_GraphSettingsOpen) return error(fmt::format("@{} belongs at the top, before the first line of chat", name));
      m_Script.graphSettings.push_back({name, Unescape(c.rest), m_Line});
      return;
    }
    // Tests m_Current directly instead of calling owner(), so a setting may also stand under a
    // result.
    if (!m_Current) return error(name.empty() ? "a setting needs a name: @name value"
                                              : fmt::format("@{} must follow the line of chat it belongs to", name));
    m_Current->settings.push_back({name, Unescape(c.rest), m_Line});
  }

  void jump(std::string_view name) {
    ScriptNode* node = owner("a jump");
    if (!node) return;
    Target t;
    if (!target(name, t)) return;
    if (node->jump) return error(fmt::format("this line already continues to '{}' (line {})", node->jump->label, node->jump->line));
    node->jump = t;
  }

  void reply(std::string_view raw) {
    ScriptNode* node = owner("a reply");
    if (!node) return;
    // The same exclusion is tested from the other side in choice() and guessTarget(), so it holds
    // whichever kind comes first.
    if (!node->choices.empty() || node->rightTarget || node->wrongTarget)
      return error("replies and picture choices cannot share a message");
    ScriptReply r;
    r.line = m_Line;
    size_t arrow = arrowAt(raw);
    // The arrow is looked for in the raw text, since after unescaping "\->" could not be told from
    // a real one. Without an arrow the target label stays empty, which means the next line of
    // chat.
    if (arrow != std::string_view::npos) {
      if (!target(TrimBlanks(raw.substr(arrow + 2)), r.target)) return;
      raw = TrimBlanks(raw.substr(0, arrow));
    }
    if (!text(raw, r.text, "a reply")) return;
    // Checked after the text, so a faulty third reply is reported for its own fault and not for
    // the count.
    if (node->replies.size() == 2) return error("a message offers at most two replies");
    node->replies.push_back(std::move(r));
  }

  void choice(std::string_view raw, bool right) {
    ScriptNode* node = owner("a picture choice");
    if (!node) return;
    if (!node->replies.empty()) return error("replies and picture choices cannot share a message");
    ScriptChoice c;
    c.isRight = right;
    c.line = m_Line;
    if (!text(raw, c.desc, "a picture choice")) return;
    if (node->choices.size() == 4) return error("a picture guess offers at most four choices");
    node->choices.push_back(std::move(c));
  }

  void guessTarget(std::string_view name, bool right) {
    ScriptNode* node = owner(right ? "答对" : "答错");
    if (!node) return;
    if (!node->replies.empty()) return error("replies and picture choices cannot share a message");
    std::optional<Target>& slot = right ? node->rightTarget : node->wrongTarget;
    Target t;
    if (!target(name, t)) return;
    if (slot) return error(fmt::format("{} is already given (line {})", right ? "答对" : "答错", slot->line));
    slot = t;
  }

  // Opens a node for the current line and hands it the waiting label. The returned reference is
  // good only until the next call, which may move the vector's contents.
  ScriptNode& node() {
    m_GraphSettingsOpen = false;
    ScriptNode& n = m_Script.nodes.emplace_back();
    n.line = m_Line;
    if (m_PendingLabel) {
      n.label = std::move(*m_PendingLabel);
      n.labelLine = m_PendingLabelLine;
      m_PendingLabel.reset();
    }
    m_Current = &n;
    return n;
  }

  void message(std::string_view raw, bool isMe) {
    ScriptNode& n = node();
    n.isMe = isMe;
    // The node already exists when its text is refused, so the lines under it still find their
    // owner and cause no follow-up errors.
    if (!text(raw, n.content, "a message")) return;
    // With an ASCII colon the marker would not match kPicture, and the line would pass as plain
    // text.
    if (n.content.starts_with("图片:")) return error("a picture is written 图片：name, with the full-width colon");
    size_t at = n.content.find(kPicture);
    if (at != std::string::npos && at != 0)
      return error("\"图片：\" must begin the message: the game shows any message holding it as a picture");
    if (at == 0 && n.content.find(kPicture, kPicture.size()) != std::string::npos)
      return error("\"图片：\" appears twice in one message");
    if (at == 0 && TrimBlanks(std::string_view(n.content).substr(kPicture.size())).empty())
      return error("a picture message needs the picture's name: 图片：name");
  }

  void result(std::string_view raw, bool failure) {
    ScriptNode& n = node();
    n.result = true;
    n.outcome = failure ? Outcome::Failure : Outcome::Success;
    n.word = Unescape(raw);
    // Only the characters are checked; unlike a message, a result may have an empty text.
    if (std::string problem = TextProblem(n.word); !problem.empty()) error(problem);
  }

  const std::string& m_File;
  Diagnostics& m_Out;
  ParsedScript m_Script;
  // The node the following lines hang under; node() re-points it after every emplace, so
  // it never dangles when the vector grows.
  ScriptNode* m_Current = nullptr;
  // Set between a label line and the node that takes it; empty otherwise.
  std::optional<std::string> m_PendingLabel;
  int m_PendingLabelLine = 0;
  bool m_GraphSettingsOpen = true;
  int m_Line = 0;
};

}  // namespace

bool IsLabel(std::string_view name) {
  // The limit counts characters, not bytes: 40 Chinese characters take 120 bytes and still pass.
  if (name.empty() || CharacterCount(name) > 40) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    auto c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) {
      // No ideographic space or full-width colon inside a label; other non-ASCII text is fine.
      if (name.substr(i, 3) == "\xE3\x80\x80" || name.substr(i, 3) == "：") return false;
      continue;
    }
    bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

bool ReadsAsPlainMessage(std::string_view line) {
  if (line.empty() || TrimBlanks(line) != line) return false;
  Classified c = classify(line);
  // A leading backslash also yields Kind::Message, but the rest is then shorter than the line;
  // comparing sizes rules that case out.
  return c.kind == Kind::Message && c.rest.size() == line.size();
}

ParsedScript ParseScript(const std::vector<SourceLine>& lines, const std::string& file, Diagnostics& out) {
  Parser parser(file, out);
  for (const SourceLine& line : lines) parser.Line(line);
  return parser.Finish();
}

}  // namespace chat_script
