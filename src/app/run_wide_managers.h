// The run-wide managers of a game, as MainManager is handed them: the scene navigator, then on
// "NativeManager" the analytics and review manager (which makes the one native binding), the effects
// and music players, the leaderboard and share managers and the advert manager, in that order. The
// advert manager's requests are answered here, where both sides are known: the music player pauses and
// resumes, and the loaded scene's consent dialog opens.
#pragma once

#include <vector>

#include "core/main_manager.h"

namespace slugger {

std::vector<MainManager::RunWideObject> RunWideManagers();

}  // namespace slugger
