#include "field/energy_point_manager.h"

#include "core/saturating.h"
#include "core/user_data.h"
#include "platform/render/text_mesh.h"
#include "platform/text/text_format.h"
#include "platform/ui/localization.h"

namespace slugger {
namespace {

constexpr std::string_view SIGN_FORMAT = "+{0}";

void WriteSigns(const std::vector<Ref<TextMesh>>& signs, int value) {
  const std::string text = FormatText(SIGN_FORMAT, value);
  for (const Ref<TextMesh>& sign : signs) {
    if (TextMesh* mesh = sign.Get()) mesh->SetText(text);
  }
}

}  // namespace

void EnergyPointManager::Bind(Binder<EnergyPointManager>& b) {
  b.Field("ListEnergy1", &EnergyPointManager::ListEnergy1);
  b.Field("ListEnergy2", &EnergyPointManager::ListEnergy2);
  b.Field("ListEnergy3", &EnergyPointManager::ListEnergy3);
  b.Field("TextForLocalization", &EnergyPointManager::TextForLocalization);
}

void EnergyPointManager::Start() {
  EnergyLevelUp(UserData::EnergyLevel());
  UserData::OnChangeEnergyLevel().Subscribe(this, &EnergyPointManager::EnergyLevelUp);
  const std::string word = Localization::Get("ENERGY");
  for (const Ref<TextMesh>& text : TextForLocalization) {
    if (TextMesh* mesh = text.Get()) mesh->SetText(word);
  }
}

void EnergyPointManager::OnDestroy() {
  // The event is static and outlives the stadium: take the handler back rather than leave a dead entry.
  UserData::OnChangeEnergyLevel().Unsubscribe(this, &EnergyPointManager::EnergyLevelUp);
}

void EnergyPointManager::EnergyLevelUp(int level) {
  // The energy a hit in each zone gives (1, 2 or 3 points plus the upgrade bonus), shown ten times larger.
  WriteSigns(ListEnergy1, Saturating::Add(level, 9));
  WriteSigns(ListEnergy2, Saturating::Add(level, 19));
  WriteSigns(ListEnergy3, Saturating::Add(level, 29));
}

}  // namespace slugger
