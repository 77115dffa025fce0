// Layout bookkeeping: objects marked dirty are laid out once per frame before drawing
// (only their layout roots' subtrees), or at once on request.
#pragma once

#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectTransform;
class GameObject;

class LayoutRebuilder {
 public:
  // Marks the rect's layout root (the highest ancestor chain of layout groups) dirty.
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Lays out the rect's subtree now: horizontal input, horizontal apply, vertical input,
  // vertical apply.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Lays out every dirty root (the layout phase of the frame does this).
  static void RebuildDirty();
  static bool hasDirty();
  static bool isRebuilding();
  // How many roots were laid out since start (tests and benchmarks read it).
  static long long rebuildCount();
};

// Sizes an object reports to layout, from all its sources.
namespace layout {
float GetMinSize(RectTransform* rect, Axis axis);
float GetPreferredSize(RectTransform* rect, Axis axis);
float GetFlexibleSize(RectTransform* rect, Axis axis);
}  // namespace layout

}  // namespace engine
