// LocalizationObject: chooses the interface language from the system's, each time it is shown: "zh" for a
// simplified Chinese system and "en" for every other (traditional Chinese and Japanese included, which
// have no texts of their own), keeping the system language it saw in currentLanguage. One per game
// (a singleton component).
#pragma once

#include "core/singleton_component.h"
#include "platform/device/device.h"

namespace slugger {

class LocalizationObject : public SingletonComponent<LocalizationObject> {
 public:
  // The system language at the last showing.
  Device::Language currentLanguage = Device::Language::Other;

  void OnEnable() override;
};

}  // namespace slugger
