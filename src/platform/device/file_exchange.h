// FileExchange: how a file the game writes for the player reaches them, and how a file the player brings
// reaches the game. On the desktop the data directory is the player's to open, so a file written there is
// already theirs and one put there is already the game's: nothing more happens. In the browser the data
// directory lives inside the page, so the host installs handlers: a written file is offered as a download,
// and the player picks a file, which is copied to the given path before the game reads it.
// The handlers belong to the running device (Device::Current()). Main thread only.
#pragma once

#include <filesystem>
#include <functional>

namespace slugger {

class FileExchange {
 public:
  FileExchange() = delete;

  using Offer = std::function<void(const std::filesystem::path& file)>;
  // Lets the player choose a file and copies it to `file`, then calls `done(true)`; a choice that never
  // comes (the player closed the picker) never calls it, so nothing follows.
  using Pick = std::function<void(const std::filesystem::path& file, std::function<void(bool)> done)>;

  static void SetHandlers(Offer offer, Pick pick);

  // Hands the written `file` to the player (a download in the browser; nothing on the desktop).
  static void OfferFile(const std::filesystem::path& file);
  // Brings a file of the player's to `file`, then calls `done`: at once with true on the desktop, where
  // the file is read where it lies; after the player's choice in the browser, with false when the chosen
  // file could not be copied.
  static void PickFile(const std::filesystem::path& file, std::function<void(bool)> done);
};

}  // namespace slugger
