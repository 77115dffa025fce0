/*
 * Runs the mini-game screen: Awake hides the panels and picks the skip or the back button, then
 * Start leads to Init, which starts the music and fills the lead-in banner. After that the screen
 * reacts to calls from outside, such as the skip button, a game's hint or the notice of an
 * unplayable level. Most objects it touches may be absent and are then passed over.
 */
#include "minigames/mini_game_view_controller.h"

#include "data/content_json.h"
#include "data/data_manager.h"
#include "data/game_manager.h"
#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/ui.h"
#include "minigames/mini_game_base.h"
#include "widgets/sounds.h"

namespace chatgame {

namespace {
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void MiniGameViewController::Awake() {
  setActive(winPanel, false);
  setActive(successPanel, false);
  setActive(losePanel, false);
  setActive(noticeView, false);
  setActive(leadInBanner, false);
  if (hint) hint->gameObject()->SetActive(false);
  // Only the newest level can be skipped; a replayed one can be left.
  bool newest = GameManager::Instance()->IsPlayingLastLevel();
  setActive(skipBtn, newest);
  setActive(backBtn, !newest);
}

void MiniGameViewController::Start() {
  // Naming ViewController here steps over GameViewController::Start, so Init has to be called by
  // hand below.
  ViewController::Start();  // the screens' start, not the chat's
  Init();
}

void MiniGameViewController::Init() {
  sounds::PlayMusic(kMusic);
  const LevelData* level = GameManager::Instance()->CurrentLevelData();
  std::string leadIn = level ? LeadInOfLevel(level->level) : std::string();
  if (leadInText) leadInText->SetText(leadIn);
  // The banner shows just when there is text, so a level without a lead-in leaves no empty pill.
  setActive(leadInBanner, !leadIn.empty());
}

std::string MiniGameViewController::LeadInOfLevel(int level) {
  std::string number = std::to_string(level);
  for (const nlohmann::json& row : DataManager::Instance()->LevelTable()) {
    // Numbers are compared as text: level 12 looks for "12". Rows that are not objects or lack a
    // "Number" are passed over, and the first match decides the result even if it has no lead-in.
    if (!row.is_object() || !row.contains("Number") || TextOf(row["Number"]) != number) continue;
    if (!row.contains("leadIn")) return {};
    const nlohmann::json& leadIn = row["leadIn"];
    if (!leadIn.is_string()) {
      engine::log::Error("Level table: level {} has a \"leadIn\" that is not text; none is shown", level);
      return {};
    }
    return leadIn.get<std::string>();
  }
  return {};
}

void MiniGameViewController::OnClickSkipBtn() {
  if (auto* game = engine::FindObjectOfType<MiniGameBase>()) game->Skip();
  else engine::log::Error("Mini-game screen: there is no mini-game in this scene to skip");
}

void MiniGameViewController::ShowUnplayableNotice() {
  // Awake hides the notice and may show the skip button, so this has to run after it to have a
  // lasting effect.
  setActive(skipBtn, false);
  setActive(backBtn, true);
  if (noticeText) noticeText->SetText(kUnplayableNotice);
  setActive(noticeView, true);
}

void MiniGameViewController::ShowHint(std::string_view text, float seconds) {
  engine::CanvasGroup* group = hint.get();
  if (!group) return;
  if (hintText) hintText->SetText(text);
  // A fade still running from an earlier hint would go on dimming the new text and then hide it,
  // so it is ended before alpha returns to 1. SetTarget below ties the fade to the group, which is
  // how this call finds it.
  engine::tweens::Kill(group);
  group->SetAlpha(1);
  group->gameObject()->SetActive(true);
  // With the default of 1 second the text stays at full strength for 1.0 s, fades for 0.35 s and
  // is switched off at about 1.35 s.
  engine::tweens::Float([group](float a) { group->SetAlpha(a); }, 1, 0, 0.35f)
      .SetDelay(seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(group)
      .OnComplete([group] { group->gameObject()->SetActive(false); });
}

// Stays true during the fade, since the object is switched off at its end.
bool MiniGameViewController::isShowingHint() const { return hint && hint->gameObject()->activeInHierarchy(); }

bool MiniGameViewController::isShowingNotice() const { return noticeView && noticeView->activeInHierarchy(); }

}  // namespace chatgame
