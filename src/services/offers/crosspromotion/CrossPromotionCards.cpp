/*
 * Turns the promotions a player may still claim into cards on the quests screen, and takes a claim
 * from the tap to the payment and the link. InitPromo joins two sources, the remote list and the
 * saved claims, and hands the cards it makes a callback into the handler for the gem flight. A tap
 * starts a coroutine that waits for the claim sound and then runs Pay, which records the claim
 * before it gives the gems. The saved status links both halves: Pay sets isQuestCompleted and
 * InitPromo skips a type that has it. OnDisable undoes what InitPromo did, so the two have to be
 * changed together.
 */
#include "services/offers/crosspromotion/CrossPromotionCards.h"

#include <functional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Sound.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace offers::crosspromotion {

namespace {

// An effect that never stops (a loop on the effects' player) holds a claim
// back this long at most.
constexpr float kClaimSoundWaitSeconds = 3.0f;

contracts::Sound& Sound() { return contracts::Get<contracts::Sound>(); }

// Gives the zero vector for an object that is not alive, so a lost button or HUD target moves the
// flight's end point instead of stopping the claim.
engine::Vector3 At(const engine::GameObject* go) {
  return engine::IsAlive(go) ? go->transform()->position() : engine::Vector3{};
}

// Overwrites the three Global offer fields with the text "null" before reporting, so values left
// there by an earlier offer are gone by then. A promotionType of "SWK" is reported as "SWK Promo"
// and "SWK Cross Promo".
void SendCurrencySourced(const CrossPromotionData& data) {
  const int reward = data.gemReward;
  GameManagerWallet::AddMonetized(0, reward);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  const std::string type = data.promotionType + " Promo";
  const std::string name = data.promotionType + " Cross Promo";
  GameManagerWallet::ReportSourced(0, reward, {type, name});
}

// Whether a promotion can be paid and followed; logs why not.
bool Claimable(const CrossPromotionData& promotion) {
  if (promotion.gemReward <= 0) {
    engine::Log::Warning(std::string(kLogTag) + promotion.promotionType + " pays no gems; it gets no card");
    return false;
  }
  if (!IsPromotionLink(promotion.redirectionUrl)) {
    engine::Log::Warning(std::string(kLogTag) + promotion.promotionType + "'s link is not https; it gets no card");
    return false;
  }
  return true;
}

}  // namespace

// --- A card --------------------------------------------------------------------------------------------------

void CrossPromotionUI::InitUI(const CrossPromotionData& data, std::function<void(engine::Vector3)> effect) {
  // The card keeps its own copy, because the list InitPromo reads from is a local that is gone
  // long before the player taps.
  crossPromotionData = data;
  if (rewardText) rewardText->set_text("x " + std::to_string(data.gemReward));
  triggerEffect = std::move(effect);
}

void CrossPromotionUI::OnButtonClick() {
  if (isRewarded) return;
  Sound().PlayButtonTap();
  if (!MenuSystem::CheckInternetConnection()) {
    if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
    return;
  }
  // Set before the coroutine starts, so a second tap during the sound's wait does nothing. It
  // comes after the connection check, so a tap made offline can be repeated.
  isRewarded = true;
  StartCoroutine(DistributeReward());
}

engine::Routine CrossPromotionUI::DistributeReward() {
  Sound().PlaySFX("SFX_REWARD_CLAIM", false);
  // A claim made when the clock reads 10.0 goes on at 13.0 at the latest, or sooner if the
  // effects' player falls quiet.
  const float until = engine::Time::realtimeSinceStartup() + kClaimSoundWaitSeconds;
  const std::function<bool()> quiet = [until] {
    return !contracts::Get<contracts::Sound>().IsEffectPlaying() || engine::Time::realtimeSinceStartup() >= until;
  };
  co_yield engine::WaitUntil(quiet);
  Pay();
}

void CrossPromotionUI::Pay() {
  const std::shared_ptr<CrossPromotionProgressHandler> progress = CrossPromotionProgressHandler::Resolve();
  const CrossPromotionType type = crossPromotionData.PromotionType();
  // With unreadable claims SaveData returns without writing, so paying here would leave no record
  // of the claim and the gems could be claimed again.
  if (!progress || progress->unreadable || type == CrossPromotionType::None) {
    engine::Log::Error(std::string(kLogTag) + "the claim cannot be recorded; nothing is paid");
    return;
  }
  // The reference points into the progress record's vector. Use it before asking for another type,
  // since adding a status may move the elements.
  CrossPromotionStatus& status = progress->ProgressionData.GetPromotionStatus(type);
  if (status.isQuestCompleted) {
    engine::Log::Warning(std::string(kLogTag) + crossPromotionData.promotionType + " was paid already");
    return;
  }
  // Recorded before paying: a claim is never paid twice, even if the run
  // ends between the two.
  status.isQuestCompleted = true;
  // False keeps this save on the device; the cloud copy is not asked for here.
  progress->SaveData(false);

  contracts::RewardsData gems;
  gems.rewardType = contracts::RewardDataType::Gems;
  gems.rewardValue = crossPromotionData.gemReward;
  // For promotionType "SWK" the ID becomes "CrossPromotion_SWK".
  gems.rewardID = "CrossPromotion_" + crossPromotionData.promotionType;
  // The reward model raises the player's level and syncs it after paying.
  contracts::Get<contracts::Rewards>().GiveRewards({gems}, false, engine::Vector3{}, false, 1);
  SendCurrencySourced(crossPromotionData);

  if (triggerEffect) triggerEffect(At(claimButton.get()));
  if (claimButton) claimButton->SetActive(false);
  if (claimed) claimed->SetActive(true);
  if (dailyquests::DailyQuestUIHandler* quests = dailyquests::DailyQuestUIHandler::Instance())
    quests->checkForEnablingNotificationBasedOnQuest();
  // Comes last and its result is not used: the claim stays recorded and paid whether or not the
  // link opens.
  OpenPromotionLink(crossPromotionData.redirectionUrl);
}

// --- The cards' builder --------------------------------------------------------------------------------------

const PromotionUIData* PromotionUICollection::GetPromotionUI(CrossPromotionType type) const {
  // The first entry of a type wins. The pointer returned goes into the vector, so it holds only
  // while the collection is unchanged.
  for (const PromotionUIData& data : promotionUIData)
    if (data.crossPromotionType == type) return &data;
  return nullptr;
}

// The handle is kept so that hiding the screen within the delay cancels the build.
void CrossPromotionHandler::OnEnable() { promoCoroutine = StartCoroutine(BuildAfterDelay()); }

engine::Routine CrossPromotionHandler::BuildAfterDelay() {
  co_yield engine::WaitForSecondsRealtime(kBuildDelaySeconds);
  InitPromo();
}

// Clearing the handle makes a repeated call harmless. The base class's overload needs its
// qualified name here, as this one takes no argument.
void CrossPromotionHandler::StopCoroutine() {
  if (promoCoroutine && promoCoroutine.IsRunning()) engine::Behaviour::StopCoroutine(promoCoroutine);
  promoCoroutine = {};
}

// Cancels the pending build first, so no cards are made after the cleanup. The list then returns
// to its recorded height, with x and z left as they are.
void CrossPromotionHandler::OnDisable() {
  StopCoroutine();
  for (PromotionPopulatedData& shown : promotionPopulatedData)
    if (engine::GameObject* card = shown.card.get()) engine::Destroy(card);
  promotionPopulatedData.clear();
  if (restingGridY && grid) {
    engine::Vector3 at = grid->localPosition();
    at.y = *restingGridY;
    grid->set_localPosition(at);
  }
  restingGridY.reset();
}

void CrossPromotionHandler::InitPromo() {
  const std::shared_ptr<CrossPromotionFirebaseHandler> remote = CrossPromotionFirebaseHandler::Resolve();
  const std::shared_ptr<CrossPromotionProgressHandler> progress = CrossPromotionProgressHandler::Resolve();
  // Claims that could not be read look like no claims at all, so going on would offer cards for
  // promotions already paid.
  if (!remote || !progress || progress->unreadable) return;
  const std::optional<std::vector<CrossPromotionData>> promotions =
      remote->CrossPromotionFirebaseData().GetAllPromotions();
  if (!promotions) return;
  if (!dailyquests::DailyQuestUIHandler::Instance()) {
    engine::Log::Warning("[Cross promotion] DailyQuestUIHandler.Instance is null");
    return;
  }
  const bool arabic = Global::oldLanguageSelected() == "Arabic";
  for (const CrossPromotionData& promotion : *promotions) {
    const CrossPromotionType type = promotion.PromotionType();
    CrossPromotionStatus& status = progress->ProgressionData.GetPromotionStatus(type);
    bool shown = false;
    // Keeps one card per type, also when InitPromo runs again while cards show. Of two "SWK"
    // entries the first that gets a card wins; if the first pays 0 gems, Claimable drops it and
    // the second may still show.
    for (const PromotionPopulatedData& made : promotionPopulatedData) shown = shown || made.crossPromotionType == type;
    if (shown || status.isQuestCompleted) continue;
    if (!Claimable(promotion)) continue;
    const PromotionUIData* uiData = promotionUICollection.GetPromotionUI(type);
    if (!uiData) {
      engine::Log::Warning("[Cross promotion] uiData is null");
      continue;
    }
    const auto& make = arabic ? uiData->promoUI_Arabic : uiData->promoUI;
    if (!make || !grid) {
      engine::Log::Warning("[Cross promotion] obj is null");
      continue;
    }
    engine::GameObject* mainObj = make(grid.get());
    if (!mainObj) {
      engine::Log::Warning("[Cross promotion] mainObj is null");
      continue;
    }
    mainObj->SetActive(true);
    // Each new card goes in front of the last: promotions A then B end up as B, A under the grid,
    // while arrangeCards receives them as A, B.
    mainObj->transform()->SetAsFirstSibling();
    CrossPromotionUI* crossPromoUi = mainObj->GetComponent<CrossPromotionUI>();
    if (!crossPromoUi) {
      engine::Log::Warning("[Cross promotion] crossPromoUi is null");
      // Without this the object would stay in the list, as OnDisable removes just the cards
      // recorded in promotionPopulatedData.
      engine::Destroy(mainObj);
      continue;
    }
    crossPromoUi->InitUI(promotion, [this](engine::Vector3 from) { TriggerEffect(from); });
    promotionPopulatedData.push_back({type, crossPromoUi, mainObj});
  }
  // GetPromotionStatus may have added statuses in the loop, so the record is saved even when no
  // card was made.
  progress->SaveData(false);
  if (promotionPopulatedData.empty()) return;
  std::vector<engine::GameObject*> cards;
  for (PromotionPopulatedData& made : promotionPopulatedData) cards.push_back(made.card.get());
  if (arrangeCards) arrangeCards(cards);
  // The drop is applied once per showing. With y at 300 and gridDrop 120 the list moves to 180,
  // and a second run leaves it there because restingGridY already holds 300.
  if (!restingGridY && grid) {
    engine::Vector3 at = grid->localPosition();
    restingGridY = at.y;
    at.y -= gridDrop;
    grid->set_localPosition(at);
  }
}

// Purely visual: Pay has given the gems before it calls this, so returning early loses nothing.
// The 10 stays the same whatever the reward.
void CrossPromotionHandler::TriggerEffect(engine::Vector3 initialPos) {
  dailyquests::DailyQuestUIHandler* quests = dailyquests::DailyQuestUIHandler::Instance();
  GenerateCollectableCoins* flights = GenerateCollectableCoins::instance();
  if (!quests || !flights) return;
  flights->GenerateGolds(10, initialPos, At(quests->trans_germPos.get()));
}

}  // namespace offers::crosspromotion
