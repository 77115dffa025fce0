// The scratch layer and its completion test. The layer is a picture of the screen's size
// painted on the CPU: clear everywhere except where the layer's own picture lies, so every
// pixel whose alpha is not 0 is layer still left. Brush stamps erase it; it is drawn over
// the world's picture, under the finger, covering the camera's view.
//
// Every 5th frame a snapshot of the layer goes to a worker thread, which counts the pixels
// left; the result comes back on the main thread, and fewer than 0.001 × width × height
// wins the game. One count is in flight at a time (a 5th frame that finds one running asks
// again 5 frames later), and a count that ends after the scene has gone is dropped with
// this behaviour, so it never reaches a destroyed game.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/task_runner.h"
#include "engine/render/paint_texture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace chatgame {

class MiniGameBase;

class WipeGameCamera : public engine::Behaviour {
 public:
  static constexpr int kTestEveryFrames = 5;
  static constexpr double kWinShare = 0.001;

  // Won: fewer than 0.001 × width × height pixels left (1080 × 1920: 2073 or fewer).
  static bool IsCleared(size_t left, int width, int height) { return kWinShare * double(width) * double(height) > double(left); }

  engine::Ref<engine::Camera> camera;  // whose view the layer covers; the main camera when unset
  engine::Ref<MiniGameBase> m_MiniGameBase;  // the scene's game; found on waking when unset
  int sortingOrder = 10;

  void Awake() override;
  void LateUpdate() override;  // the completion test, after the frame's strokes

  // Makes the screen-sized layer with `picture` scaled over the world rectangle `where`.
  // False (with an error line) when the picture has no pixels to read or covers nothing.
  bool MakeLayer(const engine::Sprite& picture, engine::Rect where);
  // Erases a disc of `radius` world units round the world point.
  void Stamp(engine::Vec2 world, float radius);
  // Hides what is left of the layer (after the win), fading it out.
  void FadeOut();

  // The main-thread half of a count: `left` pixels remain.
  void ApplyCount(size_t left);

  // ---- for tests, the bot and the bench ----
  engine::PaintTexture* layer() const { return m_Layer.get(); }
  int width() const { return m_Layer ? m_Layer->width() : 0; }
  int height() const { return m_Layer ? m_Layer->height() : 0; }
  // The last count delivered (the layer's pixel count before any), and how many were.
  size_t lastCount() const { return m_LastCount; }
  int countsDelivered() const { return m_Counts; }
  int countsStarted() const { return m_Started; }
  bool countInFlight() const { return m_Counter.busy(); }
  void WaitForCount() const { m_Counter.WaitForWork(); }
  // World point → layer pixel (from the top-left).
  engine::Vec2 ToLayerPixel(engine::Vec2 world) const;

 private:
  void StartCount();

  std::unique_ptr<engine::PaintTexture> m_Layer;
  engine::Ref<engine::SpriteRenderer> m_View;
  engine::Rect m_ViewRect;  // the world rectangle the layer covers
  engine::Brush m_Brush;
  float m_BrushRadius = 0;
  std::vector<uint8_t> m_Snapshot;  // handed to the worker and back with the count
  engine::TaskRunner m_Counter;
  int m_FrameCount = 0;
  size_t m_LastCount = 0;
  int m_Counts = 0, m_Started = 0;
  float m_Fade = -1;  // < 0: not fading
};

}  // namespace chatgame
