/*
 * Measures a bubble cell and sets its parts one below the other. The two layout steps share no
 * state: one stores m_Height for the height getters, the other measures name and bubble again.
 * Both count a hidden name as nothing, which keeps the reported height in step with the placement.
 */
#include "chat/msg_cell_stack.h"

#include <algorithm>

namespace chatgame {

float MsgCellStack::NameHeight() const {
  if (!name || !name->gameObject()->activeSelf()) return 0;
  // A shown name of 30 gives 36 with the default gap; a hidden one takes no gap either.
  return engine::layout::GetPreferredSize(name.get(), engine::Axis::Vertical) + nameGap;
}

void MsgCellStack::CalculateLayoutInputVertical() {
  float avatarHeight = avatar ? avatar->rect().height : 0;
  float bubbleHeight = bubble ? engine::layout::GetPreferredSize(bubble.get(), engine::Axis::Vertical) : 0;
  m_Height = std::max(avatarHeight, NameHeight() + bubbleHeight) + bottomPadding;
}

void MsgCellStack::SetLayoutVertical() {
  float top = 0;
  if (name && name->gameObject()->activeSelf()) {
    float h = engine::layout::GetPreferredSize(name.get(), engine::Axis::Vertical);
    name->SetInsetAndSizeFromParentEdge(engine::RectEdge::Top, 0, h);
    top = h + nameGap;
  }
  if (bubble)
    bubble->SetInsetAndSizeFromParentEdge(engine::RectEdge::Top, top,
                                          engine::layout::GetPreferredSize(bubble.get(), engine::Axis::Vertical));
}

void MsgCellStack::OnEnable() {
  if (auto* rt = rectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void MsgCellStack::OnDisable() {
  if (auto* rt = rectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace chatgame
