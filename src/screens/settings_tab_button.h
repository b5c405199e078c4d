// SettingsTabButton: one tab of the settings panel, which keeps its rows on pages. `pages` holds the
// pages as its children, in the tabs' order; a tab shows its page (the child at `index`) and hides the
// others. A tab looks "on" while its page is the one shown; the first page is shown when the panel is
// built, and a tap on a tab turns its sister tabs (the tabs beside it under one parent) off.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/ref.h"
#include "services/button_assistant.h"

namespace slugger {

class Object;

class SettingsTabButton : public ButtonAssistant {
 public:
  // Scene-supplied: the pages' parent, and which of its children this tab shows.
  Ref<Object> pages;
  int index = 0;

  // Fields "pages", "index".
  static void Bind(Binder<SettingsTabButton>& b);

  void Start() override;
  void OnClick() override;

  // Whether this tab's page is the one shown.
  bool IsShown() const;

 private:
  void ShowState();
};

}  // namespace slugger
