/*
 * Moves progress between a file, a pending offer and the live values. Export goes straight from
 * the live values to disk. Read checks a file in stages and parks the parsed values in state kept
 * with the preference store; Accept and Decline empty that state before telling the settled
 * listeners. Failures pass through one helper that logs them and builds the outcome.
 */
#include "services/progress_transfer.h"

#include <system_error>
#include <utility>

#include "core/user_data.h"
#include "platform/device/whole_file.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"

namespace slugger {
namespace {

using Refusal = ProgressFile::Refusal;

struct TransferState {
  // Empty means nothing is on offer. A later successful Read overwrites a waiting offer without a
  // settled event for the old one.
  std::optional<ProgressFile::Values> offer;
  Signal<> onOffer;
  Signal<const ProgressTransfer::Outcome&> onSettled;
};

TransferState& State() { return Prefs::Store().RunState<TransferState>(); }

ProgressTransfer::Outcome Failed(Refusal refusal, std::string why, std::string fault = {}) {
  // Logged first, because the return moves the text away.
  Log::Error("progress: " + why);
  return {false, refusal, std::move(why), std::move(fault)};
}

}  // namespace

std::filesystem::path ProgressTransfer::DefaultPath() {
  const std::filesystem::path& store = Prefs::Store().Path();
  if (store.empty()) return {};
  return store.parent_path() / FILE_NAME;
}

ProgressTransfer::Outcome ProgressTransfer::Export(const std::filesystem::path& file) {
  if (file.empty()) return Failed(Refusal::Unreadable, "not exported: this run keeps no files");
  std::string error;
  if (!WriteWholeFile(file, ProgressFile::Write(ProgressFile::Current()), error)) {
    return Failed(Refusal::Unreadable, "not exported: " + error);
  }
  Log::Info("progress: exported to " + file.string());
  return {true, Refusal::None, {}, {}};
}

ProgressTransfer::Outcome ProgressTransfer::Read(const std::filesystem::path& file) {
  const std::string what = "not imported, nothing changed: " + file.string() + " ";
  if (file.empty()) return Failed(Refusal::Unreadable, "not imported, nothing changed: this run keeps no files");
  std::error_code code;
  // The overload taking an error code returns false instead of throwing, so a missing file, a
  // directory and a failed lookup all end here.
  if (!std::filesystem::is_regular_file(file, code)) return Failed(Refusal::Unreadable, what + "is not there");
  const uintmax_t size = std::filesystem::file_size(file, code);
  if (code) return Failed(Refusal::Unreadable, what + "cannot be read: " + code.message());
  // The limit itself passes: 65536 bytes goes on to the parser, 65537 is refused as Foreign.
  if (size > ProgressFile::MAX_BYTES) {
    return Failed(Refusal::Foreign, what + "is not a progress file (it is " + std::to_string(size) + " bytes)");
  }
  std::string text;
  std::string error;
  if (!ReadWholeFile(file, text, error)) return Failed(Refusal::Unreadable, what + "cannot be read: " + error);
  ProgressFile::Parsed parsed = ProgressFile::Parse(text);
  // A refusal returns before the state is touched, so an earlier offer stays open.
  if (parsed.refusal != Refusal::None) return Failed(parsed.refusal, what + "is refused: " + parsed.why, parsed.fault);
  Log::Info("progress: " + file.string() + " offers level " + std::to_string(parsed.values.Level()) + ", " +
            std::to_string(parsed.values.Coins()) + " coins, best " + std::to_string(parsed.values.BestDistance()));
  // Stored before the event, so a listener can already get it from Offer.
  State().offer = parsed.values;
  State().onOffer.Raise();
  return {true, Refusal::None, {}, {}};
}

const std::optional<ProgressFile::Values>& ProgressTransfer::Offer() { return State().offer; }

ProgressTransfer::Outcome ProgressTransfer::Accept() {
  TransferState& state = State();
  if (!state.offer) return Failed(Refusal::None, "nothing to import: no progress file is on offer");
  // The offer is taken out before Apply raises its change events, so a listener calling Accept
  // from one of them finds nothing to apply twice.
  const ProgressFile::Values offered = *std::exchange(state.offer, std::nullopt);
  // Must be captured before Apply overwrites the live values; it is the only copy to roll back to.
  const ProgressFile::Values before = ProgressFile::Current();
  ProgressFile::Apply(offered);
  Outcome outcome{true, Refusal::None, {}, {}};
  if (UserData::Save()) {
    Log::Info("progress: imported, level " + std::to_string(offered.Level()));
  } else {
    // Raises the change events a second time, so listeners that took up the imported values get
    // the old ones back.
    ProgressFile::Apply(before);
    outcome = Failed(Refusal::NotSaved, "not imported, nothing changed: the imported progress could not be saved");
  }
  state.onSettled.Raise(outcome);
  return outcome;
}

void ProgressTransfer::Decline() {
  TransferState& state = State();
  // Without an offer no event is raised, so a repeated Decline has no effect.
  if (!state.offer) return;
  state.offer.reset();
  Log::Info("progress: import declined, nothing changed");
  state.onSettled.Raise(Outcome{});
}

Sink<>& ProgressTransfer::OnOffer() { return State().onOffer; }
Sink<const ProgressTransfer::Outcome&>& ProgressTransfer::OnSettled() { return State().onSettled; }

}  // namespace slugger
