// Three passes over the list, each moving every cell it takes to the top one after
// another, so the last one taken ends on top. Finished friends are moved to the end first
// and no pass takes them: a friend with nothing left to play never sorts above one with
// chats to come.
#include "hub/friend_list_order.h"

#include <algorithm>
#include <list>

namespace chatgame {

namespace {

bool finished(const FriendData& f) { return f.progress >= 0 && f.progress >= int(f.levelFiles.size()); }

}  // namespace

std::vector<size_t> FriendListOrder(const std::vector<const FriendData*>& friends, int charm) {
  std::vector<size_t> start;
  for (size_t i = 0; i < friends.size(); ++i)
    if (!finished(*friends[i])) start.push_back(i);
  for (size_t i = 0; i < friends.size(); ++i)
    if (finished(*friends[i])) start.push_back(i);

  std::list<size_t> list(start.begin(), start.end());
  auto pass = [&](auto takes) {
    for (size_t index : start) {
      const FriendData& f = *friends[index];
      if (finished(f) || !takes(f)) continue;
      list.remove(index);
      list.push_front(index);
    }
  };
  pass([charm](const FriendData& f) { return f.unlockType == FriendUnlockType::ByCharm && f.conditionValue <= charm; });
  pass([](const FriendData& f) { return f.unlockType == FriendUnlockType::ByVideo; });
  pass([](const FriendData& f) { return f.progress >= 0; });
  return {list.begin(), list.end()};
}

}  // namespace chatgame
