/*
 * Ties five picker classes to the exact strings content uses for them, so a string changed here
 * must change there too; PickerItem is abstract and has no entry.
 */
#include "screens/picker_components.h"

#include "platform/scene/component_registry.h"
#include "screens/skin_button_tab.h"
#include "screens/skin_item.h"
#include "screens/skin_manager.h"
#include "screens/stadium_item.h"
#include "screens/title_button_skin.h"

namespace slugger {

void RegisterPickerComponents(ComponentRegistry& registry) {
  registry.Register<SkinManager>("SkinManager");
  registry.Register<SkinItem>("SkinItem");
  registry.Register<StadiumItem>("StadiumItem");
  registry.Register<SkinButtonTab>("SkinButtonTab");
  registry.Register<TitleButtonSkin>("TitleButtonSkin");
}

}  // namespace slugger
