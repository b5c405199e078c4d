// The component classes of native/ that content and native callbacks may name.
#pragma once

namespace slugger {

class ComponentRegistry;

// Registers the native managers and plugins under their class names; AdManager's registration carries
// the methods the native side calls back by name. The app calls this once.
void RegisterNativeComponents(ComponentRegistry& registry);

}  // namespace slugger
