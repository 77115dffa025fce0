// A label: UTF-8 text in the UI font, laid out with our own CJK line breaking, drawn from
// the text cache (rasterised once per content and pixel size; colour is a tint, so colour
// tweens and scale pops never re-rasterise).
//
//   auto* label = obj->AddComponent<Text>();
//   label->SetText("今天天气真好，我们去公园吧！");
//   label->SetFontSize(44);  label->SetColor(Color::Hex(0x2B2640));
//   label->SetBestFit(true);  label->SetBestFitRange(43, 66);   // shrink to fit the rect
//   ... after layout: label->lineCount(), label->fitsRect(), label->resolvedFontSize()
#pragma once

#include "engine/render/text_cache.h"
#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

class Text : public Graphic, public LayoutSource {
 public:
  const std::string& text() const { return m_Text; }
  void SetText(std::string_view text);
  int fontSize() const { return m_FontSize; }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return m_Style; }
  void SetFontStyle(FontStyle style);
  bool bold() const { return m_Style == FontStyle::Bold; }
  void SetBold(bool bold) { SetFontStyle(bold ? FontStyle::Bold : FontStyle::Regular); }

  // Best fit: the largest size in [min, max] at which the text fits the rect.
  bool bestFit() const { return m_BestFit; }
  void SetBestFit(bool on);
  int bestFitMinSize() const { return m_MinSize; }
  int bestFitMaxSize() const { return m_MaxSize; }
  void SetBestFitMinSize(int size);
  void SetBestFitMaxSize(int size);
  void SetBestFitRange(int minSize, int maxSize);

  Alignment alignment() const { return m_Alignment; }
  void SetAlignment(Alignment a);
  HorizontalOverflow horizontalOverflow() const { return m_HorizontalOverflow; }
  void SetHorizontalOverflow(HorizontalOverflow o);
  VerticalOverflow verticalOverflow() const { return m_VerticalOverflow; }
  void SetVerticalOverflow(VerticalOverflow o);
  // Multiplies the 1.35 × size line height.
  float lineSpacing() const { return m_LineSpacing; }
  void SetLineSpacing(float spacing);

  // ---- results of the last layout (computed on demand for the current rect) ----
  int lineCount();
  // Whether every character fits the rect (with best fit: whether it fits at the min size).
  bool fitsRect();
  // The size actually used (best fit picks it).
  int resolvedFontSize();
  const TextLayout& layout();

  // ---- layout ----
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

  void Draw(render::DrawContext& context, const Affine2D& toScreen, Color multiply) override;
  Rect localBounds() const override;
  void OnRectTransformDimensionsChange() override;

 private:
  void Changed();
  void EnsureLayout();
  Rect BlockRect();  // where the visible lines go, local space

  std::string m_Text;
  int m_FontSize = 44;
  FontStyle m_Style = FontStyle::Regular;
  bool m_BestFit = false;
  int m_MinSize = 10;
  int m_MaxSize = 66;
  Alignment m_Alignment = Alignment::UpperLeft;
  HorizontalOverflow m_HorizontalOverflow = HorizontalOverflow::Wrap;
  VerticalOverflow m_VerticalOverflow = VerticalOverflow::Truncate;
  float m_LineSpacing = 1;

  // Layout cache, valid for m_LayoutVersion at m_LayoutSize.
  unsigned m_Version = 1;
  unsigned m_LayoutVersion = 0;
  Vec2 m_LayoutSize{-1, -1};
  TextLayout m_Layout;
  int m_Resolved = 44;
  bool m_Fits = true;
  int m_VisibleLines = 0;
  mutable unsigned m_PreferredVersion = 0;
  mutable float m_PreferredWidth = 0;
  mutable float m_PreferredHeight = 0;
  mutable float m_PreferredHeightWidth = -1;

  // Raster in use, valid for m_RasterVersion at m_RasterPixels.
  std::shared_ptr<const RasterText> m_Raster;
  unsigned m_RasterVersion = 0;
  int m_RasterPixels = 0;
  Vec2 m_RasterSize{-1, -1};
  unsigned m_RasterGeneration = 0;
};

}  // namespace engine
