// The interface language follows the system's each time the object is shown: Chinese only for simplified
// Chinese systems.
#include "services/localization_object.h"

#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/ui/localization.h"

namespace slugger {
namespace {

// The rows switch the language back and forth: zh, en, en, zh, en. A choice made once and kept
// would fail at the second row.
TEST(LocalizationObjectTest, OnlySimplifiedChineseSystemsGetChineseAtEachShowing) {
  struct Case {
    const char* system;
    Device::Language kind;
    const char* language;
  };
  Engine engine;
  Object& object = engine.CreateObject("Localization");
  // Hidden before the component is added, so that each showing happens in the loop, with that
  // row's device in use.
  object.SetActive(false);
  LocalizationObject& localization = object.AddComponent<LocalizationObject>();
  for (const Case& c :
       {Case{"zh", Device::Language::ChineseSimplified, "zh"},
        Case{"zh_TW.UTF-8", Device::Language::ChineseTraditional, "en"},
        Case{"ja_JP.UTF-8", Device::Language::Japanese, "en"}, Case{"zh_SG", Device::Language::ChineseSimplified, "zh"},
        Case{"en_US.UTF-8", Device::Language::Other, "en"}}) {
    SCOPED_TRACE(c.system);
    Device device{{}, c.system};
    Device::Use use(device);
    object.SetActive(true);
    EXPECT_EQ(localization.currentLanguage, c.kind);
    EXPECT_EQ(Localization::Language(), c.language);
    // Hiding it makes the next row's SetActive(true) a real change from hidden to shown.
    object.SetActive(false);
  }
  EXPECT_EQ(LocalizationObject::Instance(), &localization);
  // The language is static and outlives this engine, so it is put back for tests that run later in
  // the same process.
  Localization::SetLanguage("en");
}

}  // namespace
}  // namespace slugger
