/*
 * Keeps both handlers in the current device's run state, so they end with that device and the next
 * one starts with the no-handler behaviour.
 */
#include "platform/device/file_exchange.h"

#include <utility>

#include "platform/device/device.h"

namespace slugger {
namespace {

struct Handlers {
  FileExchange::Offer offer;
  FileExchange::Pick pick;
};

Handlers& Installed() { return Device::Current().RunState<Handlers>(); }

}  // namespace

// Replaces both at once; an empty function restores that direction's default.
void FileExchange::SetHandlers(Offer offer, Pick pick) { Installed() = Handlers{std::move(offer), std::move(pick)}; }

void FileExchange::OfferFile(const std::filesystem::path& file) {
  if (const Offer& offer = Installed().offer) offer(file);
}

void FileExchange::PickFile(const std::filesystem::path& file, std::function<void(bool)> done) {
  if (const Pick& pick = Installed().pick) {
    pick(file, std::move(done));
  } else {
    done(true);
  }
}

}  // namespace slugger
