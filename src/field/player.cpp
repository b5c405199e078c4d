/*
 * Turns a press on the field into a timed bat swing and keeps the record of that swing for the
 * ball to fill in. Update filters presses by screen area, Tap by game and batter state, and Hit
 * starts a sequence whose steps are all measured from the tap's tick. playerState is the shared
 * gate: GameStart and Reset open it, Hit closes it, and the sequence's last step opens it again.
 * LoadModel must have placed a model before Tap lets a swing through.
 */
#include "field/player.h"

#include <string>

#include "core/define.h"
#include "core/layer_no.h"
#include "core/main_manager.h"
#include "core/tag_name.h"
#include "core/user_data.h"
#include "game/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset_loader.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/scene/engine.h"
#include "platform/scene/frame_clock.h"
#include "platform/scene/input.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/text/text_format.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_rotation.h"
#include "services/audio_name.h"
#include "services/se_manager.h"

namespace slugger {

std::string_view Player::StateName(State state) {
  switch (state) {
    case State::Waiting: return "Waiting";
    case State::Prepare: return "Prepare";
    case State::Hit: return "Hit";
  }
  return "Waiting";
}

void Player::Bind(Binder<Player>& b) {
  b.RequiredField("batRotateY", &Player::batRotateY);
  b.RequiredField("batRotateZ", &Player::batRotateZ);
  b.RequiredField("batPosition", &Player::batPosition);
  b.Field("PowerUpEffects", &Player::PowerUpEffects);
}

void Player::Start() {
  GameManager* game = GameManager::Instance();
  const MainManager* run = MainManager::Instance();
  if (game == nullptr) {
    Log::Warning("Player: no GameManager in the scene; the batter never gets ready");
  } else {
    game->OnResetViewGame().Subscribe(this, &Player::Reset);
    if (run == nullptr || !run->IsPowerDrinkGame()) {
      game->OnGameStart().Subscribe(this, &Player::GameStart);
    }
  }
  LastCharaIndex = CheckedCharaIndex(UserData::CharaIndex());
  LoadModel(LastCharaIndex);
  Log::Info("LastCharaIndex: " + std::to_string(LastCharaIndex));
}

bool Player::InTapArea(float x, float y, float width, float height) {
  // Both edges count as inside. On a 1000 x 500 screen a press is on the field from x = 150
  // rightwards and from the bottom up to y = 400.
  return x >= TAP_MIN_X * width && y <= TAP_MAX_Y * height;
}

void Player::Update() {
  const Input* input = Input::Current();
  if (input == nullptr || !input->PointerDown()) return;
  const Device& device = Device::Current();
  const glm::vec2 pointer = input->PointerPosition();
  if (!InTapArea(pointer.x, pointer.y, static_cast<float>(device.ScreenWidth()),
                 static_cast<float>(device.ScreenHeight()))) {
    return;
  }
  Tap(input->PointerDownTicks());
}

void Player::Tap(int64_t tapTicks) {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr || game->State != GameManager::GameState::Playing) return;
  if (!_model || playerState != State::Prepare) return;
  Hit(tapTicks);
}

void Player::GameStart(bool usePowerDrink) {
  if (usePowerDrink) {
    const MainManager* run = MainManager::Instance();
    const int index = run != nullptr ? run->PowerUpIndex() : 0;
    // The list may be shorter than the chosen style or hold an empty slot, so the range and the
    // reference are both tested before use.
    if (index >= 0 && index < static_cast<int>(PowerUpEffects.size()) && PowerUpEffects[static_cast<size_t>(index)]) {
      PowerUpEffects[static_cast<size_t>(index)]->SetActive(true);
    } else {
      Log::Warning("Player: no power-up effect " + std::to_string(index) + " to show");
    }
    SEManager::PlayNow(AudioName::SE_LEVEL_UP, "Player");
  }
  // Kept outside the branch, so a missing aura still leaves the batter ready.
  playerState = State::Prepare;
}

void Player::Hit(int64_t tapTicks) {
  // Tap has already asked for Prepare, but Hit is public and can be called without it; a second
  // start would wipe the running swing's record.
  if (playerState == State::Hit) return;
  playerState = State::Hit;
  _swung = true;
  // A fresh record keeps the ball's reports on the previous swing from showing up in this one.
  _lastSwing = SwingRecord{};
  _lastSwing.tapTicks = tapTicks;
  // Has to come before StartSequence below, or it would stop the new swing as well.
  StopAllSequences();
  if (Object* model = _model.Get()) {
    model->GetTransform().SetLocalPosition(firstTrans);
    model->GetTransform().SetLocalEulerAngles(firstAngle);
  }
  FireTrigger(HIT_TRIGGER);
  StartSequence(SeqHit(tapTicks));
}

Sequence Player::SeqHit(int64_t tapTicks) {
  // Each step waits for its own instant counted from the tap, however the frames fall.
  const auto untilAfterTap = [this, tapTicks](double seconds) {
    // What is left of the delay, not the whole of it: if the tap is already 0.02 s old, the 0.083
    // s step waits about 0.063 s. An instant already past gives a zero wait.
    const int64_t left = tapTicks + FrameClock::ToTicks(seconds) - GetEngine().Clock().GameTicks();
    return Wait(left > 0 ? FrameClock::ToSeconds(left) : 0.0);
  };
  co_await untilAfterTap(TAP_TO_TWEENS);
  if (batRotateY && batRotateZ && batPosition) {
    // SwingCurve subtracts the same LeadTicks, so the moving bat and the computed one share a
    // starting instant.
    const int64_t setOff = tapTicks + SwingCurve::LeadTicks();
    batRotateY->PlayForwardSince(setOff);
    batRotateZ->PlayForwardSince(setOff);
    batPosition->PlayForwardSince(setOff);
  } else {
    _logOnce.Warning("tweens", "Player: the bat tweens are not all set; the bat does not swing");
  }
  // Each wait takes the running total from the tap, so lateness does not add up: the sound is due
  // at about 0.233 s and the end of the lock at about 1.542 s.
  co_await untilAfterTap(TAP_TO_TWEENS + TWEENS_TO_SOUND);
  SEManager::PlayNow(AudioName::SE_SWING, "Player");
  co_await untilAfterTap(SWING_LOCK);
  playerState = State::Prepare;
}

BoxCollider* Player::BatCollider() {
  // Only a found collider is kept; after a failed search the next call looks again.
  if (_batCollider) return _batCollider.Get();
  if (!batPosition) return nullptr;
  std::vector<BoxCollider*> boxes;
  batPosition->GetObject().GetComponentsInChildren(boxes, true);
  for (BoxCollider* box : boxes) {
    const Object& object = box->GetObject();
    // Tag and layer must both match, and the first such box wins.
    if (object.Tag() == TagName::PLAYER && object.Layer() == LayerNo::CAST_SHADOW) {
      _batCollider = box;
      return box;
    }
  }
  return nullptr;
}

std::optional<SwingCurve> Player::Curve() {
  BoxCollider* bat = BatCollider();
  if (!batRotateY || !batRotateZ || !batPosition || bat == nullptr) {
    _logOnce.Warning("curve",
                     "Player: no bat tweens or no bat collider (a box tagged \"Player\" on the bat's "
                     "layer below the bat); the ball looks for the bat frame by frame");
    return std::nullopt;
  }
  // The curve is built anew on each call and holds the addresses of these four parts, so a caller
  // should not keep it beyond their lifetime.
  std::optional<SwingCurve> curve = SwingCurve::Make(*batRotateY, *batRotateZ, *batPosition, *bat);
  if (!curve) _logOnce.Warning("chain", "Player: the bat collider does not hang below the bat's tweens");
  return curve;
}

std::optional<int64_t> Player::SwingTapTicks() const {
  // _swung tells "no swing yet" apart from a swing tapped at tick 0. Reset does not clear it, so
  // the last swing stays readable.
  return _swung ? std::optional<int64_t>(_lastSwing.tapTicks) : std::nullopt;
}

void Player::NoteContact(int64_t ticks, float angle, std::optional<int64_t> centreTapTicks) {
  // Leaves passedCentreFirst alone, so a swing that NoteMiss reported first can carry both flags.
  // The centre tap is shared: the later report replaces it, even with none.
  _lastSwing.met = true;
  _lastSwing.contactTicks = ticks;
  _lastSwing.contactAngle = angle;
  _lastSwing.centreTapTicks = centreTapTicks;
}

void Player::NoteMiss(const glm::vec3& ballAt, std::optional<int64_t> centreTapTicks) {
  _lastSwing.passedCentreFirst = true;
  _lastSwing.ballAtCentre = ballAt;
  _lastSwing.centreTapTicks = centreTapTicks;
}

void Player::Reset() {
  // Stopped first, so a swing cut short cannot set off its tweens or play its sound after the
  // reset.
  StopAllSequences();
  if (Object* model = _model.Get()) {
    SetDefaultValue(*model);
    if (_animator) _animator->Rebind();
    FireTrigger(IDLE_TRIGGER);
  }
  playerState = State::Prepare;
}

void Player::UpdateChara(int idx) {
  // Corrected before the comparison: -1 becomes 0, and nothing is reloaded if character 0 is
  // already shown.
  idx = CheckedCharaIndex(idx);
  if (idx == LastCharaIndex) return;
  LastCharaIndex = idx;
  if (Object* model = _model.Get()) GetEngine().Destroy(*model);
  // Cleared before loading, so if the new model cannot be placed, Tap finds none and refuses to
  // swing.
  _model = nullptr;
  _animator = nullptr;
  LoadModel(idx);
}

// Indexes the character table unchecked; both callers pass idx through CheckedCharaIndex first.
void Player::LoadModel(int idx) {
  const std::string path = FormatText(MODEL_TEMPLATE, {Define::CHARA_NAME_LIST[static_cast<size_t>(idx)]});
  Object* model = AssetLoader::PlaceTemplate(GetEngine(), path, &GetObject(), "Player");
  if (model == nullptr) {
    Log::Error("Player: the model \"" + path + "\" could not be placed; taps do not swing");
    return;
  }
  _model = model;
  _animator = model->GetComponent<Animator>();
  SetDefaultValue(*model);
  FireTrigger(IDLE_TRIGGER);
  // Read after SetDefaultValue, so the pose Hit returns to is the one at the plate and not the
  // template's own.
  firstTrans = model->GetTransform().LocalPosition();
  firstAngle = model->GetTransform().LocalEulerAngles();
}

Object* Player::Model() const { return _model.Get(); }

void Player::SetDefaultValue(Object& model) {
  Transform& transform = model.GetTransform();
  transform.SetLocalPosition({-0.5f, 0.025f, -18.268f});
  transform.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
  transform.SetLocalScale(glm::vec3(0.475f));
}

void Player::FireTrigger(std::string_view trigger) {
  // Without an animator the trigger is dropped, while the swing's tweens, sound and lock-out still
  // run.
  if (_animator) _animator->SetTrigger(std::string(trigger));
}

int Player::CheckedCharaIndex(int idx) {
  if (idx >= 0 && idx < static_cast<int>(Define::CHARA_NAME_LIST.size())) return idx;
  Log::Warning("Player: character index " + std::to_string(idx) +
               " is outside the character table; character 0 is shown");
  return 0;
}

}  // namespace slugger
