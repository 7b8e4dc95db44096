/*
 * Runs a climb from the entry popup to the reward popups. A cloche tap goes through the manager's
 * trigger to the main screen, which draws burnt food or a reward, saves the reward, plays the
 * effect, moves the stage index and opens the next stage. Burnt food leads to the continue popup,
 * and leaving or finishing leads to the popups that pay out or give up what was gathered. The
 * manager holds the state these views share: stage index, totals, saved rewards and the
 * interaction trigger that blocks and frees the cloches.
 */
#include "events/tower/ui/TowerRunViews.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Store.h"
#include "core/signals/SignalManager.h"
#include "core/storage/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/system/Random.h"
#include "engine/text/TimeSpan.h"
#include "events/tower/TowerAnalytics.h"
#include "events/tower/TowerKeys.h"
#include "events/tower/TowerManager.h"
#include "events/tower/TowerService.h"
#include "events/tower/ui/ZadudUvAruziraUiManager.h"
#include "state/global/Global.h"
#include "ui/hud/IAPHudUIHandler.h"

using Vessik::Core::SignalSystem::SignalManager;
namespace events::tower::ui {

namespace {

using contracts::RewardDataType;
using contracts::RewardsData;
using Vessik::Core::Utilities::Utility;

ZadudUvAruziraUiManager& Ui() { return ZadudUvAruziraUiManager::Instance(); }

bool IsCoinOrGem(const RewardsData& r) {
  return r.rewardType == RewardDataType::Coins || r.rewardType == RewardDataType::Gems;
}

// The coin row (0) and the gem row (1) show the run's totals that are there.
void ShowTotals(const std::vector<engine::Ref<RewardTextUnit>>& rows, int coins, int gems) {
  // Row 0 takes coins and row 1 gems; further rows are left alone. With 300 coins and 0 gems the
  // first row shows 300 and the second is hidden. The amount is written over the old text, not
  // added to it.
  for (size_t i = 0; i < rows.size() && i < 2; ++i) {
    RewardTextUnit* row = rows[i].get();
    if (!row) continue;
    const int amount = i == 0 ? coins : gems;
    if (amount > 0) row->SimpleText(amount, i == 0 ? "Coins" : "Gems");
    ShowObject(row->gameObject(), amount > 0);
  }
}

void HideRows(const std::vector<engine::Ref<RewardTextUnit>>& rows, bool empty) {
  for (const engine::Ref<RewardTextUnit>& row : rows)
    if (row) {
      // Emptying matters for rows filled through SetRewardText, because that adds to the number
      // still in the label. Rows filled by ShowTotals can keep their text.
      if (empty) row->ResetText();
      ShowObject(row->gameObject(), false);
    }
}

// The tower's reward icon table: a sprite list per reward kind, one picture
// per icon index (the last for an index past the list).
const std::array<std::vector<std::string>, 6> kRewardIcons = {{
    {"Icon_Coin", "CoinIcon", "Coin_Gold"},
    {"Icon_Gem", "GemIcon", "Gems30"},
    {"NoBurnIndicator"},
    {"JukeNotes"},
    {"Store_BoosterPack_1"},
    {"Icon_Coin"},
}};

}  // namespace

bool TowerBundleLoaded() {
  // A contract served by another class counts as not loaded, so code that waits on this keeps
  // waiting.
  auto* service = dynamic_cast<TowerService*>(&contracts::Get<contracts::TowerEvent>());
  return service != nullptr && service->IsTOFAssetLoaded();
}

std::string TOFRewardSprite(const contracts::RewardIconData& icon) {
  const size_t kind = static_cast<size_t>(icon.rewardIcon);
  // A kind past the table falls back to the first coin picture. A negative kind does too, since
  // the cast turns it into a very large number.
  if (kind >= kRewardIcons.size()) return kRewardIcons[0][0];
  const std::vector<std::string>& sprites = kRewardIcons[kind];
  // The index is held within the list: for coins, index 7 gives entry 2, Coin_Gold, and index -1
  // gives entry 0, Icon_Coin. No list in the table may be empty, or size() - 1 would wrap around.
  return sprites[std::min(sprites.size() - 1, static_cast<size_t>(std::max(0, icon.rewardIconIndex)))];
}

std::string RewardRowSprite(int amount, bool isCoins) {
  const int size = TowerManager::CoinsGemsSpriteIndex(amount, isCoins);
  // The size index is used as it comes, so CoinsGemsSpriteIndex has to stay within 0 to 2, the
  // range of both the coin and the gem list. Shortening either list breaks that.
  return kRewardIcons[isCoins ? 0 : 1][static_cast<size_t>(size)];
}

// --- A reward row ---

int RewardTextUnit::Amount() const {
  // The label itself is the row's counter. The digits before the first space are read, so "150 x"
  // gives 150; a text without a space is read whole, and an empty one gives 0. Any change to the
  // label's format has to keep the number first.
  const std::string text = GetText();
  if (text.empty()) return 0;
  return std::atoi(text.substr(0, text.find(' ')).c_str());
}

void RewardTextUnit::SetRewardText(const RewardsData& reward) {
  // Adds to the shown number: a label of 100 and a reward of 50 give 150. Every kind but coins is
  // drawn as gems, so callers filter with IsCoinOrGem first.
  SimpleText(Amount() + reward.rewardValue, reward.rewardType == RewardDataType::Coins ? "Coins" : "Gems");
}

void RewardTextUnit::SimpleText(int amount, const std::string& type) {
  // The picture is chosen again from the new total, so it can change as the row grows.
  if (rewardImg) rewardImg->set_sprite(engine::Sprites::Get(RewardRowSprite(amount, type == "Coins")));
  Write(rewardTxt.get(), std::to_string(amount));
}

void RewardTextUnit::EnableRewardImageObj() {
  if (rewardImageObj && !rewardImageObj->activeSelf()) rewardImageObj->SetActive(true);
}

void RewardTextUnit::ResetText() { Write(rewardTxt.get(), ""); }

std::string RewardTextUnit::GetText() const { return rewardTxt ? rewardTxt->text() : std::string(); }

// --- A cloche ---

void ClocheUnit::OnClocheTap() {
  PlayTowerSound(SoundState::SFX_BUTTON_TAP);
  // A second tap on the same cloche still makes the sound but does not reach the trigger. The flag
  // goes up before the trigger fires, so a listener already sees this cloche as tapped, and it
  // stays up until ResetAnim.
  if (!clocheTappedOn_)
    if (TowerManager* tower = Manager()) {
      clocheTappedOn_ = true;
      tower->clocheTapTrigger.Invoke(clocheId);
    }
  clocheTappedOn_ = true;
}

void ClocheUnit::SetInteraction(bool interaction) {
  if (button) button->set_interactable(interaction);
}

void ClocheUnit::SetClocheRewardData(const std::optional<contracts::RewardIconData>& rewardData,
                                     const std::vector<RewardsData>& rewardList) {
  // Used for the tapped cloche and for the reveal of the others, so it changes the look alone and
  // grants nothing. Missing icon data means burnt food. The badge shows the sum of the records'
  // values: 100 and 50 give 150.
  lifted_ = true;
  ShowObject(lid.get(), false);
  if (rewardData) {
    burnt_ = false;
    int amount = 0;
    for (const RewardsData& r : rewardList) amount += r.rewardValue;
    if (clocheRewardImg) clocheRewardImg->set_sprite(engine::Sprites::Get(TOFRewardSprite(*rewardData)));
    Write(clocheRewardAmountTxt.get(), std::to_string(amount));
    ShowObject(amountBadge.get(), true);
  } else {
    burnt_ = true;
    if (clocheRewardImg) clocheRewardImg->set_sprite(engine::Sprites::Get("RedBurnt_0"));
    ShowObject(amountBadge.get(), false);
  }
  if (clocheRewardImg) ShowObject(clocheRewardImg->gameObject(), true);
}

void ClocheUnit::ResetAnim() {
  if (clocheRewardImg) ShowObject(clocheRewardImg->gameObject(), false);
  ShowObject(amountBadge.get(), false);
  ShowObject(lid.get(), true);
  // Without this the cloche would ignore taps in the next stage, and the reveal in RewardEffect
  // would pass over it.
  clocheTappedOn_ = false;
  lifted_ = false;
  burnt_ = false;
}

// --- A stage tile ---

void RewardStage::SetStageText(int index) { Write(text.get(), std::to_string(index)); }

void RewardStage::SetTier(StageTier tier) {
  if (!imgSelf) return;
  switch (tier) {
    case StageTier::Bronze:
      imgSelf->set_color({0.72f, 0.45f, 0.20f, 1.0f});
      break;
    case StageTier::Silver:
      imgSelf->set_color({0.70f, 0.72f, 0.76f, 1.0f});
      break;
    case StageTier::Gold:
      imgSelf->set_color({0.95f, 0.76f, 0.20f, 1.0f});
      break;
  }
}

void RewardStage::PlaySheenFX(bool play) { ShowObject(sheen.get(), play); }

std::string RewardStage::GetText() const { return text ? text->text() : std::string(); }

// --- The run's screen ---

void MainGameplayScreen::OnEnable() {
  if (TowerManager* tower = Manager()) {
    // Both delegates have to be removed in OnDisable with the same object and method, or the
    // triggers would go on calling a closed screen.
    tower->clocheTapTrigger.Add(engine::Delegate<int>::Bind(this, &MainGameplayScreen::OnClocheTapped));
    tower->clocheInteractionTrigger.Add(engine::Delegate<bool>::Bind(this, &MainGameplayScreen::OnInteraction));
  }
  EnableMenuHud(false);
}

void MainGameplayScreen::OnDisable() {
  if (TowerManager* tower = Manager()) {
    tower->clocheTapTrigger.Remove(engine::Delegate<int>::Bind(this, &MainGameplayScreen::OnClocheTapped));
    tower->clocheInteractionTrigger.Remove(engine::Delegate<bool>::Bind(this, &MainGameplayScreen::OnInteraction));
  }
  ShowObject(rewardScreenObj.get(), false);
  // The rows hold the run's counts in their labels, so they are emptied here; otherwise the next
  // run would add to the old numbers.
  HideRows(rewardObjList, true);
  // Closing the screen can cut RewardEffect off in mid-flight, before it hides the flyer itself.
  for (const engine::Ref<engine::ui::RectTransform>& effect : rewardEffectList)
    if (effect) ShowObject(effect->gameObject(), false);
  EnableMenuHud(true);
}

void MainGameplayScreen::SetData() {
  TowerManager* tower = Manager();
  if (!tower) return;
  // Set before UpdateLevelIndicator, which compares the stage index with it and draws nothing once
  // the index reaches it.
  totalStages_ = tower->TotalStages();

  // The grand reward waiting at the top: only the kinds it holds.
  int coins = 0;
  int gems = 0;
  for (const RewardsData& r : tower->GrandRewardRecords()) {
    if (r.rewardType == RewardDataType::Coins) coins += r.rewardValue;
    if (r.rewardType == RewardDataType::Gems) gems += r.rewardValue;
  }
  // A kind with a sum of 0 has its label hidden, so an all-coin grand reward shows no gem number.
  for (auto [label, amount] : {std::pair{grandRewardGoldText.get(), coins}, std::pair{grandRewardGemText.get(), gems}})
    if (label) {
      if (amount > 0) label->set_text(std::to_string(amount));
      ShowObject(label->gameObject(), amount > 0);
    }

  ignoreTap_ = false;
  ShowCovers(false);
  // The reset comes before the first reading of the stage index, so the track, the cloches and the
  // analytics start from the state it leaves.
  tower->LocalGameReset();
  ResetCloches(true);
  UpdateLevelIndicator(tower->CurrentStageIndex());
  tower->clocheInteractionTrigger.Invoke(true);
  tower->analytics().TrackFTUEMain(tower->CurrentStageIndex() + 1, TowerAnalyticsConstants::StageStart,
                                   TowerManager::tofID());
}

void MainGameplayScreen::ShowCovers(bool show) {
  ShowObject(greyCloseBtn.get(), show);
  ShowObject(greyCollectButton.get(), show);
}

void MainGameplayScreen::OnClocheTapped(int clocheId) { SetRewardDetails(clocheId); }

void MainGameplayScreen::OnInteraction(bool interaction) {
  for (const engine::Ref<ClocheUnit>& cloche : clochesObjList)
    if (cloche) cloche->SetInteraction(interaction);
  DisableGreyBtn(interaction);
}

void MainGameplayScreen::DisableGreyBtn(bool inNoUse) {
  // Turning interaction off leaves the block as it is, because SetRewardDetails has just raised
  // it. Turning it on is what frees the close and collect buttons, both after a finished stage and
  // after a continue.
  if (!inNoUse) return;
  ignoreTap_ = false;
  ShowCovers(false);
}

void MainGameplayScreen::ResetCloches(bool) {
  for (const engine::Ref<ClocheUnit>& cloche : clochesObjList)
    if (cloche) cloche->ResetAnim();
}

void MainGameplayScreen::UpdateLevelIndicator(int levelIndex) {
  // Starts a new round of burnt draws for the stage, so it has to run before the first cloche is
  // tapped.
  draw_.Begin();
  // Past the last stage the tiles and the marker stay where they are, and no stage start is
  // recorded.
  if (levelIndex >= totalStages_) return;
  TowerManager* tower = Manager();
  const ZadudUvAruziraFirebaseData config = tower ? tower->Config() : ZadudUvAruziraFirebaseData{};
  const TrackView view = TrackAt(levelIndex, totalStages_);
  for (size_t i = 0; i < stageTransform.size(); ++i) {
    RewardStage* tile = stageTransform[i].get();
    if (!tile) continue;
    // The tiles are a window onto the track: with firstTile 4, slot 0 shows 4 and slot 3 shows 7.
    // The sheen goes to the slot that holds the current stage.
    const int number = view.firstTile + static_cast<int>(i);
    tile->SetStageText(number);
    tile->SetTier(TierOf(number, config));
    tile->PlaySheenFX(static_cast<int>(i) == view.markerSlot);
  }
  if (levelIndicator && static_cast<size_t>(view.markerSlot) < stageTransform.size())
    if (RewardStage* target = stageTransform[static_cast<size_t>(view.markerSlot)].get()) {
      // The marker moves sideways only; y and z keep the values from the scene.
      engine::Vector3 at = levelIndicator->transform()->position();
      at.x = target->transform()->position().x;
      levelIndicator->transform()->set_position(at);
    }
  HandleRewardDataOnStageBegin(levelIndex);
}

void MainGameplayScreen::HandleRewardDataOnStageBegin(int levelIndex) {
  TowerManager* tower = Manager();
  if (!tower) return;
  // Puts the stage's reward groups on the manager, where SelectReward reads them. A stage without
  // a row gets an empty list, so that nothing from the stage before is drawn again.
  const ZadudUvAruziraFirebaseData config = tower->Config();
  tower->tofRewardData = static_cast<size_t>(levelIndex) < config.stageRewards.size()
                             ? config.stageRewards[static_cast<size_t>(levelIndex)].stageRewards
                             : std::vector<std::string>{};
  tower->analytics().TrackTOF(levelIndex + 1, TowerAnalyticsConstants::StageStart, TowerManager::tofID());
}

bool MainGameplayScreen::BurntFoodProbability() {
  const float r = engine::Random::value();
  TowerManager* tower = Manager();
  // Without a manager the draw counts as burnt, so no reward can follow from it.
  if (!tower) return true;
  const ZadudUvAruziraFirebaseData config = tower->Config();
  const size_t stage = static_cast<size_t>(tower->CurrentStageIndex());
  // A stage with no row in the probability table passes a chance of 100 to the draw.
  const int chance =
      stage < config.stageProbabilities.size() ? BurntChance(config.stageProbabilities[stage].stageProbability) : 100;
  return draw_.BurntFoodProbability(r, chance);
}

std::optional<std::string> MainGameplayScreen::SelectReward(bool randomPick) {
  TowerManager* tower = Manager();
  // No value means the stage names no reward group; the callers have to handle that.
  if (!tower || tower->tofRewardData.empty()) return std::nullopt;
  const ZadudUvAruziraFirebaseData config = tower->Config();
  const size_t stage = static_cast<size_t>(tower->CurrentStageIndex());
  const std::vector<int32_t> chances = stage < config.stageProbabilities.size()
                                           ? config.stageProbabilities[stage].stageProbability
                                           : std::vector<int32_t>{};
  const int count = static_cast<int>(tower->tofRewardData.size());
  // The two modes use different inputs. The tapped cloche passes a fresh random value next to the
  // stage's chances, and the reveal of the other cloches passes a random index instead. The unused
  // input is 0.
  const int randomIndex = randomPick ? engine::Random::Range(0, std::max(0, count - 1)) : 0;
  const float r = randomPick ? 0.0f : engine::Random::value();
  // The namespace is needed: inside the class the plain name finds this member, which hides the
  // free function.
  return events::tower::SelectReward(tower->tofRewardData, chances, randomPick, r, randomIndex);
}

void MainGameplayScreen::SetRewardDetails(int clocheId) {
  TowerManager* tower = Manager();
  // The id is the cloche's place in clochesObjList and comes from the scene, so it is checked
  // here; RewardEffect later uses it without a check.
  if (!tower || clocheId < 0 || static_cast<size_t>(clocheId) >= clochesObjList.size()) return;
  ClocheUnit* cloche = clochesObjList[static_cast<size_t>(clocheId)].get();
  if (!cloche) return;
  // The block goes up and the cloches go dead before anything is drawn, so a stage yields one
  // result per turn and the player cannot leave while it plays out.
  ignoreTap_ = true;
  ShowCovers(true);
  tower->clocheInteractionTrigger.Invoke(false);

  // Burnt food ends the turn without moving the stage index. The popup opens a second later, and a
  // continue frees the cloches for the same stage.
  if (BurntFoodProbability()) {
    cloche->SetClocheRewardData(std::nullopt, {});
    StartCoroutine(OpenGameoverLater());
    return;
  }
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  const std::optional<std::string> id = SelectReward(false);
  // Without a group the records stay empty, and RewardEffect still carries the run to the next
  // stage.
  const std::vector<RewardsData> records = id ? rewards.GetRewardData(*id) : std::vector<RewardsData>{};
  cloche->SetClocheRewardData(id ? rewards.GetRewardIconData(*id) : std::nullopt, records);
  // Saved as gathered at once, so a kill from here on keeps it.
  tower->AddRunRewards(records);
  ShowObject(rewardScreenObj.get(), true);
  StartCoroutine(RewardEffect(clocheId, records));
  tower->analytics().TrackTOF(tower->CurrentStageIndex() + 1, TowerAnalyticsConstants::StageComplete,
                              TowerManager::tofID());
}

engine::Routine MainGameplayScreen::OpenGameoverLater() {
  co_yield engine::WaitForSeconds(1.0f);
  Ui().OpenBurntPopupScreen();
}

engine::Routine MainGameplayScreen::RewardEffect(int clocheId, std::vector<RewardsData> records) {
  // The records are taken by value because the routine outlives the caller's local list; a
  // reference would dangle after this first wait. With a flight, the next stage opens about 7.75
  // seconds after the tap: 1 here, 0.75 for the flight, and twice 3.
  co_yield engine::WaitForSeconds(1.0f);
  TowerManager* tower = Manager();
  if (!tower) co_return;
  // The kind of the group's first coin or gem record flies.
  int effect = -1;
  // A single flyer is used even when the group holds both kinds: gems listed before coins send the
  // gem, while the rows of both kinds are shown.
  for (const RewardsData& r : records)
    if (IsCoinOrGem(r)) {
      effect = r.rewardType == RewardDataType::Coins ? 0 : 1;
      break;
    }
  for (const RewardsData& r : records)
    if (IsCoinOrGem(r)) {
      const size_t row = r.rewardType == RewardDataType::Coins ? 0 : 1;
      if (row < rewardObjList.size() && rewardObjList[row]) ShowObject(rewardObjList[row]->gameObject(), true);
    }
  if (effect >= 0 && static_cast<size_t>(effect) < rewardEffectList.size() && rewardEffectList[effect] &&
      static_cast<size_t>(effect) < rewardObjList.size() && rewardObjList[effect]) {
    engine::Transform* flyer = rewardEffectList[effect]->transform();
    const engine::Vector3 from = clochesObjList[static_cast<size_t>(clocheId)]->transform()->position();
    const engine::Vector3 to = rewardObjList[effect]->transform()->position();
    flyer->set_position(from);
    ShowObject(flyer->gameObject(), true);
    // The position depends on the time passed, not on the number of frames: at 0.375 seconds e is
    // 0.5 and the flyer is halfway. It keeps the cloche's depth all the way.
    for (float t = 0; t < 0.75f; t += engine::Time::deltaTime()) {
      const float e = t / 0.75f;
      flyer->set_position({engine::Mathf::Lerp(from.x, to.x, e), engine::Mathf::Lerp(from.y, to.y, e), from.z});
      co_yield nullptr;
    }
    ShowObject(flyer->gameObject(), false);
  }
  // The shown totals grow here, after the flight, while the saved rewards were already added in
  // SetRewardDetails. A kind other than coins or gems is saved but has no row and no total.
  for (const RewardsData& r : records) {
    if (!IsCoinOrGem(r)) continue;
    const bool coins = r.rewardType == RewardDataType::Coins;
    PlayTowerSound(coins ? SoundState::SFX_COIN_ADD_HUD : SoundState::SFX_GEM_ADD_HUD);
    (coins ? tower->totalCoinsCollected : tower->totalGemsCollected) += r.rewardValue;
    // The size test differs by kind because coins need row 0 and gems need row 1 to exist.
    if (RewardTextUnit* row = rewardObjList.size() > (coins ? 0u : 1u) ? rewardObjList[coins ? 0 : 1].get() : nullptr) {
      row->SetRewardText(r);
      row->EnableRewardImageObj();
    }
  }

  // What the other cloches hid, shown, never granted.
  co_yield engine::WaitForSeconds(3.0f);
  contracts::Rewards& rewards = contracts::Get<contracts::Rewards>();
  for (const engine::Ref<ClocheUnit>& other : clochesObjList) {
    // The tapped cloche keeps its real result. The rest get fresh draws, made for show.
    if (!other || other->ClocheTappedOn()) continue;
    std::optional<std::string> id;
    if (!BurntFoodProbability()) id = SelectReward(true);
    if (id)
      other->SetClocheRewardData(rewards.GetRewardIconData(*id), rewards.GetRewardData(*id));
    else
      other->SetClocheRewardData(std::nullopt, {});
  }
  // Moved after the reveal, because BurntFoodProbability and SelectReward read the current index
  // and would otherwise use the next stage's chances.
  tower->AddToCurrentStageIndex(1);
  co_yield engine::WaitForSeconds(3.0f);
  const int index = tower->CurrentStageIndex();
  UpdateLevelIndicator(index);
  ResetCloches(false);
  // With 10 stages the index goes from 9 to 10 after the last climb, so equality already means the
  // top is reached. The cloches are then left without interaction.
  if (index < totalStages_) {
    tower->clocheInteractionTrigger.Invoke(true);
  } else {
    engine::Log::Info("[Zadud uv Aruzira] every stage is climbed, stage index " + std::to_string(index));
    AddFinalRewardAndEndGame();
  }
  if (ignoreTap_) ShowCovers(true);
  ignoreTap_ = false;
}

void MainGameplayScreen::AddFinalRewardAndEndGame() {
  // Nothing is granted here; RewardPopupScreen::SetData pays both the run's rewards and the grand
  // reward.
  Ui().OpenRewardPopupScreen();
  if (TowerManager* tower = Manager())
    tower->analytics().TrackFTUEMain(tower->CurrentStageIndex() + 1, TowerAnalyticsConstants::StageComplete,
                                     TowerManager::tofID());
}

void MainGameplayScreen::OnCloseTap() {
  // Refused while a result plays out, since the reward is saved by then but the stage index and
  // the totals have not caught up.
  if (ignoreTap_ || !IsGameobjectActive()) return;
  PlayTap();
  Ui().OpenExitPopupScreen();
  if (TowerManager* tower = Manager())
    tower->analytics().TrackTOF(tower->CurrentStageIndex() + 1, TowerManager::GameData().eventPlayedCount,
                                TowerAnalyticsConstants::MainEventEnd, TowerManager::tofID());
}

void MainGameplayScreen::OnCollectTap() {
  if (ignoreTap_) return;
  PlayTap();
  Ui().OpenExitPopup_CollectScreen();
  if (TowerManager* tower = Manager())
    tower->analytics().TrackTOF(tower->CurrentStageIndex() + 1, TowerManager::GameData().eventPlayedCount,
                                TowerAnalyticsConstants::MainEventEnd, TowerManager::tofID());
}

void MainGameplayScreen::OnInfoTap() {
  PlayTap();
  Ui().OpenInfoPopupScreen(0);
}

// --- Burnt food ---

void BurntPopupScreen::SetData() {
  TowerManager* tower = Manager();
  if (!tower) return;
  // Kept for OnCloseTap: with something gathered, closing asks for confirmation first; with
  // nothing, it ends the run at once.
  rewardEarn_ = !TowerManager::GameData().miniGameData.rewardsCollected.empty();
  ShowObject(rewardScreenObj.get(), rewardEarn_);
  // The first continue of a run is free. Once the flag is set, the gem price and picture replace
  // the free label.
  const bool paid = TowerManager::GameData().miniGameData.gotBurntFoodForFirstTime;
  const int price = tower->GetContinueGemSinkCost();
  if (continueGemCostText) {
    continueGemCostText->set_text(std::to_string(price));
    ShowObject(continueGemCostText->gameObject(), paid);
  }
  ShowObject(gemImage.get(), paid);
  ShowObject(freeCostText.get(), !paid);
  ShowTotals(rewardText, tower->totalCoinsCollected, tower->totalGemsCollected);
  tower->analytics().TrackFTUEFail(price, tower->CurrentStageIndex() + 1, TowerManager::tofID());
}

void BurntPopupScreen::OnDisable() {
  ShowObject(rewardScreenObj.get(), false);
  HideRows(rewardText, false);
}

void BurntPopupScreen::OnContinueTap() {
  TowerManager* tower = Manager();
  // A continue needs a connection; without one the tap does nothing and the popup stays.
  if (!tower || !IsGameobjectActive() || !MenuSystem::CheckInternetConnection()) return;
  PlayTowerSound(SoundState::SFX_BUTTON_TAP);
  switch (tower->ContinueAfterBurnt()) {
    case TowerContinue::ShortOfGems:
      // The store for gems; the popup stays for the next try.
      if (MenuSystem* menu = MenuSystem::instance()) {
        menu->changeState(StateID::StoreMenuState, true);
        contracts::Get<contracts::Store>().OnClickChooseInApp(1);
      }
      return;
    case TowerContinue::Paid:
    case TowerContinue::Free:
      // The trigger enables the cloches again and, through the main screen's OnInteraction, lowers
      // the block that SetRewardDetails raised. Without it the player would return to a dead
      // screen.
      tower->clocheInteractionTrigger.Invoke(true);
      break;
  }
  gameObject()->SetActive(false);
}

void BurntPopupScreen::OnCloseTap() {
  if (!IsGameobjectActive()) return;
  PlayTap();
  if (rewardEarn_) {
    // This popup stays open beneath the confirmation, so backing out of that leaves the continue
    // offer in place.
    Ui().OpenBurntExitPopupScreen();
    return;
  }
  Ui().CloseMainGameplayScreen();
  gameObject()->SetActive(false);
}

void BurntExitPopupScreen::SetData() {
  if (TowerManager* tower = Manager()) ShowTotals(rewardText, tower->totalCoinsCollected, tower->totalGemsCollected);
}

void BurntExitPopupScreen::OnDisable() { HideRows(rewardText, false); }

void BurntExitPopupScreen::OnTapYes() {
  if (!IsGameobjectActive()) return;
  PlayTap();
  gameObject()->SetActive(false);
  // Given up: what the run gathered is not the player's.
  if (TowerManager* tower = Manager()) tower->ForfeitRunRewards();
  // Two screens lie under this one, the burnt popup and the run's screen, and both have to go.
  Ui().CloseBurntContinueScreen();
  Ui().CloseMainGameplayScreen();
}

// --- Leaving a run ---

void ExitPopupScreen::ShowForm(bool quit) {
  // One popup serves two forms. Every object is set in both, so nothing of the form shown before
  // remains.
  ShowObject(quitButton.get(), quit);
  ShowObject(exitHeaderText.get(), quit);
  ShowObject(exitInfoText.get(), quit);
  ShowObject(collectButton.get(), !quit);
  ShowObject(collectHeaderText.get(), !quit);
  ShowObject(collectInfoText.get(), !quit);
}

void ExitPopupScreen::SetPopUpData_ExitPopUp() { ShowForm(true); }
void ExitPopupScreen::SetPopUpData_CollectPopUp() { ShowForm(false); }

void ExitPopupScreen::OnQuitTap() {
  if (!IsGameobjectActive()) return;
  PlayTap();
  // With nothing gathered the run just closes; otherwise the quit reward popup opens. Quitting
  // this way does not forfeit the rewards, unlike giving up after burnt food.
  if (TowerManager::GameData().miniGameData.rewardsCollected.empty())
    Ui().CloseMainGameplayScreen();
  else
    Ui().OpenQuitRewardPopupScreen();
  if (TowerManager* tower = Manager())
    tower->analytics().TrackTOF(tower->CurrentStageIndex() + 1, TowerManager::GameData().eventPlayedCount,
                                TowerAnalyticsConstants::MainEventEnd, TowerManager::tofID());
  gameObject()->SetActive(false);
}

// --- The reward popups ---

void TowerRewardPopup::SetRunRewards() {
  closing_ = false;
  TowerManager* tower = Manager();
  if (!tower) return;
  // The totals are read before CollectRunRewards, so the rows do not depend on what collecting
  // leaves in the manager.
  ShowTotals(rewardText, tower->totalCoinsCollected, tower->totalGemsCollected);
  // Granted now, written off first: a kill after this pays nothing twice.
  rewardsCollectedList_ = tower->CollectRunRewards();
}

void TowerRewardPopup::OnEnable() {
  TowerView::OnEnable();
  SignalManager::Me().Fire(UpdateHudButtonSignal{false});
}

void TowerRewardPopup::OnDisable() {
  HideRows(rewardText, false);
  // Undoes the signal sent in OnEnable, whichever way the popup is closed.
  SignalManager::Me().Fire(UpdateHudButtonSignal{true});
}

void TowerRewardPopup::OnCloseTap() {
  if (!IsGameobjectActive() || closing_) return;
  // Stops further taps during the two seconds before the popup closes, so one closing routine
  // runs. SetRunRewards lowers the flag for the next showing.
  closing_ = true;
  PlayTap();
  StartCoroutine(CloseWithEffect());
}

engine::Routine TowerRewardPopup::CloseWithEffect() {
  co_yield engine::WaitForSeconds(2.0f);
  // The main screen first: this routine ends with the popup it belongs to.
  Ui().CloseMainGameplayScreen();
  gameObject()->SetActive(false);
}

void RewardPopupScreen::SetData() {
  SetRunRewards();
  TowerManager* tower = Manager();
  if (!tower) return;
  // Emptied before filling, since SetRewardText adds to the label: two coin records of 500 have to
  // end at 1000, not at 1000 plus the number from an earlier showing.
  HideRows(grandRewardList, true);
  grandRewards_ = tower->GrantGrandReward();
  for (const RewardsData& r : grandRewards_) {
    if (!IsCoinOrGem(r)) continue;
    const size_t row = r.rewardType == RewardDataType::Coins ? 0 : 1;
    if (row < grandRewardList.size() && grandRewardList[row]) {
      grandRewardList[row]->SetRewardText(r);
      ShowObject(grandRewardList[row]->gameObject(), true);
    }
  }
  tower->analytics().TrackTOF(tower->CurrentStageIndex() + 1, TowerManager::GameData().eventPlayedCount,
                              TowerAnalyticsConstants::MainEventEnd, TowerManager::tofID());
}

void RewardPopupScreen::OnDisable() {
  // The base call hides the run's rows and sends the signal that turns the HUD buttons back on, so
  // an override has to keep it.
  TowerRewardPopup::OnDisable();
  HideRows(grandRewardList, true);
}

// --- The entry popup ---

std::string EntryPopupScreen::DescriptionText() {
  // The translated text carries its own marks: "[0]Win[1]" becomes "<color=#176fb7>Win</color>",
  // and a slash followed by n becomes a line break. Each search goes on after the text just put
  // in, so a replacement is not scanned again.
  std::string text = Localization::Get("TOF_EventStart_Text_1");
  for (auto [from, to] :
       {std::pair<std::string, std::string>{"[0]", "<color=#176fb7>"}, {"[1]", "</color>"}, {"/n", "\n"}})
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  // The label shapes Arabic line by line after wrapping and keeps the tags whole.
  return Localization::IsArabicSelected() ? Localization::ArabicForLabel(text, false) : text;
}

void EntryPopupScreen::OnEnable() {
  // Closing the popup ends a waiting StartRunWhenReady without lowering the flag, so it is lowered
  // on each opening.
  starting_ = false;
  if (TowerManager* tower = Manager()) {
    tower->ZadudUvAruziraTimer.Add(engine::Delegate<int64_t>::Bind(this, &EntryPopupScreen::SetTimer));
    // Called once directly, so the label does not wait for the timer's next tick.
    SetTimer(tower->PhaseSecondsLeft());
  }
  setData();
  SetLocalisedText();
  SetPlayButton();
  if (kShowInfoOnceKey.GetInt(1) == 1) StartCoroutine(ShowInfoLater());
  EnableMenuHud(false);
}

void EntryPopupScreen::OnDisable() {
  if (TowerManager* tower = Manager())
    tower->ZadudUvAruziraTimer.Remove(engine::Delegate<int64_t>::Bind(this, &EntryPopupScreen::SetTimer));
  EnableMenuHud(true);
}

void EntryPopupScreen::Update() {
  // Compared every frame, so a change of language while the popup is open rewrites the text.
  if (Global::oldLanguageSelected() != writtenIn_) SetLocalisedText();
}

void EntryPopupScreen::setData() {
  const ZadudUvAruziraGameData data = TowerManager::GameData();
  TowerManager* tower = Manager();
  // Held over needed, such as "3/10"; without a manager the second number is 0.
  Write(skilletCostText.get(),
        std::to_string(data.skilletCollected) + "/" + std::to_string(tower ? tower->GetRequiredSkillet() : 0));
}

void EntryPopupScreen::SetLocalisedText() {
  writtenIn_ = Global::oldLanguageSelected();
  Write(entryPopupDescText.get(), DescriptionText());
  if (Localization::IsArabicSelected() && entryPopupDescText &&
      entryPopupDescText->alignment() == engine::ui::TextAnchor::MiddleLeft)
    entryPopupDescText->set_alignment(engine::ui::TextAnchor::MiddleRight);
}

void EntryPopupScreen::SetPlayButton() {
  const bool free = TowerManager::GameData().CanUseFreePlay(TowerManager::tofID());
  // The listed parts belong to a play that costs skillets and are hidden while the free one is
  // available.
  for (const engine::Ref<engine::GameObject>& part : playBtnObjects) ShowObject(part.get(), !free);
}

void EntryPopupScreen::SetTimer(int64_t secondsLeft) {
  TowerManager* tower = Manager();
  if (!tower || !tower->IsEventEnabled()) return;
  const ZadudUvAruziraTimerData data = TowerManager::TimerData();
  // During the announcement neither branch applies, and the label keeps its text.
  if (data.isEventEnded) {
    Write(timerText.get(), Localization::Get("TOF_EventEnded"));
  } else if (data.isEventComingSoonEnded && data.isEventRunning) {
    Write(timerText.get(), Utility::ToTimeFormatTwoDigit(
                               engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(0, secondsLeft)))));
  }
}

engine::Routine EntryPopupScreen::ShowInfoLater() {
  co_yield engine::WaitForSeconds(1.0f);
  Ui().OpenInfoPopupScreen(0);
  // Saved after the info popup has opened. Closing the entry popup within the first second ends
  // the routine, so the info comes up again next time.
  kShowInfoOnceKey.SetInt(0);
}

void EntryPopupScreen::OnPlayTap() {
  if (!IsGameobjectActive()) return;
  if (starting_) {
    // The run waits for the bundle: another tap asks for it again (after a
    // failed or stopped download).
    if (!TowerBundleLoaded())
      if (auto* service = dynamic_cast<TowerService*>(&contracts::Get<contracts::TowerEvent>()))
        service->LoadTOFAssets();
    return;
  }
  // Play is refused with its own sound until the info popup has been shown once.
  if (kShowInfoOnceKey.GetInt(1) == 1) {
    PlayTowerSound(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  PlayTap();
  TowerManager* tower = Manager();
  if (!tower) return;
  const ZadudUvAruziraGameData data = TowerManager::GameData();
  // Either enough skillets or the unused free play is enough: 4 of 10 held still starts a free
  // run. With neither, or with the event off, the info popup opens at page 1 instead.
  if (tower->IsEventEnabled() &&
      (data.skilletCollected >= tower->GetRequiredSkillet() || data.CanUseFreePlay(TowerManager::tofID()))) {
    starting_ = true;
    StartCoroutine(StartRunWhenReady());
    return;
  }
  Ui().OpenInfoPopupScreen(1);
}

// The run starts once the tower's bundle is there (brought in now when it is
// not); closing the popup before then ends this routine with it, and no run
// starts.
engine::Routine EntryPopupScreen::StartRunWhenReady() {
  if (!TowerBundleLoaded())
    if (auto* service = dynamic_cast<TowerService*>(&contracts::Get<contracts::TowerEvent>())) service->LoadTOFAssets();
  co_yield nullptr;
  while (!TowerBundleLoaded()) co_yield nullptr;
  TowerManager* tower = Manager();
  if (!tower) co_return;
  // Asked again after the wait, because a download can take long enough for the week or the
  // skillets to change since the tap. On refusal the flag is lowered so that the next tap can try
  // anew.
  if (!tower->StartRun()) {
    engine::Log::Warning("[Zadud uv Aruzira] the run could not start: the tower is not running or skillets are short");
    starting_ = false;
    co_return;
  }
  // The run's screen first: this routine ends with the popup it belongs to.
  Ui().OpenMainGameplayScreen();
  gameObject()->SetActive(false);
}

}  // namespace events::tower::ui
