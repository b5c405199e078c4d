/*
 * Shows the best distance on the title and hides it while a game runs. Start subscribes to the
 * game manager's prepare and ending events and draws the first score. The ending shows the label
 * and icon again and rereads the score, so a new best appears without reloading the scene.
 */
#include "screens/title_best_score.h"

#include <string_view>

#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/text/text_format.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace slugger {
namespace {

constexpr std::string_view SCORE_FORMAT = "{0}M";

}  // namespace

void TitleBestScore::Bind(Binder<TitleBestScore>& b) {
  b.Field("icon", &TitleBestScore::icon);
  b.Field("scoreText", &TitleBestScore::scoreText);
}

// The icon moves left as the number gains digits: 9 gives -85, 10 gives -110 and 100 gives -135.
// The largest bound is tested first, since 1000 would also pass the smaller ones.
float TitleBestScore::IconX(int highScore) {
  if (highScore >= 1000) return -145.0f;
  if (highScore >= 100) return -135.0f;
  if (highScore >= 10) return -110.0f;
  return -85.0f;
}

void TitleBestScore::Start() {
  if (GameManager* game = GameManager::Instance()) {
    game->OnGamePrepareStart().Subscribe(this, &TitleBestScore::PrepareStart);
    game->OnShowEnding().Subscribe(this, &TitleBestScore::Ending);
  } else {
    Log::Error("TitleBestScore on \"" + GetObject().Path() + "\": no GameManager; the best distance stays shown");
  }
  UpdateScore();
}

void TitleBestScore::PrepareStart() { SetShown(false); }

void TitleBestScore::Ending() {
  SetShown(true);
  UpdateScore();
}

void TitleBestScore::UpdateScore() {
  const int best = UserData::HighScore();
  if (Label* text = scoreText.Get()) text->SetText(FormatText(SCORE_FORMAT, best));
  if (Sprite* picture = icon.Get()) {
    Transform& place = picture->GetTransform();
    // Reads the whole position back so that only x changes.
    glm::vec3 position = place.LocalPosition();
    position.x = IconX(best);
    place.SetLocalPosition(position);
  }
}

void TitleBestScore::SetShown(bool shown) {
  if (Label* text = scoreText.Get()) text->GetObject().SetActive(shown);
  if (Sprite* picture = icon.Get()) picture->GetObject().SetActive(shown);
}

}  // namespace slugger
