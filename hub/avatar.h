// An avatar button of the collection: the avatar's picture and its name from the table.
#pragma once

#include "hub/collection_item.h"

namespace engine {
class Image;
}

namespace chatgame {

class Avatar : public CollectionItem {
 public:
  engine::Ref<engine::Image> avatar;

  void Start() override;
};

}  // namespace chatgame
