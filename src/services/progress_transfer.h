// ProgressTransfer: carries the player's progress out to a progress file and back in. Export writes the
// progress as it stands; import is two steps: Read holds a file's progress as the offer (nothing changes),
// then Accept replaces the whole progress with it and saves, or Decline drops it. A file that cannot be
// taken (missing, not ours, damaged, from a newer version, a value out of range) is refused at Read with
// why, and nothing changes.
//
// Contracts:
// - Accept applies every value and saves the store in one save (which the store makes whole or not at
//   all); when that save fails, the progress of before is put back in memory too and the failure is
//   reported, so a failed import leaves the progress as it was.
// - OnOffer is raised when Read holds a new offer, OnSettled when an offer is accepted or declined (with
//   the outcome: ok when accepted and saved, not ok with Refusal::None when declined): a question dialog
//   shows and hides itself on them, whoever asked or answered.
// - The offer and the events belong to the installed preference store, as UserData's do.
// Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/event/event.h"
#include "services/progress_file.h"

namespace slugger {

class ProgressTransfer {
 public:
  ProgressTransfer() = delete;

  // The progress file's name in the data directory, where the game exports to and imports from.
  static constexpr std::string_view FILE_NAME = "slugger-progress.txt";

  struct Outcome {
    bool ok = false;
    ProgressFile::Refusal refusal = ProgressFile::Refusal::None;
    // What went wrong, naming the file and the cause; empty when ok or declined.
    std::string why;
    // For OutOfRange, the value at fault as "KEY = VALUE".
    std::string fault;
  };

  // FILE_NAME beside the preference store's file; empty when the store lives in memory only.
  static std::filesystem::path DefaultPath();

  static Outcome Export(const std::filesystem::path& file);
  static Outcome Read(const std::filesystem::path& file);

  // The progress on offer since the last Read, until it is accepted or declined.
  static const std::optional<ProgressFile::Values>& Offer();
  static Outcome Accept();
  static void Decline();

  static Sink<>& OnOffer();
  static Sink<const Outcome&>& OnSettled();
};

}  // namespace slugger
