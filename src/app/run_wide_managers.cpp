/*
 * Describes the objects that live for the whole run as pairs of a name and a function that fills
 * the object. Building the list creates no component; that happens when a function is called with
 * its object. The advert manager is wired to the music player and the consent dialog in the same
 * function that adds it.
 */
#include "app/run_wide_managers.h"

#include <string>

#include "native/ad_manager.h"
#include "native/common_native_manager.h"
#include "native/ranking_manager.h"
#include "native/share_manager.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "screens/gdpr_controller.h"
#include "screens/settings_text_size.h"
#include "services/bgm_manager.h"
#include "services/scene_navigator.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

// The players and the dialog are looked up when asked for: the dialog belongs to whichever scene is
// loaded, and a scene without one (or a request between scenes) shows nothing.
void AnswerAdvertRequests(AdManager& ads) {
  // Each request looks for its receiver afresh, so no pointer is kept that a scene change could
  // leave dangling. A request that finds none is logged and dropped, not queued: a music player
  // that appears later is not paused by it.
  ads.OnPauseSound().Subscribe(ads, [] {
    if (BGMManager* music = BGMManager::Instance()) {
      music->Pause();
    } else {
      Log::Warning("AdManager::PauseSound: no BGMManager");
    }
  });
  ads.OnResumeSound().Subscribe(ads, [] {
    if (BGMManager* music = BGMManager::Instance()) {
      music->Resume();
    } else {
      Log::Warning("AdManager::ResumeSound: no BGMManager");
    }
  });
  ads.OnShowGDRP().Subscribe(ads, [] {
    if (GDPRController* dialog = GDPRController::Instance()) {
      dialog->ShowGDRP();
    } else {
      Log::Warning("ShowGDRP: the scene has no GDPRController; the consent dialog is not shown");
    }
  });
}

}  // namespace

std::vector<MainManager::RunWideObject> RunWideManagers() {
  std::vector<MainManager::RunWideObject> managers;
  managers.push_back({std::string(MainManager::SCENE_NAVIGATOR_NAME),
                      [](Object& navigator) { navigator.AddComponent<SceneNavigator>(); }});
  // The order of these calls is the order in which the components are added. CommonNativeManager
  // comes first because it makes the native binding, and AdManager is subscribed to as soon as it
  // is added, with BGMManager already on the object.
  managers.push_back({std::string(MainManager::NATIVE_MANAGER_NAME), [](Object& native) {
                        native.AddComponent<CommonNativeManager>();
                        native.AddComponent<SEManager>();
                        native.AddComponent<BGMManager>();
                        native.AddComponent<SettingsTextSize>();
                        native.AddComponent<RankingManager>();
                        native.AddComponent<ShareManager>();
                        AnswerAdvertRequests(native.AddComponent<AdManager>());
                      }});
  return managers;
}

}  // namespace slugger
