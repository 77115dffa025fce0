// Overrides the sizes an object reports to its parent's layout group (values < 0 are not
// set), or takes it out of the group's layout altogether.
#pragma once

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class LayoutElement : public UIBehaviour, public LayoutSource, public LayoutIgnorer {
 public:
  bool ignoreLayout() const override { return m_Ignore; }
  void SetIgnoreLayout(bool v);
  float minWidth() const override { return m_MinWidth; }
  float minHeight() const override { return m_MinHeight; }
  float preferredWidth() const override { return m_PreferredWidth; }
  float preferredHeight() const override { return m_PreferredHeight; }
  float flexibleWidth() const override { return m_FlexibleWidth; }
  float flexibleHeight() const override { return m_FlexibleHeight; }
  int layoutPriority() const override { return m_Priority; }
  void SetMinWidth(float v);
  void SetMinHeight(float v);
  void SetPreferredWidth(float v);
  void SetPreferredHeight(float v);
  void SetFlexibleWidth(float v);
  void SetFlexibleHeight(float v);
  void SetLayoutPriority(int p);

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  void SetDirty();
  bool m_Ignore = false;
  float m_MinWidth = -1, m_MinHeight = -1, m_PreferredWidth = -1, m_PreferredHeight = -1;
  float m_FlexibleWidth = -1, m_FlexibleHeight = -1;
  int m_Priority = 1;
};

}  // namespace engine
