// TweetButtonAssistant: the share button: a tap shares the game from the location the scene gives it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/project_setting.h"
#include "platform/scene/binder.h"
#include "services/button_assistant.h"

namespace slugger {

class TweetButtonAssistant : public ButtonAssistant {
 public:
  // Field "_location", by member name ("Title", "Result", ...).
  static void Bind(Binder<TweetButtonAssistant>& b);

  // After the base: ShareManager::Tweet with the location (logged when there is no ShareManager).
  void OnClick() override;

  ShareLocation Location() const { return _location; }

 private:
  ShareLocation _location = ShareLocation::Title;
};

// Content reads a share location by its member name ("Title", "Result", "Clear", "Miss", "LvResult",
// "LvModeClear", "LvModeMiss").
void ReadValue(const nlohmann::json& value, ShareLocation& out, BindContext& context);

}  // namespace slugger
