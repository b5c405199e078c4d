/*
 * Carries the player's progress out to a file and back in by script. Importing takes two commands:
 * the first reads a file and leaves an offer with ProgressTransfer, the second accepts or declines
 * it. The pending offer is held there and not here, so these handlers keep no state of their own
 * between lines.
 */
#include "app/progress_script_hooks.h"

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "app/script_support.h"
#include "game/game_manager.h"
#include "platform/script/script_registry.h"
#include "services/progress_file.h"
#include "services/progress_transfer.h"

namespace slugger {
namespace {

using json = nlohmann::json;
using Words = ScriptRegistry::Words;

std::filesystem::path FileOf(const Words& words) {
  return words.empty() ? ProgressTransfer::DefaultPath() : std::filesystem::path(words[0]);
}

// As on the title, where IMPORT is: a game in progress would write its end over the progress carried in.
bool GameIsOn() {
  // With no GameManager there is no game to protect, so an import may go ahead; otherwise every
  // state but Waiting counts as a game in progress.
  const GameManager* game = GameManager::Instance();
  return game != nullptr && game->State != GameManager::GameState::Waiting;
}

json Summary(const ProgressFile::Values& values) {
  return {{"level", values.Level()}, {"coins", values.Coins()}, {"best", values.BestDistance()}};
}

}  // namespace

void RegisterProgressScriptHooks(ScriptRegistry& registry) {
  AddScriptCommand(registry, "progress-export", "progress-export [FILE]", [](const Words& words) -> ScriptOutcome {
    if (words.size() > 1) return std::nullopt;
    const std::filesystem::path file = FileOf(words);
    const ProgressTransfer::Outcome outcome = ProgressTransfer::Export(file);
    if (!outcome.ok) return ScriptAnswer::Error("progress-export: " + outcome.why);
    return ScriptAnswer::Json({{"exported", file.string()}, {"progress", Summary(ProgressFile::Current())}});
  });

  // A refusal is an answer, not an error: refusing is what the game is asked to do with such a file.
  AddScriptCommand(registry, "progress-import", "progress-import [FILE]", [](const Words& words) -> ScriptOutcome {
    if (words.size() > 1) return std::nullopt;
    if (GameIsOn()) return ScriptAnswer::Error("progress-import: a game is on; progress is carried in from the title");
    // Reading does not apply anything yet: the progress in use changes only if the offer is
    // accepted later.
    const ProgressTransfer::Outcome outcome = ProgressTransfer::Read(FileOf(words));
    // Sent as plain JSON, a refusal does not mark the script run as failed, so a script can test
    // bad files and still end with status zero.
    if (!outcome.ok) {
      return ScriptAnswer::Json(
          {{"refused", std::string(ProgressFile::RefusalName(outcome.refusal))}, {"why", outcome.why}});
    }
    // Relies on a successful Read having left an offer, since Offer() is dereferenced unchecked.
    // Both summaries are given so the script can compare them before it answers.
    return ScriptAnswer::Json(
        {{"offer", Summary(*ProgressTransfer::Offer())}, {"current", Summary(ProgressFile::Current())}});
  });

  AddScriptCommand(registry, "progress-answer", "progress-answer yes|no", [](const Words& words) -> ScriptOutcome {
    if (words.size() != 1 || (words[0] != "yes" && words[0] != "no")) return std::nullopt;
    if (!ProgressTransfer::Offer()) return ScriptAnswer::Error("progress-answer: no import is asking");
    // Handled before the check for a running game, because declining writes no progress and so is
    // allowed at any time.
    if (words[0] == "no") {
      ProgressTransfer::Decline();
      return ScriptAnswer::Json({{"imported", false}});
    }
    // Checked again here because a game may have begun since the import. Returning before Accept
    // or Decline leaves the offer for a later answer.
    if (GameIsOn()) {
      return ScriptAnswer::Error("progress-answer: a game is on; answer once it is over, or answer no");
    }
    const ProgressTransfer::Outcome outcome = ProgressTransfer::Accept();
    if (!outcome.ok) return ScriptAnswer::Error("progress-answer: " + outcome.why);
    return ScriptAnswer::Json({{"imported", true}, {"progress", Summary(ProgressFile::Current())}});
  });
}

}  // namespace slugger
