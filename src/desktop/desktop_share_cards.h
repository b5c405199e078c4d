// DesktopShareCards: the share cards of the native stand-in, kept under "shares/" in the data
// directory. A card is named after the local time of the share ("share-20240501-123000", with "-2" ...
// when that name is taken) and holds the text ("<name>.txt") and, when one is given, a copy of the
// screenshot ("<name>.png"). The screenshot is read only from inside the data directory.
#pragma once

#include <filesystem>
#include <string>

namespace slugger {

class DateTime;

class DesktopShareCards {
 public:
  static constexpr const char* DIRECTORY = "shares";

  explicit DesktopShareCards(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

  // Saves a card and returns the path of its text file (empty when nothing could be kept: no data
  // directory, or the text could not be written; logged). An empty `image` saves the text alone. An
  // image outside the data directory is logged and not read, a missing one is logged; the card then
  // keeps the text alone.
  std::filesystem::path Save(const DateTime& time, const std::string& text, const std::string& image);

 private:
  std::filesystem::path _dataDir;
};

}  // namespace slugger
