// A label that types its own text out, one character every 4 frames, when it is first
// shown; SetText types a new text from the start (the one being typed is dropped and its
// completion never comes).
#pragma once

#include "engine/core/routine.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>
#include <string_view>

namespace chatgame {

class TypingText : public engine::Text {
 public:
  static constexpr int kFramesPerCharacter = 4;

  std::function<void()> onComplete;

  // Types `str` from an empty label.
  void SetText(std::string_view str);
  bool isTyping() const;
  const std::string& textCache() const { return m_TextCache; }

  void Start() override;

 private:
  void StartTyping();
  engine::Routine Type(std::string full);

  std::string m_TextCache;
  engine::RoutineHandle m_Typing;
};

// Types `full` into `label` (from empty, one character per 4 frames), then calls `done`.
// Shared by the typing widgets; an empty text is done at once.
engine::Routine TypeInto(engine::Text* label, std::string full, std::function<void()> done);

}  // namespace chatgame
