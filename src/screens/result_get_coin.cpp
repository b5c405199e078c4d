/*
 * Claims the plain amount by passing false to GetCoin, the same call to which ResultGetCoinX3
 * passes its video's outcome.
 */
#include "screens/result_get_coin.h"

#include "platform/log/log.h"
#include "screens/new_result_manager.h"

namespace slugger {

void ResultGetCoin::Bind(Binder<ResultGetCoin>& b) { b.RequiredField("newResultManager", &ResultGetCoin::newResultManager); }

void ResultGetCoin::OnClick() {
  ButtonAssistant::OnClick();
  if (NewResultManager* panel = newResultManager.Get()) {
    panel->GetCoin(false);
  } else {
    Log::Error("ResultGetCoin: no newResultManager; the tap pays nothing");
  }
}

}  // namespace slugger
