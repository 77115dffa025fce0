/*
 * Adds values to lists kept in the settings store: the whole list is read, searched for the value
 * and written back only when it has grown. A stored value that does not read as a list is moved to
 * a side key, after which the add is repeated on the emptied key.
 */
#include "data/stored_list.h"

#include "base/utils.h"
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

#include <algorithm>

namespace chatgame::stored_list {

template <class T>
AddResult AddOnce(std::string_view key, const T& value) {
  std::optional<std::vector<T>> list = Utils::TryGetList<T>(key);
  if (!list) return AddResult::Unreadable;
  if (std::find(list->begin(), list->end(), value) != list->end()) return AddResult::AlreadyThere;
  list->push_back(value);
  Utils::SetList(key, *list);
  return AddResult::Added;
}

void SetAside(std::string_view key) {
  engine::SettingsStore& store = engine::Settings();
  if (!store.HasKey(key)) return;
  std::string aside = std::string(key) + ".unreadable";
  std::string text = store.GetString(key);
  // With "x" already set aside, a second damaged value "y" makes this "x\ny".
  std::string kept = store.HasKey(aside) ? store.GetString(aside) + "\n" + text : text;
  // Written before the delete below, so the text is not dropped before its copy is stored.
  store.SetString(aside, kept);
  store.DeleteKey(key);
  engine::log::Error("Stored list \"{}\" could not be read; its value is kept under \"{}\" and the list starts afresh",
                     key, aside);
}

template <class T>
AddResult AddOnceSettingAside(std::string_view key, const T& value) {
  AddResult result = AddOnce(key, value);
  if (result != AddResult::Unreadable) return result;
  SetAside(key);
  return AddOnce(key, value);
}

// The template bodies are visible only here, so another element type needs its own lines or it
// fails to link.
template AddResult AddOnce<int>(std::string_view, const int&);
template AddResult AddOnce<std::string>(std::string_view, const std::string&);
template AddResult AddOnceSettingAside<int>(std::string_view, const int&);
template AddResult AddOnceSettingAside<std::string>(std::string_view, const std::string&);

}  // namespace chatgame::stored_list
