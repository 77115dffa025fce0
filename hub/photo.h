// The picture inside one group-photo slot of the collection. It draws with the photo glow
// ("UI/Default/Bloom"): a Bloom of 1 is the plain photo and higher values light it up;
// Blink flashes it once. NewPhotoHighlight, on the same object, is the highlight a photo
// unlocked since the last showing plays.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace chatgame {

class Photo : public engine::Behaviour {
 public:
  static constexpr const char* kShaderName = "UI/Default/Bloom";
  static constexpr float kBlinkPeak = 7;
  static constexpr float kBlinkHalfSeconds = 0.2f;

  engine::Ref<engine::Image> image;  // the photo
  engine::Ref<engine::Image> glow;   // the light drawn over it

  float Bloom() const { return m_Material.bloom; }
  void SetBloom(float value);
  // Bloom 1, up to 7 in 0.2 s and back down in 0.2 s.
  void Blink();

  void Awake() override;

 private:
  // The glow material of this photo alone, so one photo's blink never lights another.
  struct BloomMaterial {
    std::string shader;
    float bloom = 1;  // "_Bloom"
  };
  BloomMaterial m_Material;
};

// A photo new since the last showing: a "新" badge, and the photo blinks every few seconds
// while this is enabled (the collection screen enables it for one showing).
class NewPhotoHighlight : public engine::Behaviour {
 public:
  static constexpr float kBlinkEverySeconds = 1.6f;

  engine::Ref<engine::GameObject> badge;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float m_UntilBlink = 0;
};

}  // namespace chatgame
