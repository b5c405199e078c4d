// CoinManager: the coin counter of the play scene. It shows the stored balance, counts up to a new one
// when coins are credited through it, and hides while a game is played (it returns with the results).
//
// Contracts:
// - Credit stores the new balance at once, when the reward is claimed; the label keeps showing the
//   balance before it until the coins land (UpdateCoin) and then takes a second to count up. Leaving the
//   scene, or the process ending, at any point after the claim keeps the coins.
// - The first-active step subscribes to the game manager's OnGamePrepareStart and OnShowEnding (when there
//   is a game manager) and to the player data's OnChangeCoins, bound to this component.
// Main thread only.
#pragma once

#include "platform/scene/binder.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace slugger {

class Label;
class Object;

class CoinManager : public Component {
 public:
  // Seconds the label takes to count up to a credited balance.
  static constexpr float COUNT_UP_SECONDS = 1.0f;

  // Scene-supplied: the counter with its icon, and the balance ("{0}").
  Ref<Object> CoinGroup;
  Ref<Label> CoinText;

  // Fields "CoinGroup", "CoinText".
  static void Bind(Binder<CoinManager>& b);

  void Start() override;

  // Credits value coins: the balance is stored now (stopping at the int limit), while the label holds the
  // balance before them until they land.
  void Credit(int value);
  // value credited coins land: the label counts up over them in COUNT_UP_SECONDS, with a light haptic
  // tick each frame.
  void UpdateCoin(int value);
  // The label counting from start to total over duration seconds.
  void IncreaseAnimation(int start, int total, float duration);
  // Shows the stored balance (the player data's balance changed).
  void ChangeCoin(int value);
  // Game events: hidden for a game, shown with the results.
  void PrepareStart();
  void Ending();

 private:
  // The balance the label stands for: the stored one less the coins credited but not yet landed.
  int ShownBalance() const;

  // Coins stored by Credit that have not yet landed on the label.
  int _heldCoins = 0;
};

}  // namespace slugger
