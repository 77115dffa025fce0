// Stacks a bubble cell: the name line (when shown) above the bubble, beside the avatar,
// and reports the cell's height to the chat list. It leaves the horizontal axis alone: the
// bubble keeps its own anchor (left for the NPC, right for the player) and its own fitted
// width, which a row layout could only place with last frame's width.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui.h"

namespace chatgame {

class MsgCellStack : public engine::UIBehaviour, public engine::LayoutSource, public engine::LayoutController {
 public:
  engine::Ref<engine::RectTransform> avatar;
  engine::Ref<engine::RectTransform> name;
  engine::Ref<engine::RectTransform> bubble;
  float nameGap = 6;
  float bottomPadding = 8;

  void CalculateLayoutInputVertical() override;
  float preferredHeight() const override { return m_Height; }
  float minHeight() const override { return m_Height; }
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float NameHeight() const;
  float m_Height = 0;
};

}  // namespace chatgame
