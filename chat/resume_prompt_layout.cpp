// The card that greets a chat left half-way: who it is with, which chat, and the choice
// between going on where the player left and starting over. Only its buttons lead on; a
// tap beside the card does nothing, and the back button still leads to the map.
#include "chat/game_view_controller.h"
#include "chat/game_view_controller_layout.h"
#include "engine/core/game_object.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame {

void BuildResumePrompt(engine::RectTransform* screen, GameViewController& view) {
  GameViewController* v = &view;
  auto* layer = kit::Dim(screen, "ResumeView");
  auto* card = kit::Card(layer, "Card", {820, 780});
  kit::Place(card, {0.5f, 0.5f}, {0, 40});

  auto* avatar = kit::ImageNode(card, "Avatar", "", engine::Color::White());
  kit::Place(avatar->rectTransform(), {0.5f, 1}, {0, 110}, {220, 220});
  avatar->SetPreserveAspect(true);
  avatar->raycastTarget = false;
  view.resumeAvatar = avatar;
  auto* npcRect = kit::Node(card, "NpcName");
  kit::Place(npcRect, {0.5f, 1}, {0, -130}, {720, 56});
  auto* npc = ChatText(npcRect, "", 40, style::kSecondaryText);
  auto* levelRect = kit::Node(card, "LevelName");
  kit::Place(levelRect, {0.5f, 1}, {0, -190}, {720, 130});
  auto* level = ChatText(levelRect, "", 60, style::kText);
  level->SetBold(true);
  level->SetBestFit(true);
  level->SetBestFitRange(40, 60);
  auto* noteRect = kit::Node(card, "Note");
  kit::Place(noteRect, {0.5f, 1}, {0, -330}, {720, 60});
  ChatText(noteRect, "上次的对话还没有聊完", style::kCaptionSize + 4, style::kSecondaryText);

  auto* resume = kit::PrimaryButton(card, "ResumeBtn", "继续上次的对话", {640, 140});
  kit::Place(resume->transform(), {0.5f, 0}, {0, 230});
  resume->onClick.Subscribe([v] { v->OnClickResume(); });
  auto* restart = kit::SecondaryButton(card, "RestartBtn", "重新开始", {640, 120});
  kit::Place(restart->transform(), {0.5f, 0}, {0, 80});
  if (auto* face = restart->transform()->Find("Face")) {
    // On the white card the secondary pill needs a face of its own to read as a button.
    if (auto* image = face->gameObject()->GetComponent<engine::Image>()) image->SetColor(style::kBackground);
  }
  restart->onClick.Subscribe([v] { v->OnClickRestart(); });

  view.resumeView = layer->gameObject();
  view.resumeNpcName = npc;
  view.resumeLevelName = level;
}

}  // namespace chatgame
