// Adding to the stored lists of owned things ("Wallpapers", "Avatars", "Photos",
// "NewPhotos") without ever writing over a value that could not be read: a damaged list
// still holds what the player owned, so it is set aside, never replaced by a default.
#pragma once

#include <string>
#include <string_view>

namespace chatgame::stored_list {

enum class AddResult { Added, AlreadyThere, Unreadable };

// Appends `value` to the list under `key` unless it holds it already. A stored value that
// is not a list is left as it is (Unreadable, logged by the read).
template <class T>
AddResult AddOnce(std::string_view key, const T& value);

// Keeps an unreadable value under key + ".unreadable" (appended on a new line when that
// key holds one already), logged, and removes `key`, so the list can start afresh.
void SetAside(std::string_view key);

// AddOnce, and when the list is unreadable: SetAside, then a fresh list of `value`.
template <class T>
AddResult AddOnceSettingAside(std::string_view key, const T& value);

}  // namespace chatgame::stored_list
