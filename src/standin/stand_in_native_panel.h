// StandInNativePanel: one panel of the native stand-in (a rewarded video, an interstitial, the review
// prompt, the leaderboard), built from a template under "Prefabs/Native/". Its backdrop covers the whole
// screen, and the touch area on it keeps taps from the game below; a message label shows what changes (a
// countdown, the leaderboard's rows); content wires the close control's click to "Close" and a confirming
// control's ("rate now") to "Confirm". What a click means is the native side's business: the panel only
// reports it.
#pragma once

#include <string>

#include "platform/event/event.h"
#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Label;
class Widget;

class StandInNativePanel : public Component {
 public:
  Ref<Widget> backdrop;
  Ref<Label> message;
  Ref<Object> closeControl;

  Sink<>& closed() { return _closed; }
  Sink<>& confirmed() { return _confirmed; }

  // Fields "backdrop", "message", "closeControl" (each may be null); methods "Close", "Confirm".
  static void Bind(Binder<StandInNativePanel>& b);

  void Awake() override;
  // Keeps the backdrop covering the screen when the window changes size.
  void LateUpdate() override;

  void Close();
  void Confirm();

  // Shows `text` on the message label; the label is measured again only when the text changed.
  void SetMessage(const std::string& text);
  void ShowCloseControl(bool shown);
  bool CloseControlShown() const;

 private:
  void CoverScreen();
  Signal<> _closed;
  Signal<> _confirmed;
};

}  // namespace slugger
