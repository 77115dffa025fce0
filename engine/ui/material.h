// How a graphic's picture is drawn: normally, or greyed out (the locked / switched-off look).
#pragma once

#include <memory>
#include <string>

namespace engine {

enum class MaterialLook { Normal, Grey };

struct Material {
  std::string name;
  MaterialLook look = MaterialLook::Normal;
  // The shared greying material.
  static std::shared_ptr<Material> Grey();
};

}  // namespace engine
