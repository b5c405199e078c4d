/*
 * Opens the skin picker from a tap and leaves all further work to it.
 */
#include "screens/title_button_skin.h"

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "screens/skin_manager.h"

namespace slugger {

void TitleButtonSkin::Bind(Binder<TitleButtonSkin>& b) { b.RequiredField("skinManager", &TitleButtonSkin::skinManager); }

void TitleButtonSkin::OnClick() {
  ButtonAssistant::OnClick();
  SkinManager* picker = skinManager.Get();
  if (picker == nullptr) {
    Log::Warning("TitleButtonSkin: no picker to open");
    return;
  }
  // The object is made active before ShowSkin, so the picker is already active in the scene when
  // it is told to open.
  picker->GetObject().SetActive(true);
  picker->ShowSkin(true);
}

}  // namespace slugger
