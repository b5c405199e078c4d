// The run-wide object "NativeManager": its managers in the order the game relies on (the binding first,
// the advert manager last) and each reachable as the one instance of its class.
#include <gtest/gtest.h>

#include "native/ad_manager.h"
#include "native/common_native_manager.h"
#include "native/native_services_fixture.h"
#include "native/ranking_manager.h"
#include "native/share_manager.h"
#include "services/bgm_manager.h"
#include "services/se_manager.h"

namespace slugger {
namespace {

using NativeManagersTest = testing_support::NativeServicesFixture;

// Walks the components of the native object in their stored order, notes the name of each manager
// it recognises and compares the finished list in one go. Components of other classes, such as the
// share plugin, are passed over, so they may sit between the managers without failing the test.
TEST_F(NativeManagersTest, TheManagersComeInTheirOrder) {
  Object* native = _engine.Find("MainManager/NativeManager");
  // The loop below dereferences this pointer, so a missing object has to end the test here.
  ASSERT_NE(native, nullptr);
  std::vector<std::string> managers;
  for (const auto& component : native->Components()) {
    const Component* c = component.get();
    if (dynamic_cast<const CommonNativeManager*>(c)) managers.push_back("CommonNativeManager");
    if (dynamic_cast<const SEManager*>(c)) managers.push_back("SEManager");
    if (dynamic_cast<const BGMManager*>(c)) managers.push_back("BGMManager");
    if (dynamic_cast<const RankingManager*>(c)) managers.push_back("RankingManager");
    if (dynamic_cast<const ShareManager*>(c)) managers.push_back("ShareManager");
    if (dynamic_cast<const AdManager*>(c)) managers.push_back("AdManager");
  }
  // A missing manager, a second copy or a swap of two each changes the list and fails.
  EXPECT_EQ(managers, (std::vector<std::string>{"CommonNativeManager", "SEManager", "BGMManager", "RankingManager",
                                                "ShareManager", "AdManager"}));
  // These compare addresses: an instance living on some other object would fail even if its class
  // were right.
  EXPECT_EQ(CommonNativeManager::Instance(), native->GetComponent<CommonNativeManager>());
  EXPECT_EQ(RankingManager::Instance(), native->GetComponent<RankingManager>());
  EXPECT_EQ(ShareManager::Instance(), native->GetComponent<ShareManager>());
  EXPECT_EQ(AdManager::Instance(), native->GetComponent<AdManager>());
}

}  // namespace
}  // namespace slugger
