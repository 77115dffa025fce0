/*
 * Paints the rub-off layer into a screen-sized texture, erases it under each stamp and decides
 * when it is gone. MakeLayer has to succeed first: it sets the view rectangle and the texture that
 * Stamp and ToLayerPixel convert with. LateUpdate then hands snapshots to a worker, and ApplyCount
 * takes each count back and tells the game when it is won. The game calls FadeOut in turn, and
 * later LateUpdates dim the leftovers.
 */
#include "minigames/scratch/wipe_game_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "minigames/mini_game_base.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace chatgame {

namespace {
constexpr float kBrushSoftness = 2.0f;  // pixels of soft edge: a rubbed line, not a cut one
constexpr float kFadeSeconds = 0.35f;
}  // namespace

void WipeGameCamera::Awake() {
  if (!m_MiniGameBase) m_MiniGameBase = engine::FindObjectOfType<MiniGameBase>();
}

bool WipeGameCamera::MakeLayer(const engine::Sprite& picture, engine::Rect where) {
  engine::Camera* cam = camera ? camera.get() : engine::Camera::main();
  if (!cam) {
    engine::log::Error("Scratch layer: no camera to cover");
    return false;
  }
  m_ViewRect = cam->viewRect();
  auto layer = engine::PaintTexture::Create(engine::Screen::width(), engine::Screen::height(), engine::Color::Clear(),
                                            "scratch_layer");
  if (!layer) return false;
  // ToLayerPixel reads m_Layer, so the texture has to be in place before the corners are
  // converted. The failures below reset it, which turns Stamp and the counting off.
  m_Layer = std::move(layer);
  engine::Vec2 topLeft = ToLayerPixel({where.xMin(), where.yMax()});
  engine::Vec2 bottomRight = ToLayerPixel({where.xMax(), where.yMin()});
  if (!m_Layer->DrawSprite(picture, {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y})) {
    m_Layer.reset();
    return false;
  }
  m_LastCount = engine::CountPixelsWithAlpha(m_Layer->pixels());
  // An empty layer would count as cleared on the first test and win the game at once.
  if (m_LastCount == 0) {
    engine::log::Error("Scratch layer: the picture '{}' has nothing opaque on the screen", picture.name());
    m_Layer.reset();
    return false;
  }
  float ppu = float(m_Layer->width()) / m_ViewRect.width;
  auto* view = GetComponent<engine::SpriteRenderer>();
  if (!view) view = gameObject()->AddComponent<engine::SpriteRenderer>();
  view->SetSprite(m_Layer->MakeSprite(ppu));
  view->SetSortingOrder(sortingOrder);
  view->transform()->SetPosition({m_ViewRect.center().x, m_ViewRect.center().y, 0});
  m_View = view;
  return true;
}

// World y grows upwards and pixel y downwards, hence yMax minus y. With 1080 pixels across a
// 10.8-unit view, a point 2.7 units from the left edge lands at x 270.
engine::Vec2 WipeGameCamera::ToLayerPixel(engine::Vec2 world) const {
  if (!m_Layer || m_ViewRect.width <= 0 || m_ViewRect.height <= 0) return {};
  return {(world.x - m_ViewRect.x) / m_ViewRect.width * float(m_Layer->width()),
          (m_ViewRect.yMax() - world.y) / m_ViewRect.height * float(m_Layer->height())};
}

void WipeGameCamera::Stamp(engine::Vec2 world, float radius) {
  if (!m_Layer) return;
  // The brush is rebuilt only when the radius changes. With 1080 pixels across 10.8 units, a
  // radius of 0.6 becomes 60 pixels.
  if (radius != m_BrushRadius) {
    m_BrushRadius = radius;
    m_Brush = engine::Brush::Circle(radius * float(m_Layer->width()) / m_ViewRect.width, kBrushSoftness);
  }
  m_Layer->Stamp(m_Brush, ToLayerPixel(world));
}

void WipeGameCamera::FadeOut() {
  // m_Fade is -1 until the first call, so a second call doesn't restart a running fade.
  if (m_Fade < 0) m_Fade = 0;
}

void WipeGameCamera::LateUpdate() {
  // The fade comes before the returns below, one of which leaves once the game is over. At 60
  // frames a second it takes about 21 frames (0.35 × 60).
  if (m_Fade >= 0 && m_View) {
    m_Fade = std::min(1.0f, m_Fade + engine::Time::deltaTime() / kFadeSeconds);
    m_View->SetColor(engine::Color(1, 1, 1, 1 - m_Fade));
  }
  ++m_FrameCount;
  if (!m_Layer || !m_MiniGameBase || m_MiniGameBase->IsGameOver()) return;
  if (m_FrameCount % kTestEveryFrames != 0 || m_Counter.busy()) return;
  StartCount();
}

void WipeGameCamera::StartCount() {
  // Only what changed since the last count is copied; the worker owns the snapshot until
  // it hands it back with the count.
  m_Layer->UpdateSnapshot(m_Snapshot);
  bool started = m_Counter.Run(
      [pixels = std::move(m_Snapshot)]() mutable {
        size_t left = engine::CountPixelsWithAlpha(pixels);
        return std::pair{left, std::move(pixels)};
      },
      [this](std::pair<size_t, std::vector<uint8_t>> result) {
        m_Snapshot = std::move(result.second);
        ApplyCount(result.first);
      });
  if (started) ++m_Started;
  else m_Snapshot.clear();  // the next count copies the whole layer again
}

void WipeGameCamera::ApplyCount(size_t left) {
  // Strokes made since the snapshot only erase more, so a late count can't declare the win too
  // early.
  m_LastCount = left;
  ++m_Counts;
  if (!m_Layer || !IsCleared(left, m_Layer->width(), m_Layer->height())) return;
  if (m_MiniGameBase && !m_MiniGameBase->IsGameOver()) m_MiniGameBase->Win();
}

}  // namespace chatgame
