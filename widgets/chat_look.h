// The chat's look for any screen that shares it: its type, round pills and circles, and
// tap targets that never change on touch.
#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Graphic;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace chatgame {

// A label in the chat's type: the kit's text with single line spacing, so lines are
// 1.35 × the size apart as the style asks (the kit's own label spaces them 1.35² apart).
engine::Text* ChatText(engine::RectTransform* rect, std::string_view text, int size, engine::Color color,
                       engine::Alignment alignment = engine::Alignment::MiddleCenter);
// The UI kit's pill with its ends fully round at `height`; at a square size it is a
// smooth circle (the kit's circle sprite shows flat edges when drawn large).
std::shared_ptr<engine::Sprite> PillSprite(float height);
engine::Image* RoundImage(engine::Transform* parent, std::string name, float diameter, engine::Color color);
// A tap target whose look never changes on touch (full-screen layers, bubbles).
void MakeQuietButton(engine::Button* button, engine::Graphic* target);

}  // namespace chatgame
