/*
 * Flies reward icons from a screen rectangle to the matching counter on the HUD and then calls
 * back. A coroutine waits out the start delay, launches the pieces, waits for the flight time and
 * runs onDone. Pieces come from one pool per reward type and can be reused once they are inactive
 * again. The HUD's data holder supplies the targets and the canvas for the end point; without it a
 * request ends early and onDone is not called.
 */
#include "services/store/trails/RewardTrails.h"

#include <utility>

#include "contracts/Contract.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiModule.h"

namespace store::trails {

namespace {

engine::Ref<IapTrailEffectHudDataHolder>& CachedHolder() {
  static engine::Ref<IapTrailEffectHudDataHolder> holder;
  return holder;
}

engine::ui::Canvas* RootCanvasOf(const engine::GameObject* go) {
  engine::ui::Canvas* nearest = engine::ui::UiModule::NearestCanvas(go);
  return nearest ? nearest->rootCanvas() : nullptr;
}

// A hidden icon piece of the game's own look: a picture and nothing else.
engine::GameObject* IconTemplate(const std::string& name, const std::string& sprite) {
  engine::GameObject* go = engine::GameObject::Create(name);
  auto* rect = go->AddComponent<engine::ui::RectTransform>();
  rect->set_sizeDelta({48, 48});
  go->AddComponent<engine::ui::Image>()->set_sprite(engine::Sprites::Get(sprite));
  go->SetActive(false);
  // The templates are held in static references and cloned later, so they have to outlive the
  // scene in which they were first made.
  engine::DontDestroyOnLoad(go);
  return go;
}

}  // namespace

// --- The HUD's side ---------------------------------------------------------------------------

engine::ui::Canvas* IapTrailEffectHudDataHolder::hudCanvas() {
  // The flag records that the lookup was made, not that it succeeded, so a null result is kept and
  // not searched for again.
  if (!hudCanvasTaken_) {
    hudCanvasTaken_ = true;
    hudCanvas_ = RootCanvasOf(gameObject());
  }
  return hudCanvas_.get();
}

IapTrailEffectHudDataHolder* IapTrailEffectHudDataHolder::instance() {
  engine::Ref<IapTrailEffectHudDataHolder>& cached = CachedHolder();
  // Searches again whenever the reference is empty, so a holder that appears later, or replaces a
  // destroyed one, is still found.
  if (!cached) cached = engine::FindObjectOfType<IapTrailEffectHudDataHolder>(true);
  return cached.get();
}

const TrailEffectData* IAPTrailEffectData::GetTrailEffectData(RewardDataType rewardType) const {
  for (const TrailEffectData& entry : trailEffectData)
    if (entry.rewardDataType == rewardType) return &entry;
  return nullptr;
}

// --- The handler ------------------------------------------------------------------------------

void IAPAnimationHandler::Awake() {
  // A canvas already assigned is kept. In the "MergeGame" scene an unassigned one stays null, and
  // GetWorldPosition then uses screen coordinates as they are.
  if (!iapCanvas && engine::SceneManager::GetActiveScene().name() != "MergeGame")
    iapCanvas = RootCanvasOf(gameObject());
}

// The same three types appear in GetHudPosition and GetTrailPool; a new flying type has to be
// added to all three.
bool IAPAnimationHandler::Flies(RewardDataType type) {
  return type == RewardDataType::Coins || type == RewardDataType::Gems || type == RewardDataType::KCash;
}

void IAPAnimationHandler::PlayAnimation(RewardDataType rewardDataType, const engine::Rect& from,
                                        std::function<void()> onDone) {
  StartCoroutine(Animation(rewardDataType, from, std::move(onDone)));
}

void IAPAnimationHandler::PlayTrailEffect(const std::string& rewardID, const engine::Rect& from,
                                          std::function<void()> onDone) {
  // Checked before the rewards are looked up, as there is nowhere to fly without the HUD's holder.
  if (!IapTrailEffectHudDataHolder::instance()) return;
  const std::vector<contracts::RewardsData> rewards = contracts::Get<contracts::Rewards>().GetRewardData(rewardID);
  if (rewards.empty()) return;
  std::vector<RewardDataType> types;
  types.reserve(rewards.size());
  for (const contracts::RewardsData& reward : rewards) types.push_back(reward.rewardType);
  PlayTrailEffect(types, from, std::move(onDone));
}

void IAPAnimationHandler::PlayTrailEffect(const std::vector<RewardDataType>& rewardDataTypes, const engine::Rect& from,
                                          std::function<void()> onDone) {
  if (rewardDataTypes.empty()) return;
  StartCoroutine(Trails(rewardDataTypes, from, std::move(onDone)));
}

// The rectangle and callback are taken by value because the coroutine resumes after its caller has
// returned, when references could dangle.
engine::Routine IAPAnimationHandler::Animation(RewardDataType type, engine::Rect from, std::function<void()> onDone) {
  if (!IapTrailEffectHudDataHolder::instance()) co_return;
  co_yield engine::WaitForSeconds(trailStartDelay);
  StartPlayingEffect(type, from);
  co_yield engine::WaitForSeconds(duration);
  if (onDone) onDone();
}

engine::Routine IAPAnimationHandler::Trails(std::vector<RewardDataType> types, engine::Rect from,
                                            std::function<void()> onDone) {
  if (!IapTrailEffectHudDataHolder::instance()) co_return;
  // Real-time waits match the tween's SetUpdate(true), so this path keeps running at time scale
  // zero. Animation's waits follow the scaled clock instead.
  co_yield engine::WaitForSecondsRealtime(trailStartDelay);
  // Repeated types each get a piece of their own: for {Coins, Coins} the first is already active
  // when the second is looked up, so the pool passes over it.
  for (RewardDataType type : types) StartPlayingEffect(type, from);
  // The pieces leave together, so one flight time covers them all. The callback does not wait for
  // the landed pieces to be hidden.
  co_yield engine::WaitForSecondsRealtime(duration);
  if (onDone) onDone();
}

void IAPAnimationHandler::StartPlayingEffect(RewardDataType rewardDataType, const engine::Rect& from) {
  engine::GameObject* target = GetHudPosition(rewardDataType);
  if (!target) return;
  engine::GameObject* piece = GetUnusedTrailFromPool(rewardDataType);
  if (!piece) return;
  const std::optional<engine::Rect> targetRect = engine::ui::ScreenRectOf(target);
  if (!targetRect) return;
  // Activation marks the piece as taken, so it comes after every early return; a launch that fails
  // leaves the piece free in its pool.
  piece->SetActive(true);
  engine::Transform* t = piece->transform();
  // Stops a move left over from the piece's last use, without jumping to its end, before the new
  // start position is set.
  engine::DOKill(t, false);
  t->set_position(GetWorldPosition(from.center(), iapCanvas.get()));
  IapTrailEffectHudDataHolder* holder = IapTrailEffectHudDataHolder::instance();
  // The start was converted with iapCanvas, but the target sits on the HUD's canvas, which may
  // have another render mode or depth.
  const engine::Vector3 end = GetWorldPosition(targetRect->center(), holder ? holder->hudCanvas() : nullptr);
  // A Ref is captured and not the raw pointer, because the piece may be destroyed before it lands
  // or before the delayed hide runs.
  const engine::Ref<engine::GameObject> flying = piece;
  // Only x and y come from the target; z stays at the start's value. A start at z 0 and a target
  // at z 5 give a flight wholly at z 0.
  engine::DOMove(t, {end.x, end.y, t->position().z}, duration, false).SetUpdate(true).OnComplete([flying] {
    CoroutineScheduler::Schedule(
        [flying] {
          if (engine::GameObject* go = flying.get()) go->SetActive(false);
        },
        kHideAfterLanding, true, false);
  });
}

engine::Vector3 IAPAnimationHandler::GetWorldPosition(engine::Vector2 screenPoint, const engine::ui::Canvas* canvas) {
  const engine::Camera* camera = engine::Camera::main();
  // On an overlay canvas world units are screen pixels, so (540, 960) becomes (540, 960, 0). A
  // missing canvas or camera is treated the same way.
  if (!canvas || !camera || canvas->effectiveRenderMode() == engine::ui::RenderMode::ScreenSpaceOverlay)
    return {screenPoint.x, screenPoint.y, 0};
  // ScreenToWorldPoint reads z as the distance from the camera, so a canvas 100 units away gives a
  // depth of 100 and the point lands at about the canvas's distance.
  const float depth = engine::Vector3::Distance(canvas->transform()->position(), camera->transform()->position());
  return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
}

engine::GameObject* IAPAnimationHandler::GetHudPosition(RewardDataType rewardType) {
  IapTrailEffectHudDataHolder* holder = IapTrailEffectHudDataHolder::instance();
  if (!holder) return nullptr;
  switch (rewardType) {
    case RewardDataType::Coins:
      return holder->CoinHudPos.get();
    case RewardDataType::Gems:
      return holder->GemHudPos.get();
    case RewardDataType::KCash:
      return holder->KcashHudPos.get();
    default:
      return nullptr;
  }
}

std::vector<engine::Ref<engine::GameObject>>* IAPAnimationHandler::GetTrailPool(RewardDataType rewardData) {
  switch (rewardData) {
    case RewardDataType::Coins:
      return &coinsTrailEffectPool;
    case RewardDataType::Gems:
      return &gemTrailEffectPool;
    case RewardDataType::KCash:
      return &kCashTrailEffectPool;
    default:
      return nullptr;
  }
}

engine::GameObject* IAPAnimationHandler::GetUnusedTrailFromPool(RewardDataType rewardData) {
  std::vector<engine::Ref<engine::GameObject>>* pool = GetTrailPool(rewardData);
  if (!pool) return nullptr;
  // An inactive piece is free. A destroyed one gives null and is skipped, though its empty entry
  // stays in the list. The pool grows only when no piece is free: three coin flights at once make
  // three pieces, which later flights reuse.
  for (const engine::Ref<engine::GameObject>& piece : *pool)
    if (engine::GameObject* go = piece.get(); go && !go->activeSelf()) return go;
  const TrailEffectData* entry = trailData ? trailData->GetTrailEffectData(rewardData) : nullptr;
  if (!entry || !entry->trailEffect) return nullptr;
  engine::GameObject* made = engine::Instantiate(entry->trailEffect.get(), TrailLayer(), false);
  if (!made) return nullptr;
  // Handed over inactive, like a reused piece, so the caller alone decides when it shows.
  made->SetActive(false);
  pool->emplace_back(made);
  return made;
}

engine::Transform* IAPAnimationHandler::TrailLayer() {
  // Made on first use and again if the layer has been destroyed. A canvas of its own gives the
  // flying pieces their own sorting order.
  if (!trailLayer) {
    engine::GameObject* layer = engine::GameObject::Create("RewardTrails");
    auto* canvas = layer->AddComponent<engine::ui::Canvas>();
    canvas->set_sortingOrder(kTrailLayerSortingOrder);
    trailLayer = layer;
  }
  return trailLayer->transform();
}

std::shared_ptr<IAPTrailEffectData> IAPAnimationHandler::DefaultTrailData() {
  static engine::Ref<engine::GameObject> coin, gem;
  if (!coin) coin = IconTemplate("CoinTrail", "Icon_Coin");
  if (!gem) gem = IconTemplate("GemTrail", "Icon_Gem");
  auto data = std::make_shared<IAPTrailEffectData>();
  // KCash has no entry here, so with this data its lookup gives null and no piece is made for it.
  data->trailEffectData = {{RewardDataType::Coins, coin}, {RewardDataType::Gems, gem}};
  return data;
}

// --- The run's entry points -------------------------------------------------------------------

IAPAnimationHandler& Handler() {
  // Looked up on each call and not cached, so a handler that went away with its scene is replaced
  // by a new one.
  IAPAnimationHandler* handler = engine::FindObjectOfType<IAPAnimationHandler>();
  if (!handler) handler = engine::GameObject::Create("IAPAnimationHandler")->AddComponent<IAPAnimationHandler>();
  // The game's pieces are made with the first trail, not with the scene.
  if (!handler->trailData) handler->trailData = IAPAnimationHandler::DefaultTrailData();
  return *handler;
}

void PlayTrailEffect(const std::string& rewardId, const engine::Rect& from, std::function<void()> onDone) {
  Handler().PlayTrailEffect(rewardId, from, std::move(onDone));
}

void PlayTrailEffect(const std::vector<RewardDataType>& rewardDataTypes, const engine::Rect& from,
                     std::function<void()> onDone) {
  Handler().PlayTrailEffect(rewardDataTypes, from, std::move(onDone));
}

// Nothing is prepared at start, because Handler() creates what is needed on the first request.
void InstallForRun(engine::Engine& /*engine*/) {}

}  // namespace store::trails
