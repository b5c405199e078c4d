/*
 * Checks the loader, the file and the widget in that order and writes to the widget only when all
 * three are there, so every false return leaves it untouched.
 */
#include "screens/picture_by_address.h"

#include "platform/assets/asset_loader.h"
#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/texture.h"

namespace slugger {

bool PutPictureByAddress(const Component& owner, Texture* picture, const std::string& address,
                         std::string_view caller) {
  std::string path;
  std::string error;
  const AssetLoader* assets = owner.GetEngine().GetSystem<AssetLoader>();
  if (assets == nullptr) {
    Log::Warning(std::string(caller) + ": no asset loader to find the picture \"" + address +
                 "\"; the picture is unchanged");
    return false;
  }
  // The lookup serves as an existence test: the located path is not used further, since the widget
  // is given the address, and error only adds detail to the warning.
  if (!assets->Loader().GetResources().LocateFile(address, path, error)) {
    Log::Warning(std::string(caller) + ": the picture \"" + address + "\" is not there " + error +
                 "; the picture is unchanged");
    return false;
  }
  // Tested after the lookup, so a missing file is reported even when there is no widget to show it
  // on.
  if (picture == nullptr) {
    Log::Warning(std::string(caller) + ": no picture to show \"" + address + "\" on");
    return false;
  }
  picture->address = address;
  picture->SetEnabled(true);
  return true;
}

}  // namespace slugger
