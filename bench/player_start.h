// How the drawing benchmarks reach a game as a player does: the first start's privacy dialog answered
// with its button and the title's Play pressed, so the frames measured show the play interface over the
// field, not the title and the dialog that a game started behind their backs would leave standing.
#pragma once

#include <string_view>

#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "screens/title_manager.h"

namespace slugger::bench {

// Taps the button at `path` as a player would; false when it is absent or cannot be tapped yet.
inline bool TapButton(Engine& engine, std::string_view path) {
  Object* object = engine.Find(path);
  Button* button = object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<Button>() : nullptr;
  if (button == nullptr || !button->UntappableReason().empty()) return false;
  button->Click();
  return true;
}

// Accepts a fresh player's privacy dialog; false when it is not there to answer.
inline bool AcceptConsent(Engine& engine) { return TapButton(engine, "UI/Consent/Frame/Popup0/ButtonAccept"); }

// Runs `frame` until the title's Play could be pressed, at most `limit` frames; false when it never was.
template <class RunFrame>
bool PressPlay(Engine& engine, RunFrame&& frame, int limit) {
  for (int waited = 0; !TitleManager::PressPlay(engine).empty(); ++waited) {
    if (waited >= limit) return false;
    frame();
  }
  return true;
}

}  // namespace slugger::bench
