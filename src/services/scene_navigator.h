// SceneNavigator: changes the scene for the whole game and announces each scene once it has loaded. It lives on
// the run-wide object "MainManager/SceneNavigator", so it outlives every scene change. A move is
// immediate: no transition, the time scale untouched.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton_component.h"
#include "platform/event/event.h"

namespace slugger {

class SceneNavigator : public SingletonComponent<SceneNavigator> {
 public:
  // Raised with the build index of every scene load, the first scene of the run included (when the
  // navigator exists by then), after the new scene's Awakes and before its first Start.
  Sink<int>& OnLoadedScene() { return _onLoadedScene; }

  // Subscribes to the engine's scene-loaded notification.
  void Init() override;

  // Records the move and loads the scene in place of the active one at the end of this frame (between
  // frames: the next one). Assets that only the old scene used are unloaded by the asset loader by
  // itself once that scene's objects are gone; the move need not ask for it.
  void MoveToScene(std::string_view sceneName);

  // The name of the scene that was active as the latest move started.
  const std::string& BeforeSceneName() const { return _beforeSceneName; }
  void SetBeforeSceneName(std::string name) { _beforeSceneName = std::move(name); }
  const std::string& CurrentSceneName() const;
  int CurrentSceneNo() const;

 private:
  std::string _afterSceneName;
  std::string _beforeSceneName;
  Signal<int> _onLoadedScene;
};

}  // namespace slugger
