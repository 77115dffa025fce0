// Tells the player, once per run, on the map, when their progress is not being saved: the
// data folder cannot be written (read-only, a home folder that does not exist) or the last
// writes failed. Until then only the log knew.
#pragma once

namespace chatgame::storage_notice {

inline constexpr const char* kNotice = "进度无法保存：存档文件夹无法写入，退出后本次进度会丢失";
inline constexpr float kSeconds = 4;

// Shows the notice if the store cannot save and it was not shown yet in this run.
void ShowOnceIfNotSaving();
// The next run starts afresh (tests boot many runs in one process).
void Reset();

}  // namespace chatgame::storage_notice
