// The roles a component can play in layout. A layout pass computes the horizontal input
// of every source (children before parents), applies horizontal layout (parents before
// children), then does the same vertically, so a text's height can follow its width.
#pragma once

namespace engine {

// Reports minimum, preferred and flexible sizes (negative = not set).
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  // When several sources on one object set a value, the highest priority wins.
  virtual int layoutPriority() const { return 0; }
};

// Sets rect sizes: its own (a self controller, e.g. a content size fitter) or its
// children's (a layout group).
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  virtual bool controlsSelf() const { return false; }
  virtual bool isLayoutGroup() const { return false; }
};

// An object that asks its parent's layout group to leave it alone.
class LayoutIgnorer {
 public:
  virtual ~LayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
