// Text: best-fit search, truncation, preferred sizes and cached drawing.
#include "engine/ui/text.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kSlack = 0.5f;  // layout units of rounding tolerance when checking fit
}

// The layout, preferred size and raster caches each remember the version they were built for, so
// raising it makes all of them stale. Nothing is measured here; the work waits for the next read
// or draw.
void Text::Changed() {
  ++m_Version;
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::SetText(std::string_view text) {
  if (text == m_Text) return;
  m_Text = std::string(text);
  Changed();
}

void Text::SetFontSize(int size) {
  size = std::max(1, size);
  if (size == m_FontSize) return;
  m_FontSize = size;
  Changed();
}

void Text::SetFontStyle(FontStyle style) {
  if (style == m_Style) return;
  m_Style = style;
  Changed();
}

void Text::SetBestFit(bool on) {
  if (on == m_BestFit) return;
  m_BestFit = on;
  Changed();
}

// The bound just set can move the other one: with a range of 10 to 66, a minimum of 80 gives 80 to
// 80, and a maximum of 5 gives 10 to 10.
void Text::SetBestFitMinSize(int size) { SetBestFitRange(size, m_MaxSize); }
void Text::SetBestFitMaxSize(int size) { SetBestFitRange(m_MinSize, size); }

void Text::SetBestFitRange(int minSize, int maxSize) {
  minSize = std::max(1, minSize);
  maxSize = std::max(minSize, maxSize);
  if (minSize == m_MinSize && maxSize == m_MaxSize) return;
  m_MinSize = minSize;
  m_MaxSize = maxSize;
  Changed();
}

void Text::SetAlignment(Alignment a) {
  if (a == m_Alignment) return;
  m_Alignment = a;
  // Alignment leaves the measured size alone, so the layout is not marked dirty, but the raster
  // request carries the horizontal alignment and needs the new version.
  ++m_Version;
  SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalOverflow o) {
  if (o == m_HorizontalOverflow) return;
  m_HorizontalOverflow = o;
  Changed();
}

void Text::SetVerticalOverflow(VerticalOverflow o) {
  if (o == m_VerticalOverflow) return;
  m_VerticalOverflow = o;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == m_LineSpacing) return;
  m_LineSpacing = spacing;
  Changed();
}

void Text::OnRectTransformDimensionsChange() { Graphic::OnRectTransformDimensionsChange(); }

// Rebuilds only when the version or the rect size has changed. Code that reads m_Layout,
// m_Resolved, m_Fits or m_VisibleLines must call this first.
void Text::EnsureLayout() {
  Vec2 size = rectTransform() ? rectTransform()->rect().size() : Vec2();
  if (m_LayoutVersion == m_Version && size == m_LayoutSize) return;
  m_LayoutVersion = m_Version;
  m_LayoutSize = size;
  bool wrap = m_HorizontalOverflow == HorizontalOverflow::Wrap;
  auto at = [&](int px) {
    TextLayoutSettings s;
    s.fontSize = float(px);
    s.style = m_Style;
    s.lineSpacing = m_LineSpacing;
    s.wrap = wrap;
    s.wrapWidth = size.x;
    return LayoutText(m_Text, s);
  };
  auto fits = [&](const TextLayout& l) {
    bool h = l.width <= size.x + kSlack;
    bool v = m_VerticalOverflow == VerticalOverflow::Overflow || l.height <= size.y + kSlack;
    return h && v;
  };
  if (m_BestFit) {
    int lo = m_MinSize, hi = m_MaxSize, best = -1;
    TextLayout bestLayout;
    // Binary search for the largest fitting size, which assumes that once a size fails, larger
    // ones fail too. For 43 to 66 the first try is 54; if it fits, 60 is next, and at most five
    // layouts are made.
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      TextLayout l = at(mid);
      if (fits(l)) {
        best = mid;
        bestLayout = std::move(l);
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    // Not even the minimum fits: it is used anyway, and the overflow modes decide what shows.
    if (best < 0) {
      m_Resolved = m_MinSize;
      m_Layout = at(m_MinSize);
      m_Fits = false;
    } else {
      m_Resolved = best;
      m_Layout = std::move(bestLayout);
      m_Fits = true;
    }
  } else {
    m_Resolved = m_FontSize;
    m_Layout = at(m_FontSize);
    m_Fits = fits(m_Layout);
  }
  int total = int(m_Layout.lines.size());
  // Only whole lines count. With a line height of 60 and a rect 119.6 high, (119.6 + 0.5) / 60
  // floors to 2; without the slack the second line would vanish. A rect too low for one line gives
  // 0 or less, and Draw then stops early.
  if (m_VerticalOverflow == VerticalOverflow::Truncate && m_Layout.lineHeight > 0)
    m_VisibleLines = std::min(total, int(std::floor((size.y + kSlack) / m_Layout.lineHeight)));
  else
    m_VisibleLines = total;
  if (m_Text.empty()) m_Fits = true;
}

int Text::lineCount() {
  EnsureLayout();
  return m_Text.empty() ? 0 : int(m_Layout.lines.size());
}

bool Text::fitsRect() {
  EnsureLayout();
  return m_Fits;
}

int Text::resolvedFontSize() {
  EnsureLayout();
  return m_Resolved;
}

const TextLayout& Text::layout() {
  EnsureLayout();
  return m_Layout;
}

float Text::preferredWidth() const {
  if (m_PreferredVersion != m_Version) {
    TextLayoutSettings s;
    s.fontSize = float(m_FontSize);
    s.style = m_Style;
    s.lineSpacing = m_LineSpacing;
    s.wrap = false;
    m_PreferredWidth = LayoutText(m_Text, s).width;
    m_PreferredVersion = m_Version;
    // Forces preferredHeight to measure again even if the width is unchanged, since its cache is
    // keyed on width alone.
    m_PreferredHeightWidth = -1;
  }
  return std::ceil(m_PreferredWidth);
}

float Text::preferredHeight() const {
  preferredWidth();  // refreshes the cache version
  float width = rectTransform() ? rectTransform()->rect().width : 0;
  if (m_PreferredHeightWidth != width) {
    TextLayoutSettings s;
    // Measured at m_FontSize even with best fit on, so the preferred size does not depend on the
    // size the search picks.
    s.fontSize = float(m_FontSize);
    s.style = m_Style;
    s.lineSpacing = m_LineSpacing;
    s.wrap = m_HorizontalOverflow == HorizontalOverflow::Wrap;
    s.wrapWidth = width;
    m_PreferredHeight = m_Text.empty() ? 0 : LayoutText(m_Text, s).height;
    m_PreferredHeightWidth = width;
  }
  return std::ceil(m_PreferredHeight);
}

Rect Text::BlockRect() {
  EnsureLayout();
  Rect r = rectTransform() ? rectTransform()->rect() : Rect();
  float w = m_Layout.width;
  float h = m_Layout.lineHeight * float(m_VisibleLines);
  // Relies on Alignment listing its values row by row, three to a row: MiddleRight is 5, giving
  // column 2 and row 1. Reordering the enum would break this and the same arithmetic in Draw.
  int col = int(m_Alignment) % 3, row = int(m_Alignment) / 3;
  float x = col == 0 ? r.xMin() : col == 1 ? r.center().x - w / 2 : r.xMax() - w;
  float top = row == 0 ? r.yMax() : row == 1 ? r.center().y + h / 2 : r.yMin() + h;
  return Rect(x, top - h, w, h);
}

Rect Text::localBounds() const {
  // Overflowing text may reach past the rect; cull on the union.
  Rect r = rectTransform() ? rectTransform()->rect() : Rect();
  if (m_HorizontalOverflow == HorizontalOverflow::Wrap && m_VerticalOverflow == VerticalOverflow::Truncate) return r;
  // BlockRect may refresh the layout cache, whose fields are not mutable, hence the cast.
  Rect b = const_cast<Text*>(this)->BlockRect();
  float x0 = std::min(r.xMin(), b.xMin()), y0 = std::min(r.yMin(), b.yMin());
  float x1 = std::max(r.xMax(), b.xMax()), y1 = std::max(r.yMax(), b.yMax());
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

void Text::Draw(render::DrawContext& context, const Affine2D& toScreen, Color multiply) {
  EnsureLayout();
  if (m_Text.empty() || m_VisibleLines <= 0) return;
  Canvas* c = canvas();
  float scale = c ? c->scaleFactor() : 1.0f;
  // Glyphs are rasterised at their on-screen size: 44 units at a canvas scale of 1.5 become 66
  // pixels. Scale in toScreen beyond the canvas factor is left out, so animating it keeps the same
  // raster.
  int px = std::max(1, int(std::lround(float(m_Resolved) * scale)));
  Vec2 size = m_LayoutSize;
  if (!m_Raster || m_RasterVersion != m_Version || m_RasterPixels != px || m_RasterSize != size ||
      m_RasterGeneration != render::RendererGeneration()) {
    TextRasterRequest req;
    // Truncated lines are left out, so the raster depends on the rect size as well as the text.
    for (int i = 0; i < m_VisibleLines; ++i) req.lines.push_back(m_Layout.lines[size_t(i)].text);
    req.style = m_Style;
    req.pixelSize = px;
    req.lineHeight = m_Layout.lineHeight * scale;
    int col = int(m_Alignment) % 3;
    req.align = col == 0 ? HorizontalAlign::Left : col == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
    m_Raster = TextCache::Get(req);
    m_RasterVersion = m_Version;
    m_RasterPixels = px;
    m_RasterSize = size;
    m_RasterGeneration = render::RendererGeneration();
  }
  if (!m_Raster || !m_Raster->texture) return;
  Texture* tex = m_Raster->texture.get();
  Rect block = BlockRect();
  // The raster is in pixels while the quad is in layout units, so its sizes and top offset are
  // divided by the scale.
  float tw = float(tex->width()) / scale, th = float(tex->height()) / scale;
  int col = int(m_Alignment) % 3;
  // The texture is as wide as its widest rendered line; place it like the block.
  float x = col == 0 ? block.xMin() : col == 1 ? block.center().x - tw / 2 : block.xMax() - tw;
  float top = block.yMax() + m_Raster->top / scale;
  Vec2 p0{x, top - th}, p1{x + tw, top};
  // Pixel-snap when drawn unrotated at the canvas scale, so glyphs stay crisp.
  Affine2D m = toScreen;
  // Under rotation or extra scale the snap is skipped, as rounding each frame would make moving
  // text jitter. Otherwise a corner at x = 10.4 shifts the matrix by -0.4.
  if (std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && std::fabs(m.a - scale) < 1e-3f && std::fabs(m.d - scale) < 1e-3f) {
    Vec2 s0 = m.Apply(p0);
    Vec2 snapped{std::round(s0.x), std::round(s0.y)};
    m.tx += snapped.x - s0.x;
    m.ty += snapped.y - s0.y;
  }
  // One mesh per thread is reused between draws, so it must be cleared before the quad is added.
  static thread_local MeshData quad;
  quad.Clear();
  quad.AddQuad(p0, p1, {0, 0}, {1, 1}, color());
  DrawMesh(context, quad, tex, m, multiply);
}

}  // namespace engine
