/*
 * Hands out subscription ids from one process-wide counter, starting at 1 because 0 marks an
 * invalid subscription.
 */
#include "platform/event/event.h"

namespace slugger::detail {

uint64_t NextSubscriptionId() {
  static uint64_t next = 0;
  return ++next;
}

}  // namespace slugger::detail
