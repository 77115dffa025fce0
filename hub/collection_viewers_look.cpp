/*
 * Builds two shared parts of the viewers' look, a button recoloured for use on a card and a card
 * over a dimming mask, and leaves the clicks for the caller to bind.
 */
#include "hub/collection_viewers_look.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"
#include "widgets/style.h"
#include "widgets/ui_kit.h"

namespace chatgame::viewer_look {

engine::Button* SecondaryOnCard(engine::Transform* parent, std::string name, std::string_view label, engine::Vec2 size) {
  engine::Button* button = kit::SecondaryButton(parent, std::move(name), label, size);
  // The face is found by name; without it the button silently keeps its stock colour.
  if (auto* face = button->transform()->Find("Face"))
    if (auto* image = face->gameObject()->GetComponent<engine::Image>()) image->SetColor(style::kBackground);
  return button;
}

engine::RectTransform* DimmedCard(engine::RectTransform* screen, engine::Vec2 size, engine::Button*& maskButton,
                                  engine::Button*& closeButton) {
  // Made before the card, so the card draws above it.
  auto* mask = kit::Dim(screen, "Mask");
  maskButton = mask->gameObject()->AddComponent<engine::Button>();
  maskButton->transition = engine::Transition::None;
  auto* card = kit::Card(screen, "Card", size);
  kit::Place(card, {0.5f, 0.5f}, {0, 0});
  closeButton = kit::IconButton(card, "CloseBtn", "icon_close", 96, style::kSecondaryText, style::kBackground);
  kit::Place(closeButton->transform(), {1, 1}, {-style::kSpace3, -style::kSpace3});
  return card;
}

}  // namespace chatgame::viewer_look
