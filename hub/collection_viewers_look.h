// Pieces the three collection viewers share: the secondary button on a white card (a
// lilac face, so it shows against the card) and the viewers' card over a dimmed screen.
#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace chatgame::viewer_look {

// A white-faced secondary button would vanish on the white card.
engine::Button* SecondaryOnCard(engine::Transform* parent, std::string name, std::string_view label, engine::Vec2 size);

// A dimming mask (its button is returned through `maskButton`) and a white card of `size`
// in the middle, with a close button ("CloseBtn") on its top-right corner.
engine::RectTransform* DimmedCard(engine::RectTransform* screen, engine::Vec2 size, engine::Button*& maskButton,
                                  engine::Button*& closeButton);

}  // namespace chatgame::viewer_look
