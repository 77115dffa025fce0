/*
 * Runs a dialogue as a chain of two routines, one typing a line and one waiting after it. Play
 * starts the chain, Next moves it on, and Finish ends it once the index passes the last line. Each
 * routine clears its own handle before it calls on, so a set handle means work that can still be
 * stopped.
 */
#include "chat/dialog_view.h"

#include "chat/typing_text.h"
#include "engine/ui/text.h"

namespace chatgame {

// Splits words at each line feed and keeps empty lines: "a\nb\n" gives "a", "b" and "". Empty
// words still give one empty line, so an empty list comes from SetLines.
void DialogView::Init() {
  m_Lines.clear();
  size_t start = 0;
  for (;;) {
    size_t end = words.find('\n', start);
    std::string line = words.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Text written on another system may carry CR LF line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    m_Lines.push_back(std::move(line));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}

void DialogView::SetLines(std::vector<std::string> lines) { m_Lines = std::move(lines); }

bool DialogView::isTyping() const { return engine::routines::IsRunning(m_TextRoutine); }

void DialogView::Play() {
  m_CurrentLineIdx = 0;
  if (m_Lines.empty()) {
    Finish();  // nothing to say: done at once
    return;
  }
  TypeLine(0);
}

void DialogView::TypeLine(int index) {
  if (!text) return;
  if (m_TextRoutine) StopRoutine(m_TextRoutine);
  m_TextRoutine = {};
  m_TextRoutine = StartRoutine(TypeInto(text.get(), m_Lines[size_t(index)], [this] {
    m_TextRoutine = {};
    ScheduleNext();
  }));
}

void DialogView::ScheduleNext() {
  if (m_NextRoutine) StopRoutine(m_NextRoutine);
  // The view is passed as a parameter because a coroutine keeps its parameters; a capture would
  // belong to the lambda object, which is gone when the wait ends.
  auto wait = [](DialogView* self) -> engine::Routine {
    co_await engine::WaitForSeconds(kLinePause);
    // Cleared first, or Next would stop the very routine it is being called from.
    self->m_NextRoutine = {};
    self->Next();
  };
  m_NextRoutine = StartRoutine(wait(this));
}

void DialogView::OnClick() {
  if (isTyping()) {
    StopRoutine(m_TextRoutine);
    m_TextRoutine = {};
    if (text && size_t(m_CurrentLineIdx) < m_Lines.size()) text->SetText(m_Lines[size_t(m_CurrentLineIdx)]);
    ScheduleNext();
  } else {
    Next();
  }
}

void DialogView::Next() {
  if (m_NextRoutine) StopRoutine(m_NextRoutine);
  m_NextRoutine = {};
  ++m_CurrentLineIdx;
  if (size_t(m_CurrentLineIdx) < m_Lines.size()) TypeLine(m_CurrentLineIdx);
  else Finish();
}

void DialogView::Finish() {
  if (!onComplete) return;
  // The callback is moved out before it runs, so further taps cannot fire it again and it may
  // itself set a new onComplete.
  auto done = std::move(onComplete);
  onComplete = nullptr;
  done();
}

}  // namespace chatgame
