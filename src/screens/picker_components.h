// The component classes of the character and stadium picker, registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterPickerComponents(ComponentRegistry& registry);

}  // namespace slugger
