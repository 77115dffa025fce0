/*
 * Passes both buttons' taps to the one action the list attaches to the row, and switches the lock
 * button between its price faces and into its dimmed look.
 */
#include "personality/test_cell_component.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace chatgame {

namespace {
constexpr float kHalfTransparent = 0.5f;
}

void TestCellComponent::OnClickBtn() {
  if (onClickBtn) onClickBtn();
}

void TestCellComponent::SetLayout(std::string_view key) {
  // A key that matches no layout hides them all.
  for (auto& layout : layouts)
    for (auto& object : layout.objects)
      if (object) object->SetActive(layout.key == key);
}

void TestCellComponent::DimLockingBtn() {
  m_Dimmed = true;
  // The price fades with the face; the button still answers (with the toast).
  if (lockingBtn)
    if (auto* group = lockingBtn->GetComponent<engine::CanvasGroup>()) group->alpha = kHalfTransparent;
  if (!lockingBtnImage) return;
  if (halfTransparencySprite) lockingBtnImage->SetSprite(halfTransparencySprite);
  // Scaling the present alpha compounds, so a second call on the same row would halve it again.
  engine::Color colour = lockingBtnImage->color();
  colour.a *= kHalfTransparent;
  lockingBtnImage->SetColor(colour);
}

}  // namespace chatgame
