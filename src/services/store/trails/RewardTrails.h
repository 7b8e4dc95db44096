#pragma once
// The reward trails (IAPAnimationHandler): reward icons flying from a pack's
// slot or a claim button to the HUD's counters. Decoration only: whoever
// gives the reward has paid it before (or pays it after) on its own; a
// trail's end pays nothing.
//
// Coins, gems and D-Ized fly; every other reward type shows nothing. The HUD
// side is one IapTrailEffectHudDataHolder in the scene naming the counters
// the pieces go to; a scene without one shows no trail and runs no onDone.
//
// Timing with the handler's defaults, from the call: the pieces start at
// 0.5 s and land at 1.0 s, when onDone runs; each piece hides 2 s after it
// landed and is then free for the next trail. The pieces' flight runs on
// unscaled time; PlayTrailEffect waits in real time too, PlayAnimation in
// game time (it stands still while the game is paused).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/Rewards.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Engine;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace store::trails {

using contracts::RewardDataType;

// The HUD's counters the pieces fly to (a component on the HUD).
class IapTrailEffectHudDataHolder : public engine::Behaviour {
  TRV_COMPONENT(IapTrailEffectHudDataHolder, "Store.IapTrailEffectHudDataHolder")
 public:
  engine::Ref<engine::GameObject> CoinHudPos;
  engine::Ref<engine::GameObject> GemHudPos;
  engine::Ref<engine::GameObject> KcashHudPos;

  // The canvas the HUD is drawn on: the root canvas of the holder's own
  // object tree, taken on first use and kept.
  engine::ui::Canvas* hudCanvas();
  // The holder of the loaded scenes (the first found, then kept while it
  // lives); null when no scene has one.
  static IapTrailEffectHudDataHolder* instance();

 private:
  engine::Ref<engine::ui::Canvas> hudCanvas_;
  bool hudCanvasTaken_ = false;
};

// The piece that flies for one reward type.
struct TrailEffectData {
  RewardDataType rewardDataType = RewardDataType::Coins;
  engine::Ref<engine::GameObject> trailEffect;  // the template, kept hidden
};

// The pieces by reward type.
struct IAPTrailEffectData {
  std::vector<TrailEffectData> trailEffectData;
  // The first entry of that type; null when there is none.
  const TrailEffectData* GetTrailEffectData(RewardDataType rewardType) const;
};

class IAPAnimationHandler : public engine::Behaviour {
  TRV_COMPONENT(IAPAnimationHandler, "Store.IAPAnimationHandler")
 public:
  // The canvas the trails start from; unset: the root canvas of the
  // handler's own tree (none for a handler outside any canvas).
  engine::Ref<engine::ui::Canvas> iapCanvas;
  std::shared_ptr<IAPTrailEffectData> trailData;
  float duration = 0.5f;         // one flight, and the wait before onDone
  float trailStartDelay = 0.5f;  // before the pieces start
  std::vector<engine::Ref<engine::GameObject>> coinsTrailEffectPool;
  std::vector<engine::Ref<engine::GameObject>> gemTrailEffectPool;
  std::vector<engine::Ref<engine::GameObject>> kCashTrailEffectPool;
  // Where the pieces are drawn: an overlay canvas of their own at the top of
  // the scene, above every screen, made with the first piece.
  engine::Ref<engine::GameObject> trailLayer;
  static constexpr int kTrailLayerSortingOrder = 250;
  // How long a landed piece stays before it hides (real seconds).
  static constexpr float kHideAfterLanding = 2.0f;

  void Awake() override;

  // One piece of that type from the screen rectangle `from` (pixels, origin
  // bottom left, as engine::ui::ScreenRectOf gives); onDone (may be empty)
  // runs when it has landed. Waits in game time.
  void PlayAnimation(RewardDataType rewardDataType, const engine::Rect& from, std::function<void()> onDone);
  // One piece for each reward of the reward id, all at once; onDone runs
  // once when they have landed. Waits in real time. An id without rewards
  // shows nothing and runs no onDone.
  void PlayTrailEffect(const std::string& rewardID, const engine::Rect& from, std::function<void()> onDone);
  // The same for a list of types, one piece per entry (repeats included).
  void PlayTrailEffect(const std::vector<RewardDataType>& rewardDataTypes, const engine::Rect& from,
                       std::function<void()> onDone);
  // Starts one piece at once (no wait, no onDone); nothing without a piece
  // or a HUD target for the type.
  void StartPlayingEffect(RewardDataType rewardDataType, const engine::Rect& from);

  // The point the pieces live at for a screen point seen on `canvas`: the
  // screen point itself on an overlay canvas (or none), else the main
  // camera's world point under it at the canvas's distance from the camera.
  static engine::Vector3 GetWorldPosition(engine::Vector2 screenPoint, const engine::ui::Canvas* canvas);
  // The holder's counter for the type, or null.
  static engine::GameObject* GetHudPosition(RewardDataType rewardType);
  // The pool of the type; null for a type that does not fly.
  std::vector<engine::Ref<engine::GameObject>>* GetTrailPool(RewardDataType rewardData);
  // A hidden piece of the pool, else a new one from the template (appended
  // to the pool); null when there is neither.
  engine::GameObject* GetUnusedTrailFromPool(RewardDataType rewardData);

  // The templates the game's handler flies when the scene gives none: a
  // coin and a gem icon (D-Ized has no art and does not fly).
  static std::shared_ptr<IAPTrailEffectData> DefaultTrailData();

 private:
  static bool Flies(RewardDataType type);
  engine::Routine Animation(RewardDataType type, engine::Rect from, std::function<void()> onDone);
  engine::Routine Trails(std::vector<RewardDataType> types, engine::Rect from, std::function<void()> onDone);
  engine::Transform* TrailLayer();
};

// The trail of a reward id from a screen rectangle through the scene's
// handler (the menu HUD carries one; elsewhere one is made on first use and
// goes with the scene), which flies the game's pieces unless its scene gave
// it others; onDone (may be empty) runs when the trail has landed.
void PlayTrailEffect(const std::string& rewardId, const engine::Rect& from, std::function<void()> onDone);
// The same for a list of reward types.
void PlayTrailEffect(const std::vector<RewardDataType>& rewardDataTypes, const engine::Rect& from,
                     std::function<void()> onDone);
// The scene's handler, made on first use, with the game's pieces.
IAPAnimationHandler& Handler();

void InstallForRun(engine::Engine& engine);

}  // namespace store::trails
