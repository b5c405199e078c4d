/*
 * Keeps the coin label behind the stored balance while credited coins are still on their way.
 * Credit stores the new balance and adds the same amount to _heldCoins; balance changes redraw the
 * label as the store less the held coins; UpdateCoin releases them and starts the count-up. Credit
 * has to come first, since UpdateCoin releases no more than is held.
 */
#include "screens/coin_manager.h"

#include <algorithm>

#include "core/saturating.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "screens/count_up.h"
#include "services/custom_vibration.h"

namespace slugger {
namespace {

constexpr std::string_view COIN_FORMAT = "{0}";

}  // namespace

void CoinManager::Bind(Binder<CoinManager>& b) {
  b.Field("CoinGroup", &CoinManager::CoinGroup);
  b.Field("CoinText", &CoinManager::CoinText);
}

void CoinManager::Start() {
  ChangeCoin(ShownBalance());
  if (GameManager* game = GameManager::Instance()) {
    game->OnGamePrepareStart().Subscribe(this, &CoinManager::PrepareStart);
    game->OnShowEnding().Subscribe(this, &CoinManager::Ending);
  } else {
    Log::Warning("CoinManager: no GameManager in the scene; the counter stays shown through games");
  }
  UserData::OnChangeCoins().Subscribe(this, &CoinManager::ChangeCoin);
}

void CoinManager::Credit(int value) {
  const int before = UserData::Coins();
  const int balance = Saturating::Add(before, std::max(value, 0));
  // Held before the store's change event, so the label it updates still shows the balance before.
  _heldCoins = Saturating::Add(_heldCoins, balance - before);
  UserData::SetCoins(balance);
}

void CoinManager::UpdateCoin(int value) {
  // Credit may hold less than value when the balance stops at the int limit, so only held coins
  // can land. With 150 stored and 50 held, UpdateCoin(50) reads start 100, clears the hold and
  // counts from 100 to 150; start must be read before the hold shrinks.
  const int landed = std::clamp(value, 0, _heldCoins);
  const int start = ShownBalance();
  _heldCoins -= landed;
  IncreaseAnimation(start, Saturating::Add(start, landed), COUNT_UP_SECONDS);
}

int CoinManager::ShownBalance() const { return std::max(0, UserData::Coins() - _heldCoins); }

void CoinManager::IncreaseAnimation(int start, int total, float duration) {
  Ref<Label> label = CoinText;
  StartSequence(CountUp::Run(GetEngine().Clock(), start, total, duration, [label](int value) {
    if (Label* text = label.Get()) text->SetText(FormatText(COIN_FORMAT, value));
    CustomVibration::Do(CustomVibration::COIN_COUNT_UP, false);
  }));
}

// The event's value is ignored because it still includes coins that have not landed.
void CoinManager::ChangeCoin(int /*value*/) {
  if (Label* text = CoinText.Get()) text->SetText(FormatText(COIN_FORMAT, ShownBalance()));
}

void CoinManager::PrepareStart() {
  if (Object* group = CoinGroup.Get()) group->SetActive(false);
}

void CoinManager::Ending() {
  if (Object* group = CoinGroup.Get()) group->SetActive(true);
}

}  // namespace slugger
