/*
 * Works out how tall a chat cell must be and places its name and bubble from the top edge down.
 * CalculateLayoutInputVertical stores the height in m_Height, while SetLayoutVertical measures the
 * parts again for their offsets. Enabling or disabling the component asks for a new layout pass.
 */
#include "chat/msg_cell_layout.h"

#include <algorithm>

namespace chatgame {

float MsgCellLayout::NameHeight() const {
  if (!name || !name->gameObject()->activeSelf()) return 0;
  return engine::layout::GetPreferredSize(name.get(), engine::Axis::Vertical) + nameGap;
}

void MsgCellLayout::CalculateLayoutInputVertical() {
  float avatarHeight = avatar ? avatar->rect().height : 0;
  float bubbleHeight = bubble ? engine::layout::GetPreferredSize(bubble.get(), engine::Axis::Vertical) : 0;
  // An avatar of 80, a name part of 36 and a bubble of 100 give max(80, 136), plus the padding.
  m_Height = std::max(avatarHeight, NameHeight() + bubbleHeight) + bottomPadding;
}

void MsgCellLayout::SetLayoutVertical() {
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

void MsgCellLayout::OnEnable() {
  if (auto* rt = rectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void MsgCellLayout::OnDisable() {
  if (auto* rt = rectTransform()) engine::LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace chatgame
