/*
 * Maps the device's system language to one of two text languages whenever the component is
 * enabled.
 */
#include "services/localization_object.h"

#include "platform/ui/localization.h"

namespace slugger {

void LocalizationObject::OnEnable() {
  currentLanguage = Device::Current().SystemLanguageKind();
  Localization::SetLanguage(currentLanguage == Device::Language::ChineseSimplified ? "zh" : "en");
}

}  // namespace slugger
