// Map objects (level icons, covers) are named by a level number.
#pragma once

namespace engine {
class GameObject;
}

namespace chatgame {

// The object's name as a decimal number; 0, with an error naming the object, when the
// name is not one.
int ObjectNumber(const engine::GameObject* object);

}  // namespace chatgame
