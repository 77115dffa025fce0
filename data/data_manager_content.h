// DataManager's authored content, as its object template carries it: the three table
// files, the story level graphs, and the friend, avatar, wallpaper and daily-reward lists.
// Read from Resources/Prefabs/DataManager.json.
#pragma once

#include "data/avatar_data.h"
#include "data/content_issue.h"
#include "data/daily_reward_data.h"
#include "data/friend_data.h"
#include "data/state_graph.h"
#include "data/text_asset.h"
#include "data/wallpaper_data.h"

#include <memory>
#include <string_view>
#include <vector>

namespace chatgame {

struct DataManagerContent {
  TextAsset mainDataFile;
  TextAsset testDataFile;
  TextAsset levelDataFile;
  std::vector<DailyRewardData> dailyRewardDatas;  // index 0 = day 1
  std::vector<std::shared_ptr<StateGraph>> levelFiles;
  std::vector<FriendData> friendDatas;
  std::vector<AvatarData> avatarDatas;
  std::vector<WallpaperData> wallpaperDatas;
};

// Outcomes for bad content (each reported): a missing or unreadable template gives empty
// content; a record without a usable key field (an id, a name, an unlock type) is skipped;
// other bad fields keep their defaults; a story graph that cannot be read is left out
// (its level has no graph), while a friend chat that cannot be read keeps its place as an
// empty graph, so that the chat numbering and the stored progress still line up.
DataManagerContent ReadDataManagerContent(std::string_view templatePath, const ContentIssueSink& sink);

}  // namespace chatgame
