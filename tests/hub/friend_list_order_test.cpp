// The friends list's order on a table of friends, and the favour figure on the cell.
#include "hub/friend_cell_component.h"
#include "hub/friend_list_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chatgame {
namespace {

FriendData Friend(const char* name, FriendUnlockType type, int condition, int progress, int chats = 3) {
  FriendData f;
  f.name = name;
  f.unlockType = type;
  f.conditionValue = condition;
  f.progress = progress;
  f.levelFiles.resize(size_t(chats));
  return f;
}

std::vector<std::string> Order(const std::vector<FriendData>& friends, int charm) {
  std::vector<const FriendData*> list;
  for (auto& f : friends) list.push_back(&f);
  std::vector<std::string> names;
  for (size_t i : FriendListOrder(list, charm)) names.push_back(friends[i].name);
  return names;
}

using T = FriendUnlockType;

// From the top: unlocked friends with chats to come (newest authored first), locked video
// friends, affordable locked charm friends, the other locked ones as authored, finished last.
TEST(FriendListOrder, PlayableThenVideoThenAffordableThenLockedThenFinished) {
  std::vector<FriendData> friends{
      Friend("done-charm", T::ByCharm, 10, 3),      // finished: never above anyone
      Friend("level", T::ByLevel, 5, -1),
      Friend("cheap", T::ByCharm, 100, -1),
      Friend("video", T::ByVideo, 0, -1),
      Friend("playing", T::ByLevel, 5, 1),
      Friend("dear", T::ByCharm, 500, -1),
      Friend("done-video", T::ByVideo, 0, 3),
      Friend("sign-in", T::BySignIn, 0, -1),
      Friend("new", T::ByVideo, 0, 0),
      Friend("items", T::ByAvatarOrWallpaper, 6, -1),
      Friend("video2", T::ByVideo, 0, -1),
  };
  EXPECT_EQ(Order(friends, 200), (std::vector<std::string>{"new", "playing", "video2", "video", "cheap", "level", "dear",
                                                            "sign-in", "items", "done-charm", "done-video"}));
  // Without the charm the cheap friend waits with the others.
  EXPECT_EQ(Order(friends, 50), (std::vector<std::string>{"new", "playing", "video2", "video", "level", "cheap", "dear",
                                                           "sign-in", "items", "done-charm", "done-video"}));
}

TEST(FriendListOrder, AFriendWithoutChatsIsFinishedOnceUnlocked) {
  std::vector<FriendData> friends{Friend("empty", T::ByVideo, 0, 0, 0), Friend("locked", T::ByLevel, 3, -1)};
  EXPECT_EQ(Order(friends, 0), (std::vector<std::string>{"locked", "empty"}));
}

TEST(FriendFavour, IsAShareOfTheChatsRoundedHalfToEven) {
  struct Case {
    int progress, chats;
    int shown;
  } cases[] = {{1, 4, 25}, {1, 3, 33}, {2, 3, 67}, {3, 3, 100}, {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {0, 0, 100}, {0, 5, 0}};
  for (const Case& c : cases) {
    float value = FriendCellComponent::FavourValue(c.progress, c.chats);
    EXPECT_EQ(FriendCellComponent::RoundHalfToEven(value), c.shown) << c.progress << "/" << c.chats;
  }
  EXPECT_FLOAT_EQ(FriendCellComponent::FavourValue(1, 4), 25.0f);
  EXPECT_EQ(FriendCellComponent::RoundHalfToEven(-12.5f), -12);
}

}  // namespace
}  // namespace chatgame
