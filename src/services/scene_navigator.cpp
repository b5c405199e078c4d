/*
 * Passes scene moves on to the engine and relays the engine's loaded notification to the game's
 * own listeners.
 */
#include "services/scene_navigator.h"

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace slugger {

void SceneNavigator::Init() {
  GetEngine().SceneLoaded().Subscribe(*this, [this](int buildIndex) { _onLoadedScene.Raise(buildIndex); });
}

void SceneNavigator::MoveToScene(std::string_view sceneName) {
  _afterSceneName = std::string(sceneName);
  // Copied before the load is requested, while the active scene is still the one being left.
  _beforeSceneName = CurrentSceneName();
  GetEngine().LoadScene(sceneName);
}

const std::string& SceneNavigator::CurrentSceneName() const { return GetEngine().ActiveScene().Name(); }

int SceneNavigator::CurrentSceneNo() const { return GetEngine().ActiveScene().BuildIndex(); }

}  // namespace slugger
