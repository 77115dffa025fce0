// A short dialogue typed line by line into a label: each line is typed (one character
// every 4 frames), stays 1.5 s, then the next begins; onComplete comes once after the last.
// A tap completes the line being typed (the pause still follows) or skips the pause.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace chatgame {

class DialogView : public engine::Behaviour {
 public:
  static constexpr float kLinePause = 1.5f;

  std::string words;  // one line per text line
  engine::Ref<engine::Text> text;
  std::function<void()> onComplete;

  void Init();
  void SetLines(std::vector<std::string> lines);
  void Play();
  void OnClick();
  void Next();

  int currentLineIdx() const { return m_CurrentLineIdx; }
  bool isTyping() const;
  const std::vector<std::string>& lines() const { return m_Lines; }

  void Awake() override { Init(); }

 private:
  void TypeLine(int index);
  void ScheduleNext();
  void Finish();

  int m_CurrentLineIdx = 0;
  engine::RoutineHandle m_TextRoutine;
  engine::RoutineHandle m_NextRoutine;
  std::vector<std::string> m_Lines;
};

}  // namespace chatgame
