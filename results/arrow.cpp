// Reads the multiplier from the name of the dial segment the pointer enters.
#include "results/arrow.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"

#include <charconv>

namespace chatgame {

void Arrow::OnCollisionEnter2D(const engine::Collision2D& collision) { Touch(collision.gameObject()); }

void Arrow::OnTriggerEnter2D(engine::Collider2D* other) { Touch(other ? other->gameObject() : nullptr); }

void Arrow::Touch(const engine::GameObject* segment) {
  if (!segment) return;
  const std::string& name = segment->name();
  int value = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (error != std::errc() || end != name.data() + name.size() || value <= 0) {
    // A collider that is not a dial segment: the pointer keeps the multiple it had.
    engine::log::Error("Arrow: touched \"{}\", which is not a multiplier segment", name);
    return;
  }
  multiple = value;
}

}  // namespace chatgame
