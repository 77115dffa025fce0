// A sprite drawn in a rect: simple (stretched, or fitted with preserveAspect), sliced
// (9-slice from the sprite's border; corners keep their size) or filled (horizontal,
// vertical or radial 360 from an origin, by fillAmount 0..1). Without a sprite it is a
// plain colour rectangle. SetMaterial(Material::Grey()) gives the greyed look.
//
//   auto* img = obj->AddComponent<Image>();
//   img->SetSprite(sprite);  img->SetType(ImageType::Sliced);  img->SetColor(Color::Hex(0xFF8FB1));
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: horizontal 0 = left, 1 = right; vertical 0 = bottom, 1 = top;
// radial 0 = bottom, 1 = right, 2 = top, 3 = left.

class Image : public Graphic, public LayoutSource {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  ImageType type() const { return m_Type; }
  void SetType(ImageType type);
  bool preserveAspect() const { return m_PreserveAspect; }
  void SetPreserveAspect(bool v);
  bool fillCenter() const { return m_FillCenter; }
  void SetFillCenter(bool v);
  FillMethod fillMethod() const { return m_FillMethod; }
  void SetFillMethod(FillMethod m);
  int fillOrigin() const { return m_FillOrigin; }
  void SetFillOrigin(int origin);
  float fillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool fillClockwise() const { return m_FillClockwise; }
  void SetFillClockwise(bool v);

  // Sizes the rect to the sprite (its pixels scaled by 100 / pixels per unit).
  void SetNativeSize();
  // The sprite's size in canvas units (zero without a sprite).
  Vec2 nativeSize() const;

  Texture* mainTexture() const override { return m_Sprite ? m_Sprite->texture().get() : nullptr; }

  float minWidth() const override;
  float minHeight() const override;
  float preferredWidth() const override { return nativeSize().x; }
  float preferredHeight() const override { return nativeSize().y; }

 protected:
  void OnPopulateMesh(MeshData& mesh) override;

 private:
  Rect DrawingRect() const;
  void Simple(MeshData& mesh, const Rect& r) const;
  void Sliced(MeshData& mesh, const Rect& r) const;
  void Filled(MeshData& mesh, const Rect& r) const;

  std::shared_ptr<Sprite> m_Sprite;
  ImageType m_Type = ImageType::Simple;
  bool m_PreserveAspect = false;
  bool m_FillCenter = true;
  FillMethod m_FillMethod = FillMethod::Radial360;
  int m_FillOrigin = 0;
  float m_FillAmount = 1;
  bool m_FillClockwise = true;
};

}  // namespace engine
