/*
 * Writes a share as a text file with an optional picture beside it under the same name. Save picks
 * a free name, writes the text, then tries the picture. Once the text is written the card counts
 * as kept: trouble with the picture is logged and the text file's path is still returned.
 */
#include "desktop/desktop_share_cards.h"

#include <cstdio>
#include <system_error>

#include "standin/stand_in_native_files.h"
#include "platform/device/date_time.h"
#include "platform/log/log.h"

namespace slugger {
namespace {

std::string CardName(const DateTime& time) {
  char name[32];
  std::snprintf(name, sizeof(name), "share-%04d%02d%02d-%02d%02d%02d", time.Year(), time.Month(), time.Day(),
                time.Hour(), time.Minute(), time.Second());
  return name;
}

}  // namespace

std::filesystem::path DesktopShareCards::Save(const DateTime& time, const std::string& text, const std::string& image) {
  if (_dataDir.empty()) {
    Log::Warning("share: no data directory; the share card is not kept");
    return {};
  }
  const std::filesystem::path directory = _dataDir / DIRECTORY;
  const std::string base = CardName(time);
  std::filesystem::path card;
  std::error_code code;
  // Both extensions must be free, so a new text does not end up beside an older card's picture. A
  // third share within one second finds the plain name and "-2" taken and gets "-3".
  for (int n = 1;; ++n) {
    const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
    card = directory / (name + ".txt");
    if (!std::filesystem::exists(card, code) && !std::filesystem::exists(directory / (name + ".png"), code)) break;
  }
  std::string error;
  if (!WriteWholeFile(card, text, error)) {
    Log::Error("share: " + error + "; the share card is not kept");
    return {};
  }
  if (image.empty()) return card;

  const std::filesystem::path source(image);
  if (!PathLiesInside(source, _dataDir)) {
    Log::Error("share: the screenshot " + image + " lies outside the data directory " + _dataDir.string() +
               "; it is not read, and the card keeps the text alone");
    return card;
  }
  if (!std::filesystem::is_regular_file(source, code)) {
    Log::Warning("share: no screenshot at " + image + "; the card keeps the text alone");
    return card;
  }
  std::filesystem::path copy = card;
  copy.replace_extension(".png");
  // With an error code passed in, a file system failure is reported there instead of thrown.
  std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing, code);
  if (code) {
    Log::Error("share: cannot copy the screenshot " + image + " to " + copy.string() + ": " + code.message() +
               "; the card keeps the text alone");
    // Clears away a picture that was only partly written. The message is logged first because this
    // call overwrites the code.
    std::filesystem::remove(copy, code);
  }
  return card;
}

}  // namespace slugger
