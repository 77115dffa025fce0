// A texture drawn in a rect through a uv rect (0..1, origin bottom-left; default whole).
#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

#include <memory>

namespace engine {

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<Texture> texture);
  Rect uvRect() const { return m_UvRect; }
  void SetUvRect(Rect uv);
  void SetNativeSize();
  Texture* mainTexture() const override { return m_Texture.get(); }

 protected:
  void OnPopulateMesh(MeshData& mesh) override;

 private:
  std::shared_ptr<Texture> m_Texture;
  Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace engine
