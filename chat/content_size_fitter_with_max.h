// A content size fitter with caps: a bubble grows with its text up to maxWidth and then
// wraps. 0 or less means no cap; only the preferred- and minimum-size modes are capped.
#pragma once

#include "engine/ui/content_size_fitter.h"

namespace chatgame {

class ContentSizeFitterWithMax : public engine::ContentSizeFitter {
 public:
  float maxWidth() const { return m_MaxWidth; }
  float maxHeight() const { return m_MaxHeight; }
  void SetMaxWidth(float value);
  void SetMaxHeight(float value);

 protected:
  float AdjustFittedSize(engine::Axis axis, FitMode mode, float size) override;

 private:
  float m_MaxWidth = 0;
  float m_MaxHeight = 0;
};

}  // namespace chatgame
