// The component classes of the title screen, its settings (with the leaderboard, review, share and house
// advert buttons) and the new-pitcher announcement, registered by name for content.
#pragma once

namespace slugger {

class ComponentRegistry;

void RegisterTitleComponents(ComponentRegistry& registry);

}  // namespace slugger
