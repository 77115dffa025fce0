// Puts the collection screen and its three viewers into a scene, and opens it. The main
// scene builds them with the map; a scene without them (the game scene, where the win
// screen's "去看看" leads here) gets them the first time they are opened.
#pragma once

#include "hub/collection_types.h"

#include <optional>

namespace engine {
class RectTransform;
}

namespace chatgame {

class CollectionViewController;

// The screen and the viewers, hidden, under `canvas` (viewers above the screen).
void AddCollectionScreens(engine::RectTransform* canvas);
CollectionViewController* BuildCollectionView(engine::RectTransform* canvas);

// Pushes the collection screen, on `page` when given (else the page it showed last).
// Null, logged, when the scene has no UI canvas to put it under.
CollectionViewController* PushCollection(std::optional<CollectionLayoutType> page = std::nullopt);

// The main scene's screens and the demo bot's driver (once per run, however often called).
void RegisterCollectionScreens();

}  // namespace chatgame
