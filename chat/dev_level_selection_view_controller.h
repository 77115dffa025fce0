// The developer level list (scene DevSelectionScene): every graph of the bundle "tmp" in the
// home folder, in the bundle's order; a tap plays it in the developer chat. Refresh reads
// the file again while the game runs, so a writer edits, bundles and replays. Also: enter
// the game, and clear the save (after a yes/no question). Reached only with --start-scene 5.
// Its objects come from dev_level_selection_view_controller_layout.cpp.
#pragma once

#include "base/view_controller.h"
#include "chat/dev_bundle.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace chatgame {

class DevLevelSelectionViewController : public ViewController {
 public:
  static constexpr const char* kBundleFileName = "tmp";

  engine::Ref<engine::ScrollRect> scrollRect;  // the vertical list
  engine::Prefab button;                       // one list entry: a button whose first text is its label
  engine::Ref<engine::Text> sourceText;        // which file, how many graphs
  engine::Ref<engine::Text> noticeText;        // why the list is empty

  // "tmp" in the home folder.
  static std::filesystem::path BundlePath();

  void Start() override;
  // Reads the bundle and adds one entry per graph, in the bundle's order.
  void LoadAB();
  void OnClickRefresh();
  void OnClickEnterGame();
  void OnClickClearSave();

  // The labels of the entries shown, top to bottom (tests).
  std::vector<std::string> entryNames() const;

 private:
  void OnPick(const DevBundle::Entry& entry);
  void ClearSave();
  void ClearEntries();

  std::vector<engine::Ref<engine::GameObject>> m_Entries;
};

// Builds the list's objects under `screen` and binds them to `view`.
void BuildDevLevelSelectionLayout(engine::RectTransform* screen, DevLevelSelectionViewController& view);

}  // namespace chatgame
