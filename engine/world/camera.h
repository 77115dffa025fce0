// An orthographic camera: it looks at the world from its object's x, y and shows
// `orthographicSize` world units above and below its centre; the width follows the aspect.
// Its view fills the game area under the UI. World units are the ones transforms and
// physics use (Physics2D::unitsPerMeter converts them for Box2D only), so a collider, a
// sprite and a touch converted here all line up. The camera's rotation is not used.
//
//   auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>(CameraDesc{.orthographicSize = 8});
//   cam->FitWidth(8, 0.5625f);                       // same visible width on any screen
//   Vec2 p = Camera::main()->ScreenToWorldPoint(Input::mousePosition());
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <cstdint>

namespace engine {

enum class CameraClear { Nothing, SolidColor };

struct CameraDesc {
  float orthographicSize = 5;  // half the visible height, in world units
  float aspect = 0;            // width / height; 0 or less follows the screen
  CameraClear clear = CameraClear::Nothing;  // Nothing: the display's clear colour shows
  Color backgroundColor = Color::Black();
  int depth = 0;                      // cameras draw in ascending depth
  uint32_t cullingMask = 0xFFFFFFFF;  // bit n draws objects whose layer is n
};

class Camera : public Component {
 public:
  Camera();
  explicit Camera(const CameraDesc& desc);
  ~Camera() override;

  // The first enabled camera made (the scene's camera), or null.
  static Camera* main();

  float orthographicSize() const { return m_Desc.orthographicSize; }
  void SetOrthographicSize(float size);
  // Width / height of the view: the set aspect, or the screen's.
  float aspect() const;
  void SetAspect(float aspect);  // 0 or less: follow the screen again
  // Sets the size so that the visible width is that of a screen of `referenceAspect`
  // showing `referenceSize`: a narrower screen sees more height, a wider one less.
  void FitWidth(float referenceSize, float referenceAspect);

  int depth() const { return m_Desc.depth; }
  void SetDepth(int depth) { m_Desc.depth = depth; }
  CameraClear clear() const { return m_Desc.clear; }
  Color backgroundColor() const { return m_Desc.backgroundColor; }
  void SetBackground(CameraClear clear, Color color) {
    m_Desc.clear = clear;
    m_Desc.backgroundColor = color;
  }
  uint32_t cullingMask() const { return m_Desc.cullingMask; }
  void SetCullingMask(uint32_t mask) { m_Desc.cullingMask = mask; }
  bool Draws(const GameObject& object) const;

  // The view's centre (the object's x, y) and the world rectangle it shows.
  Vec2 center() const;
  Rect viewRect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;

  // Screen points are game-area pixels from the bottom-left, as touches are.
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec2 world) const;

 private:
  CameraDesc m_Desc;
};

// The orthographic size that keeps the visible width of `size` at `referenceAspect` on a
// view of `aspect`.
float OrthographicSizeKeepingWidth(float size, float referenceAspect, float aspect);

}  // namespace engine
