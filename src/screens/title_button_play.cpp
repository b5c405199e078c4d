/*
 * Passes a tap on Play to the title it is wired to, then takes the button's own object off the
 * screen.
 */
#include "screens/title_button_play.h"

#include "core/main_manager.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "screens/title_manager.h"

namespace slugger {

void TitleButtonPlay::Bind(Binder<TitleButtonPlay>& b) { b.RequiredField("Title", &TitleButtonPlay::Title); }

void TitleButtonPlay::OnClick() {
  ButtonAssistant::OnClick();
  const MainManager* run = MainManager::Instance();
  if (run != nullptr && run->IsTitleViewingAds()) {
    Log::Info("### TitleButtonPlay IsTitleViewingAds");
    return;
  }
  if (TitleManager* title = Title.Get()) {
    title->Play();
  } else {
    Log::Error("TitleButtonPlay on \"" + GetObject().Path() + "\": no Title to play through");
  }
  // Runs even when no title is wired, but not after the video return above, so a blocked tap
  // leaves the button up for another try.
  GetObject().SetActive(false);
}

}  // namespace slugger
