/*
 * Takes the player through a won round's reward in steps that all pass through OnBack. The first
 * call claims the reward and lays out its items, the second collects them and starts their flight,
 * and the next one closes the screen; that last call comes from a landing trail, the flight's
 * timer or a tap. isRewardClaimed and isCollected hold the step and go back only when
 * InitRewardScreen runs at the next opening. Closing raises rewardScreenClosed, on which the
 * race's main screen closes as well.
 */
#include "events/race/ui/RaceEventRewardScreen.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "events/race/RaceManager.h"
#include "events/race/ui/RaceEventRoundPopups.h"
#include "services/store/trails/RewardTrails.h"

namespace events::race::ui {

namespace {

// How long the items take to fly off, and how far up.
constexpr float kFlightSeconds = 0.6f;
// A trail lands a second after it starts; the screen waits this much longer
// before it closes on its own.
constexpr float kTrailLanding = 1.0f;

void Sfx(SoundState sfx) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(sfx, false);
}

// The round is the player's to claim: won, with the fuel in.
bool RoundWon(RaceManager& race) {
  const RaceEventProgress progress = RaceManager::Progress();
  const RaceEventRoundProgress* round = progress.GetCurrentRound();
  return round && round->roundStatus == RaceEventRoundStatus::Completed && race.IsUserCompletedRound();
}

}  // namespace

// --- An item ---

void RaceEventReward::SetReward(const contracts::RewardsData& reward) {
  rewardType = reward;
  EnableIconBasedOnType(reward.rewardType);
  if (txtReward) txtReward->set_text(std::to_string(reward.rewardValue));
}

void RaceEventReward::EnableIconBasedOnType(contracts::RewardDataType type) {
  // Two icons cover all types: whatever is not coins shows the gem object.
  if (gemRewardObj) gemRewardObj->SetActive(type != contracts::RewardDataType::Coins);
  if (coinRewardObj) coinRewardObj->SetActive(type == contracts::RewardDataType::Coins);
}

// --- The screen ---

void RaceEventRewardScreen::OnEnable() {
  // Stops an opening routine whose handle is still held, so two cannot fill the same screen.
  if (initCoroutine_) StopCoroutine(initCoroutine_);
  initCoroutine_ = StartCoroutine(InitRewardScreen());
  LabelClaim("raceClaim");
  EnableMenuHud(false);
  if (SoundManager* sound = SoundManager::instance()) {
    sound->StopRaceBGSound();
    sound->StopBGSound();
    sound->PlayBGSound(SoundState::BG_MUSIC_RACEEVENT_REWARD);
  }
}

void RaceEventRewardScreen::OnDisable() {
  // Switched off so that the next opening starts without the presentation until its one-second
  // wait is over.
  if (rewardScreenAnim) rewardScreenAnim->SetActive(false);
  initCoroutine_ = {};
  // OnBack starts a flight only while this handle is empty; a leftover one would keep the next
  // reward's items from flying.
  flight_ = {};
  ShowTrophy(-1);
  EnableMenuHud(true);
  if (SoundManager* sound = SoundManager::instance()) {
    sound->StopRaceRewardBGSound();
    sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  }
}

void RaceEventRewardScreen::LabelClaim(const char* key) {
  if (UiLocalize* label = claimLabel.get()) {
    label->key = key;
    label->Display();
  }
}

void RaceEventRewardScreen::ShowTrophy(int place) {
  // Exactly the trophy whose index equals the place stays on; -1 matches none and hides them all.
  for (size_t i = 0; i < trophies.size(); ++i)
    if (trophies[i]) trophies[i]->SetActive(static_cast<int>(i) == place);
}

engine::Routine RaceEventRewardScreen::InitRewardScreen() {
  // Reset before the win check and the wait, so a tap during that first second already counts as
  // the claim and not as a step of an earlier reward.
  isRewardClaimed = false;
  isCollected = false;
  for (auto& item : lstReward)
    if (item) engine::Destroy(item->gameObject());
  lstReward.clear();
  RaceManager* race = Manager();
  if (!race || !RoundWon(*race)) co_return;
  // The round and the place are read before the wait, so the texts below describe the round as it
  // stood at opening.
  const auto round = race->GetCurrentRoundData();
  if (!round) co_return;
  // Counted from 0. With three trophies, place 1 shows the second one and place 4 is limited to
  // index 2.
  const int place = race->GetPlayerPosition();
  // A place past the trophies shows the last one.
  ShowTrophy(trophies.empty() ? -1 : std::min(place, static_cast<int>(trophies.size()) - 1));
  // Only first place in the last round gets the final text; second place there reads the usual
  // line with "2" in it.
  const bool finalWin = race->IsFinalRound() && place == 0;
  co_yield engine::WaitForSeconds(1.0f);
  if (rewardScreenAnim) rewardScreenAnim->SetActive(true);
  if (engine::Animator* presentation = rewardScreenAnimator.get()) presentation->SetTrigger("In");
  if (roundTxt) roundTxt->set_text(RoundLine(round->roundId, round->roundNameKey));
  if (rewardDescTxt) {
    std::string line = finalWin ? Localization::Get("raceFinalRewardTxt")
                                : ReplaceAll(Localization::Get("raceRewardTxt"), "$", std::to_string(place + 1));
    // The round's name goes in after the place, so a "$" inside a name is not replaced, and Shaped
    // gets the finished line.
    rewardDescTxt->set_text(Shaped(ReplaceAll(line, "#", Localization::Get(round->roundNameKey))));
  }
}

void RaceEventRewardScreen::OnClickCloseButton() { OnBack(); }

bool RaceEventRewardScreen::OnBack() {
  // A trail or the timer can still call after the screen has closed; this turns such late calls
  // away, so rewardScreenClosed is not raised twice.
  if (!IsGameobjectActive()) return false;
  if (!isRewardClaimed) {
    OnClickPlayButton();
    return true;
  }
  if (!isCollected) {
    PlayTap();
    // Set before the flight starts, so the calls made by landing trails go on to the closing step
    // below.
    isCollected = true;
    // The HUD comes back now because the icons fly to its counters.
    EnableMenuHud(true);
    // The items' arrival closes the screen; without items it waits for a tap.
    if (!lstReward.empty() && !flight_) flight_ = StartCoroutine(FlyItems());
    return true;
  }
  PlayTap();
  // Raised while this screen is still open; the main screen's listener closes the main screen
  // first.
  if (RaceManager* race = Manager()) race->rewardScreenClosed.Invoke();
  return RaceEventView::OnBack();
}

void RaceEventRewardScreen::OnClickPlayButton() {
  if (SoundManager* sound = SoundManager::instance()) sound->StopRaceRewardBGSound();
  Sfx(SoundState::SFX_RACE_DRUM_CRASH);
  if (engine::Animator* presentation = rewardScreenAnimator.get()) presentation->SetTrigger("Open");
  ClaimReward();
}

void RaceEventRewardScreen::ClaimReward() {
  // Set ahead of the checks, so a claim that finds nothing to pay still lets the next tap move on.
  isRewardClaimed = true;
  LabelClaim("raceCollect");
  RaceManager* race = Manager();
  if (!race || !RoundWon(*race)) return;
  const auto round = race->GetCurrentRoundData();
  const int place = race->GetPlayerPosition();
  // Looked up before the claim below changes the saved round. The list is indexed by place, first
  // place at 0; with three entries, place 3 finds no id and CreateRewards then makes no items.
  const std::string rewardId = round && place >= 0 && place < static_cast<int>(round->roundReward.size())
                                   ? round->roundReward[static_cast<size_t>(place)]
                                   : std::string();
  // Written off before the grant inside; a round already paid pays nothing.
  race->ClaimRoundReward();
  // These items only display the reward; the grant was made by the call above.
  CreateRewards(rewardId);
  // The claim clip plays the celebration; without it playing, the screen does.
  const engine::Animator* presentation = rewardScreenAnimator.get();
  // The temporary object is enough here, as PlayRewardClaimSFX uses no members.
  if (!presentation || !presentation->isActiveAndEnabled()) RaceEventReardAnimationEvent().PlayRewardClaimSFX();
}

void RaceEventReardAnimationEvent::PlayRewardClaimSFX() {
  Sfx(SoundState::SFX_RACE_FIRE_WORK);
  Sfx(SoundState::SFX_RACE_RACE_WIN);
  Sfx(SoundState::SFX_RACE_CROWRD_CHEER);
}

void RaceEventRewardScreen::CreateRewards(const std::string& rewardId) {
  for (auto& item : lstReward)
    if (item) engine::Destroy(item->gameObject());
  lstReward.clear();
  RaceEventReward* original = rewardObj.get();
  if (!original || rewardId.empty()) return;
  // Without a parent of their own, the copies go beside the template.
  engine::Transform* parent = rewardParent ? rewardParent->transform() : original->transform()->parent();
  for (const contracts::RewardsData& record : contracts::Get<contracts::Rewards>().GetRewardData(rewardId)) {
    RaceEventReward* item = engine::Instantiate(original, parent);
    if (!item) continue;
    // The copy takes over the template's active state, so it is switched on in case the template
    // is kept hidden.
    item->gameObject()->SetActive(true);
    item->SetReward(record);
    lstReward.emplace_back(item);
  }
}

engine::Routine RaceEventRewardScreen::FlyItems() {
  // Each item's icons fly to the HUD's counter; the first to land closes the
  // screen. A scene whose HUD takes no trail closes it after the flight's time.
  const engine::Ref<RaceEventRewardScreen> self = this;
  for (auto& item : lstReward) {
    RaceEventReward* reward = item.get();
    const std::optional<engine::Rect> from = reward ? engine::ui::ScreenRectOf(reward->gameObject()) : std::nullopt;
    // An item with no place on the screen gets no trail; the timer below still closes the screen.
    if (!from) continue;
    // The callback holds a Ref and not a bare pointer, so a trail that lands after the screen is
    // destroyed does nothing.
    store::trails::Handler().PlayAnimation(reward->rewardType.rewardType, *from, [self] {
      if (RaceEventRewardScreen* screen = self.get()) screen->OnBack();
    });
  }
  // 0.6 + 1.0 = 1.6 seconds of real time, so a paused or slowed game clock does not hold the
  // screen open.
  co_yield engine::WaitForSecondsRealtime(kFlightSeconds + kTrailLanding);
  flight_ = {};
  OnBack();
}

}  // namespace events::race::ui
