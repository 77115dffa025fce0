/*
 * Types text into a label with a coroutine that shows a longer prefix every few frames. TypingText
 * keeps the full text in m_TextCache and its routine in m_Typing; Start and SetText both lead to
 * StartTyping, which stops the old routine first.
 */
#include "chat/typing_text.h"

#include "engine/render/utf8.h"

#include <vector>

namespace chatgame {

engine::Routine TypeInto(engine::Text* label, std::string full, std::function<void()> done) {
  // Cutting at these ends never splits a multi-byte character: "aé" gives 1 and 3.
  std::vector<size_t> ends;  // byte length of the first 1, 2, … characters
  engine::utf8::ForEach(full, [&](char32_t, size_t at, size_t length) { ends.push_back(at + length); });
  // The qualified call skips TypingText::SetText, which would start the typing over.
  label->engine::Text::SetText("");
  for (size_t shown = 0; shown < ends.size(); ++shown) {
    label->engine::Text::SetText(std::string_view(full).substr(0, ends[shown]));
    for (int f = 0; f < TypingText::kFramesPerCharacter; ++f) co_await engine::NextFrame();
  }
  if (done) done();
}

void TypingText::Start() {
  Text::Start();
  m_TextCache = text();
  StartTyping();
}

void TypingText::SetText(std::string_view str) {
  m_TextCache = std::string(str);
  StartTyping();
}

bool TypingText::isTyping() const { return engine::routines::IsRunning(m_Typing); }

void TypingText::StartTyping() {
  if (m_Typing) StopRoutine(m_Typing);
  m_Typing = {};
  m_Typing = StartRoutine(TypeInto(this, m_TextCache, [this] {
    if (onComplete) onComplete();
  }));
}

}  // namespace chatgame
