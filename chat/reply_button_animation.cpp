#include "chat/reply_button_animation.h"

#include "engine/anim/tweens.h"
#include "engine/core/game_object.h"

#include <string>

namespace chatgame {

namespace {
// The bob has its own id so stopping it leaves the visual's pop-in scale tween alone.
engine::TweenId bobId(const engine::Component* c) { return "reply-bob-" + std::to_string(c->GetInstanceID()); }
}  // namespace

void ReplyButtonAnimation::Play() {
  Stop();
  engine::Transform* t = transform();
  engine::tweens::LocalPosition(t, engine::Vec3(0, amplitude, 0), period * 0.5f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetId(bobId(this));
}

void ReplyButtonAnimation::Stop() {
  engine::tweens::Kill(bobId(this));
  transform()->SetLocalPosition(engine::Vec3(0, 0, 0));
}

bool ReplyButtonAnimation::isPlaying() const { return engine::tweens::IsTweening(bobId(this)); }

}  // namespace chatgame
