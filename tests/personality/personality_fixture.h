// The personality tests' screens over the real game booted headless: the test scene playing
// a small fixture file (or any text) as a test of the table, and the test list in the main
// scene with stored values the case chooses.
#pragma once

#include "base/scene_type.h"
#include "base/utils.h"
#include "base/view_manager.h"
#include "chat/msg_cell_component.h"
#include "data/game_manager.h"
#include "data/test_file.h"
#include "data/text_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/ui.h"
#include "personality/test.h"
#include "personality/test_view_controller.h"
#include "tests/support/screen_fixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace personality_test {

using nlohmann::json;

inline std::string Key(const std::string& path) { return chatgame::AnswerPathDigest(path); }

// Two questions: 1 offers four answers (A, B lead to 2; C, D end the test), 2 offers two.
// Labels and texts carry blanks and half-width punctuation; a title carries the lead
// "我的结果：" and a line break.
inline json FixtureTest() {
  auto option = [](const char* name, const char* text, const char* value, const char* qid) {
    return json{{"name", name}, {"text", text}, {"value", value}, {"question", ""}, {"qid", qid}};
  };
  json file;
  file["conclusions"] = {{"cat", {{"result", "我的结果：黏人\n小猫"}, {"desc", "你很黏人, 也很可爱."}}},
                         {"dog", {{"result", "热情小狗"}, {"desc", "你热情又忠诚。"}}}};
  file["results"] = json::array();
  for (const char* path : {"A:1;A:1", "A:1;B:2", "B:2;A:1", "B:2;B:2"})
    file["results"].push_back({{"key", Key(path)}, {"cid", std::string(path) == "A:1;B:2" ? "cat" : "dog"}});
  for (const char* path : {"C:3", "D:4"}) file["results"].push_back({{"key", Key(path)}, {"cid", "dog"}});
  file["questions"] = {
      {{"id", "1"}, {"text", "周末 想做什么?"},
       {"options", {option("A", "好 的, 走吧?", "1", "2"), option("B", "在家.", "2", "2"), option("C", "都行", "3", "0"),
                    option("D", "再说吧", "4", "0")}}},
      {{"id", "2"}, {"text", "和谁一起?"}, {"options", {option("A", "好朋友", "1", "0"), option("B", "一个人", "2", "0")}}}};
  return file;
}

class PersonalityTest : public testing_support::ScreenFixture {
 protected:
  // Boots into the test scene playing `text` as the table's test "test1", as PlayTest
  // would leave it (`loaded` false: the file was missing).
  void PlayTestFile(const std::string& text, bool firstTime = true, bool loaded = true) {
    Boot(int(chatgame::SceneType::Test), [text, firstTime, loaded] {
      chatgame::TextAsset file{"TestDatas/test1", text, loaded};
      chatgame::Test::UseDataFile(file, firstTime);
      chatgame::GameManager::Instance()->prevGameType = chatgame::GameplayType::Test;
      chatgame::GameManager::Instance()->UpdateCheckInTime();  // the map opens without the check-in
    });
    game->StepSeconds(0.5);  // the intro is up
  }

  chatgame::TestViewController* view() const { return engine::FindObjectOfType<chatgame::TestViewController>(); }
  chatgame::Test* driver() const { return engine::FindObjectOfType<chatgame::Test>(); }

  void CloseIntro() { ASSERT_TRUE(ui->Tap("TestIntroView")); }

  // The question bubbles in the list (the one being replaced this frame is out already).
  std::vector<chatgame::MsgCellComponent*> Questions() const {
    std::vector<chatgame::MsgCellComponent*> cells;
    for (auto& child : view()->scrollRect->content()->gameObject()->children())
      if (auto* cell = child->GetComponent<chatgame::MsgCellComponent>())
        if (child->activeSelf() && !child->isDestroyRequested()) cells.push_back(cell);
    return cells;
  }
  std::string Question() const {
    auto cells = Questions();
    return cells.size() == 1 ? cells[0]->text->text() : "(" + std::to_string(cells.size()) + " questions)";
  }

  // The answer labels once they have popped in and take taps (empty before).
  std::vector<std::string> Answers() const {
    std::vector<std::string> labels;
    engine::GameObject* group = view()->activeBtnGroup();
    if (!group || !group->activeInHierarchy()) return labels;
    for (auto& child : group->children()) {
      if (!child->activeSelf()) continue;
      auto* button = child->GetComponent<engine::Button>();
      if (!button || !button->IsInteractable() || child->children().front()->transform()->localScale().x < 0.999f) return {};
      labels.push_back(child->GetComponentInChildren<engine::Text>()->text());
    }
    return labels;
  }
  // Waits for the answers, then taps answer `index` (0 = A).
  void Answer(int index) {
    ASSERT_TRUE(game->StepUntil([this] { return !Answers().empty(); }, 3));
    std::string button = std::string("UICanvas/TestView/Bottom/ReplyDefault/DefaultBtn") + char('A' + index);
    ASSERT_TRUE(ui->Tap(button)) << button;
  }

  bool Showing(const engine::Ref<engine::GameObject>& object) const { return object && object->activeInHierarchy(); }
  bool InScene(chatgame::SceneType scene) {
    return game->StepUntil([&] { return game->activeSceneIndex() == int(scene); }, 3);
  }
};

}  // namespace personality_test
