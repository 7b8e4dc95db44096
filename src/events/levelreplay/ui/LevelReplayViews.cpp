/*
 * Fills and shows level replay's screens from the service's records. LevelReplayabilityUiManager
 * loads a screen by its LRScreen kind, hands it its data, shows it and reports most openings.
 * Screens read a copy of the game data through Manager() and send changes back, so the service
 * keeps what is saved. A claim runs through several screens: a stamp asks for the reward screen,
 * the claim is booked, the postcard is filled while hidden, and collecting shows it. Screens with
 * a SetData need it before ShowPopup.
 */
#include "events/levelreplay/ui/LevelReplayViews.h"

#include <algorithm>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/MainMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "events/bundles/EventBundleHandler.h"
#include "events/levelreplay/LevelReplayService.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/global/Global.h"

namespace events::levelreplay::ui {

namespace {

using K = LRScreen;

// In the back key's order.
const std::vector<LRPrefabType> kNames = {
    {K::downloadPopup, "LRDownloadPopup"},
    {K::postCardEarn, "PieceEarnedScreen_LevelReply"},
    {K::starLevelInfo, "StarLevelsInfoScreen_1_LevelReply"},
    {K::postCardView, "PostCardCompleteScreen_LevelReply"},
    {K::postCardLocked, "MissingPostCardScreen_LevelReply"},
    {K::starLevelReward, "RewardScreen_LevelReply"},
    {K::postCardCollection, "PostCardCollectionScreen_LevelReply"},
    {K::comingSoon, "AnnouncementPopup_LevelReply"},
    {K::starLevelAnnouncement, "AnnouncementActivePopUp_LevelReply"},
    {K::starLevelLocked, "StarLevelLocked_LevelReply"},
};

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one matches everywhere and the
// loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The label shapes Arabic line by line after wrapping and keeps the colour
// tags whole, so the tags go in as written for every language.
std::string ForLabel(const std::string& text) {
  return Localization::IsArabicSelected() ? Localization::ArabicForLabel(text, false) : text;
}

// In Arabic a label aligned middle left is turned to middle right to suit the reading direction;
// other alignments stay as the prefab set them.
void Write(engine::ui::Text* label, const std::string& text) {
  if (!label) return;
  label->set_text(text);
  if (Localization::IsArabicSelected() && label->alignment() == engine::ui::TextAnchor::MiddleLeft)
    label->set_alignment(engine::ui::TextAnchor::MiddleRight);
}

void Play(SoundState sound) {
  if (SoundManager* player = SoundManager::instance()) player->PlaySFX(sound, false);
}

// The popup kind a screen reports on opening ("pop_up").
void ReportOpened(const char* kind) {
  // The kind travels in global fields, so the three others are cleared to keep an earlier popup's
  // values out of this report.
  Global::PopupCustomAttrib1 = kind;
  Global::PopupCustomAttrib2.clear();
  Global::PopupCustomAttrib3.clear();
  Global::PopupCustomAttrib4.clear();
  contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::pop_up);
}

}  // namespace

// Null when the registered contract is not a LevelReplayService. The screens test for that and
// then show defaults or do nothing.
LevelReplayService* Manager() { return dynamic_cast<LevelReplayService*>(&contracts::Get<contracts::LevelReplay>()); }

// A screen that is already hidden ignores the tap, so a repeated tap makes no second sound or
// close. The back key comes through here as well.
void LevelReplayView::OnCloseTap() {
  if (!IsGameobjectActive()) return;
  PlayTap();
  DisablePopup();
}

// --- The coming-soon announcement ---

std::string ComingSoonAnnouncementScreen::DescriptionText() {
  return ForLabel(Localization::Get("LR_ComingSoon_Descr_1") + Localization::Get("LR_ComingSoon_Descr_2"));
}

void ComingSoonAnnouncementScreen::OnEnable() { Write(completeText.get(), DescriptionText()); }

void ComingSoonAnnouncementScreen::Start() {
  if (LevelReplayService* manager = Manager()) manager->CheckLevelReplayabilityComingSoon();
}

// --- The star-levels-unlocked announcement ---

std::string StarLevelAnnouncementScreen::DescriptionText(bool oldUser) {
  // {1} and {2} enclose one coloured run of words, {3} and {4} another, and both closing marks
  // become the same end tag. The marks are replaced before ForLabel, because the shaping has to
  // see the finished text with its tags.
  std::string text = Localization::Get(oldUser ? "LR_Active_Descr_1_OLDUser" : "LR_Active_Descr_1_NewUser");
  text = ReplaceAll(ReplaceAll(text, "{1}", "<color=#4291D3>"), "{3}", "<color=#4DC127>");
  text = ReplaceAll(ReplaceAll(text, "{2}", "</color>"), "{4}", "</color>");
  return ForLabel(text);
}

void StarLevelAnnouncementScreen::OnEnable() {
  LevelReplayService* manager = Manager();
  // The old-user text needs both the saved user kind and a finished street with star levels.
  // Without a manager the new-user text is used.
  const bool oldUser = manager && manager->TimerData().lRUser == LevelReplayabilityUser::OldUser &&
                       manager->HasFinishedAStreetWithStarLevels();
  Write(completeText.get(), DescriptionText(oldUser));
}

// --- The postcard piece ---

void PostCardEarnScreen::SetData(int street) {
  cityIdx = street;
  LevelReplayService* manager = Manager();
  // This collects the piece as well as naming it, so SetData belongs to one showing and must not
  // be called just to redraw. It comes before the image checks so that a missing picture or image
  // slot does not cost the player the piece.
  pieceId = manager ? manager->CollectNextPostCardPiece(street) : -1;
  engine::ui::Image* picture = postCardPiceseImg.get();
  if (!picture) return;
  // The piece's picture comes with the street's postcard bundle.
  const engine::SpritePtr sprite =
      pieceId < 0 ? nullptr
                  : engine::Sprites::Find("PostCard" + std::to_string(street) + "_Piece" + std::to_string(pieceId));
  if (pieceId >= 0 && !sprite)
    engine::Log::Warning("[LevelReplay] street " + std::to_string(street) + "'s piece " + std::to_string(pieceId) +
                         " has no picture; the piece is kept all the same");
  picture->set_sprite(sprite);
  // The image is hidden when there is no sprite, so neither an empty frame nor an earlier piece is
  // seen.
  picture->gameObject()->SetActive(sprite != nullptr);
}

void PostCardEarnScreen::OnContinueButtonTap() {
  if (!IsGameobjectActive()) return;
  PlayTap();
  DisablePopup();
  // Raised after the popup has been told to close, so listeners that open something next do not
  // find this screen in front.
  if (LevelReplayService* manager = Manager()) manager->postCardCollected()->Invoke();
}

// --- The postcard collection ---

namespace {

void ShowObject(engine::GameObject* go, bool show) {
  if (go) go->SetActive(show);
}

// The street's name as the player reads it, upper case outside Arabic.
std::string StreetTitle(int street) {
  if (street < 0 || street >= static_cast<int>(citymap::kCityNames.size())) return {};
  std::string name = Localization::Get(citymap::kCityNames[static_cast<size_t>(street)]);
  if (Localization::IsArabicSelected()) return ForLabel(name);
  // Changes only the bytes a to z, which leaves the bytes of accented UTF-8 letters whole: "Café
  // 9" becomes "CAFé 9". Arabic has returned before this point because it has no letter case.
  for (char& c : name)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return name;
}

}  // namespace

// The street must be stored first, because SetPostCardProgress looks up the title, the red dot and
// the paid state by cityIndex.
void PostCardUnit::SetPostCardData(int street, int pieces) {
  cityIndex = street;
  ShowObject(postCardCompletionStamp.get(), false);
  SetPostCardProgress(pieces);
}

void PostCardUnit::SetPostCardProgress(int pieces) {
  // Held to the card's range, so the bar and its text cannot run past a full card. With ten pieces
  // to a card, 4 gives a fill of 0.4 and "4 / 10", and 12 counts as 10.
  pieces = std::clamp(pieces, 0, kPiecesPerPostCard);
  Write(titleTxt.get(), StreetTitle(cityIndex));
  LevelReplayService* manager = Manager();
  const events::levelreplay::LevelReplayabilityGameData data =
      manager ? manager->GameData() : events::levelreplay::LevelReplayabilityGameData{};
  // Points into the copy above and is null when the street has no record yet, in which case the
  // red dot stays off.
  const StarLevelCityData* city = data.FindCity(cityIndex);
  ShowObject(notificationIcon.get(), city && city->hasNotification);
  ShowObject(postCardLocked.get(), pieces < 1);
  if (progressBar) progressBar->set_fillAmount(static_cast<float>(pieces) / kPiecesPerPostCard);
  if (progressBarTxt) progressBarTxt->set_text(std::to_string(pieces) + " / " + std::to_string(kPiecesPerPostCard));
  isPostCardCompleted = pieces >= kPiecesPerPostCard;
  const bool paid = manager && manager->IsRewardClaimed(cityIndex);
  // An unfinished card shows neither button nor stamp, a full unpaid one shows the claim button,
  // and a full paid one shows the stamp. Without a manager a card counts as unpaid.
  if (claimBtn) claimBtn->gameObject()->SetActive(isPostCardCompleted && !paid);
  ShowObject(postCardCompletionStamp.get(), isPostCardCompleted && paid);
}

void PostCardUnit::OnClaimButtonTap() {
  if (!isPostCardCompleted) return;
  // The refusal sound covers each way the claim can fail, such as a missing screen or a claim the
  // service turns down. On success the reward screen's opening plays its own sound.
  if (!LevelReplayabilityUiManager::Instance().OpenStarLevelRewardScreen(cityIndex))
    Play(SoundState::SFX_BUTTON_TAP_DISABLE);
}

void PostCardUnit::OnPostCardTap() {
  // A full card whose reward is still unpaid does not open from its picture; the claim button is
  // the way on. Unfinished cards and paid ones open.
  if (isPostCardCompleted && !(Manager() && Manager()->IsRewardClaimed(cityIndex))) return;
  Play(SoundState::SFX_BUTTON_TAP);
  LevelReplayabilityUiManager::Instance().OpenPostCardScreen(
      cityIndex, true, isPostCardCompleted ? PostCardState::Complete : PostCardState::Incomplete);
}

void PostCardUnit::OnLockedPostCardTap() {
  if (isPostCardCompleted) return;
  Play(SoundState::SFX_BUTTON_TAP);
  LevelReplayabilityUiManager::Instance().OpenPostCardLockedScreen(cityIndex);
}

std::string PostCardLockedScreen::DescriptionText(int street) {
  // A street outside the name table gives an empty name, so "[N]" disappears from the text instead
  // of the lookup reading past the table.
  const std::string name = street >= 0 && street < static_cast<int>(citymap::kCityNames.size())
                               ? Localization::Get(citymap::kCityNames[static_cast<size_t>(street)])
                               : std::string();
  std::string text = ReplaceAll(Localization::Get("LR_Missing_Descr_1"), "[N]", name);
  if (!Localization::IsArabicSelected()) text = ReplaceAll(text, "/n", "\n");
  return ForLabel(text);
}

void PostCardLockedScreen::SetData(int street) { Write(completeLevelTxt.get(), DescriptionText(street)); }

void PostCardCollectionScreen::OnEnable() { CheckPostCardStamps(); }

// Brings the stamps in line with the records: it makes those that are missing and refreshes the
// rest, so it can be run again at will. It runs when the collection is enabled, after a claim and
// once the reward is collected.
void PostCardCollectionScreen::CheckPostCardStamps() {
  LevelReplayService* manager = Manager();
  engine::Transform* parent = content.get();
  if (!manager || !parent || !postCardObj) return;
  bool anyPiece = false;
  // Counts stamps, not streets, to give a new stamp its place in the row: if only streets 0 and 3
  // have star levels, they take places 0 and 1. A stamp that could not be made does not use up a
  // place.
  int index = 0;
  for (int street = 0; street < kStreets; ++street) {
    if (!manager->IsCityHasStarLevelData(street)) continue;
    const int pieces = manager->GetPostCardProgress(street);
    anyPiece = anyPiece || pieces > 0;
    PostCardUnit* stamp = StampOf(street);
    if (!stamp) {
      stamp = postCardObj(parent, index);
      if (!stamp) continue;
      stamp->gameObject()->set_name("PostCard_" + std::to_string(street));
      stamp->SetPostCardData(street, pieces);
    } else {
      stamp->SetPostCardProgress(pieces);
    }
    ++index;
  }
  // The locked note and the info icon exclude each other, and one piece on one street is enough to
  // switch them.
  ShowObject(postCardFeaturelocked.get(), !anyPiece);
  ShowObject(infoIcon.get(), anyPiece);
}

void PostCardCollectionScreen::OnInfoButtonTap() {
  Play(SoundState::SFX_BUTTON_TAP);
  LevelReplayabilityUiManager::Instance().OpenStarLevelInfoScreen(1);
}

// --- How level replay works ---

void StarLevelLockedScreen::SetData(int street, int level) {
  LevelReplayService* manager = Manager();
  if (!manager) return;
  // A level without a requirement is shown as needing 0 stars.
  const int required = manager->GetRequiredStars(street, level).value_or(0);
  Write(getStartxt.get(),
        ForLabel(ReplaceAll(Localization::Get("LR_StarCollect_info_2"), "[N]", std::to_string(required))));
  Write(totalStartxt.get(), ForLabel(ReplaceAll(Localization::Get("LR_StarCollect_info_3_2"), "[N]",
                                                std::to_string(manager->GetTotalStarsCollectedInCity(street)))));
}

void StarLevelLockedScreen::OnContinueButtonTap() {
  if (!IsGameobjectActive()) return;
  // The info screen is opened before this one closes. OnCloseTap then plays the tap sound, so none
  // is played here.
  LevelReplayabilityUiManager::Instance().OpenStarLevelInfoScreen(0);
  OnCloseTap();
}

// --- The download popup ---

void LRCommonPopup::SetProgress(float fraction) {
  // The bar's fill is held between 0 and 1, whatever the download reports.
  if (engine::ui::Image* bar = progressBar.get()) bar->set_fillAmount(std::clamp(fraction, 0.0f, 1.0f));
  Write(progressText.get(), events::bundles::DownloadProgressText(Localization::Get("progress"), fraction));
}

void LRCommonPopup::SetHeader(const std::string& text) { Write(headerText.get(), ForLabel(text)); }

// The download and no-internet panels share one popup, so each of the two Show methods hides the
// other's panel.
void LRCommonPopup::ShowDownloadPopup() {
  ShowObject(downloadPopup.get(), true);
  ShowObject(noInternetPopup.get(), false);
}

void LRCommonPopup::ShowNoInternetPopup() {
  ShowObject(downloadPopup.get(), false);
  ShowObject(noInternetPopup.get(), true);
}

// Closing by hand also gives up the download, for the street last stored with SetCityStateID; both
// openers set it before they show the popup.
void LRCommonPopup::OnCloseButtonTap() {
  if (!IsGameobjectActive()) return;
  // The stored file and its version stay: the next request starts again.
  if (LevelReplayService* manager = Manager()) manager->bundles().StopPostCardDownload(cityStateID);
  // Clears the map's mark that a city is being handled, which would otherwise stay set after the
  // player has given up the download.
  if (CitySelectionState* map = CitySelectionState::instance()) map->set_isInteractedWithCity(false);
  // The qualified name runs the base class's close directly, whatever this class overrides.
  LevelReplayView::OnCloseTap();
}

void StarLevelInfoScreen::OnEnable() {
  Write(infoText3.get(), ForLabel(ReplaceAll(Localization::Get("LR_Collect_Postcard_info_3"), "/n", "\n")));
}

// Shows the page whose index matches and hides the rest, so a number outside the list leaves no
// page showing.
void StarLevelInfoScreen::SetData(int page) {
  for (size_t i = 0; i < infoScreenList.size(); ++i) ShowObject(infoScreenList[i].get(), static_cast<int>(i) == page);
}

void StarLevelInfoScreen::OnContinueButtonTap() {
  if (!IsGameobjectActive()) return;
  PlayTap();
  // The pages are switched off along with the popup, so the screen needs SetData again before it
  // is next shown.
  for (const auto& page : infoScreenList) ShowObject(page.get(), false);
  DisablePopup();
}

// Finds a stamp by its stored street and not by its position, since streets without star levels
// have none. Null tells CheckPostCardStamps to make one.
PostCardUnit* PostCardCollectionScreen::StampOf(int street) const {
  engine::Transform* parent = content.get();
  if (!parent) return nullptr;
  for (int i = 0; i < parent->childCount(); ++i)
    if (auto* stamp = parent->GetChild(i)->GetComponent<PostCardUnit>(); stamp && stamp->cityIndex == street)
      return stamp;
  return nullptr;
}

// --- The rewards of a postcard ---

void PostCardRewardUI::Fill(const std::vector<contracts::RewardsData>& rewards) {
  // Counts filled slots and not rewards, so a skipped reward leaves no gap: amounts of 5, 0 and 20
  // fill slots 0 and 1. Rewards beyond the last slot are left out.
  size_t slot = 0;
  for (const contracts::RewardsData& reward : rewards) {
    if (reward.rewardValue <= 0 || slot >= rewardObjs.size()) continue;
    ShowObject(rewardObjs[slot].get(), true);
    if (slot < rewardTxts.size() && rewardTxts[slot]) rewardTxts[slot]->set_text(std::to_string(reward.rewardValue));
    if (slot < rewardIcons.size() && rewardIcons[slot])
      rewardIcons[slot]->set_sprite(engine::Sprites::Find(kit::RewardSpriteName(reward.rewardType)));
    ++slot;
  }
  const size_t shown = slot;
  for (; slot < rewardObjs.size(); ++slot) ShowObject(rewardObjs[slot].get(), false);
  auto rectOf = [this](size_t i) {
    engine::GameObject* go = i < rewardObjs.size() ? rewardObjs[i].get() : nullptr;
    return go ? engine::ui::RectTransform::Of(go) : nullptr;
  };
  // The spacing is taken from the first two slots, so with fewer than two the row stays where the
  // prefab put it.
  if (shown == 0 || !rectOf(0) || !rectOf(1)) return;
  // Measured once, before a slot has been moved. On a later fill the slots may stand in centred
  // places, and measuring those would shift the row.
  if (!rowLaidOut_) {
    rowStart_ = rectOf(0)->anchoredPosition();
    rowStep_ = rectOf(1)->anchoredPosition().x - rowStart_.x;
    rowLaidOut_ = true;
  }
  // The slots in use are centred on the middle of the full row. With four slots from x 0 in steps
  // of 100 the middle is 150: two rewards stand at 100 and 200, a single one at 150.
  const float middle = rowStart_.x + rowStep_ * (static_cast<float>(rewardObjs.size()) - 1) / 2;
  for (size_t i = 0; i < shown; ++i)
    if (engine::ui::RectTransform* rect = rectOf(i))
      rect->set_anchoredPosition(
          {middle + rowStep_ * (static_cast<float>(i) - (static_cast<float>(shown) - 1) / 2), rowStart_.y});
}

// --- The reward of a whole postcard ---

void StarLevelRewardScreen::SetRewardData(int street, const std::vector<contracts::RewardsData>& rewards,
                                          std::function<void()> onCollect) {
  cityIndex = street;
  // An earlier run that is still dealing out cards is stopped first, or it would add its cards
  // among the new ones.
  if (rewardPopulate_.IsRunning()) StopCoroutine(rewardPopulate_);
  isClosing = false;
  onCollectCallBack = std::move(onCollect);
  DisableRewards();
  DisableRewardsEffect();
  rewardPopulate_ = StartCoroutine(PopulateRewardData(engine::Ref<StarLevelRewardScreen>(this), rewards));
}

// The rewards come in by value, so the routine keeps its own copy across the waits and does not
// depend on the caller's list. The Ref lets it notice that the screen is gone.
engine::Routine StarLevelRewardScreen::PopulateRewardData(engine::Ref<StarLevelRewardScreen> self,
                                                          std::vector<contracts::RewardsData> rewards) {
  co_yield engine::WaitForSeconds(kFirstCardDelay);
  for (const contracts::RewardsData& reward : rewards) {
    // Tested after each wait, because the screen may have been destroyed in the meantime.
    if (!self) co_return;
    if (reward.rewardValue <= 0) continue;
    RewardCard* card = self->GetUnUsedRewardcard();
    // With no card to be had the rest of the rewards go unshown; their payment does not depend on
    // this, as the claim was booked before.
    if (!card) co_return;
    card->gameObject()->SetActive(true);
    card->SetReward(static_cast<int>(reward.rewardType), std::to_string(reward.rewardValue));
    // Remembered so that DisableRewards can hide the cards in use.
    self->lstRewardCards.emplace_back(card);
    self->AddEffects(reward.rewardType);
    co_yield engine::WaitForSeconds(kCardStep);
  }
}

StarLevelRewardScreen::RewardCard* StarLevelRewardScreen::GetUnUsedRewardcard() {
  return Corvane::Tarvello::RuvaneFestival::Ui::UnusedRewardCard(availableRewardCards, rewardCardTemplate.get(),
                                                                 holder.get());
}

void StarLevelRewardScreen::DisableRewards() { Corvane::Tarvello::RuvaneFestival::Ui::HideRewardCards(lstRewardCards); }

void StarLevelRewardScreen::DisableRewardsEffect() {
  for (const RewardsParticleData& effect : lstRewardEffects) ShowObject(effect.particleEffectObj.get(), false);
  // Emptied along with the hiding, so the effects of one reward are not lit again for the next.
  effectsToEnable.clear();
  Play(SoundState::SFX_GEM_ADD_HUD);
}

void StarLevelRewardScreen::EnableRewardsEffect() {
  for (const auto& [type, effect] : effectsToEnable) ShowObject(effect.get(), true);
}

void StarLevelRewardScreen::AddEffects(contracts::RewardDataType type) {
  // One effect for each reward type: two coin rewards light the coin effect once, and a type with
  // no effect in the list adds nothing.
  if (effectsToEnable.contains(type)) return;
  for (const RewardsParticleData& effect : lstRewardEffects)
    if (effect.rewardDataType == type && effect.particleEffectObj) {
      effectsToEnable[type] = effect.particleEffectObj;
      return;
    }
}

void StarLevelRewardScreen::OnCollectButtonTap() {
  // isClosing stops a second tap during the effects from starting the closing routine twice.
  // SetRewardData clears it for the next reward.
  if (!IsGameobjectActive() || isClosing) return;
  isClosing = true;
  PlayTap();
  StartCoroutine(PlayEffectsAndClose(engine::Ref<StarLevelRewardScreen>(this)));
}

// Runs on collect and again when the screen is disabled; holdsHud makes the second call do
// nothing. It is cleared before the menu is called, so a call back into here would also end at
// once.
void StarLevelRewardScreen::ReleaseHud() {
  if (!holdsHud) return;
  holdsHud = false;
  contracts::MainMenu& menu = contracts::Get<contracts::MainMenu>();
  menu.set_dontUpdateHUD(false);
  menu.UpdateTreasury();
}

void StarLevelRewardScreen::OnDisable() {
  // Hidden some other way than its collect: the HUD follows the wallet again.
  ReleaseHud();
}

engine::Routine StarLevelRewardScreen::PlayEffectsAndClose(engine::Ref<StarLevelRewardScreen> self) {
  RewardCard::TryShowingRewardEffect();
  // The callback is taken out before it is called, so it can run once at most, even if it leads
  // back to this screen.
  if (std::function<void()> collect = std::exchange(self->onCollectCallBack, nullptr)) collect();
  // The HUD is released before the wait, so the treasury is updated while the effects play.
  self->ReleaseHud();
  self->EnableRewardsEffect();
  co_yield engine::WaitForSeconds(kEffectsSeconds);
  // The screen may have been destroyed during the wait, and nothing below may touch it then.
  if (!self) co_return;
  self->DisableRewards();
  self->DisableRewardsEffect();
  if (self->rewardPopulate_.IsRunning()) self->StopCoroutine(self->rewardPopulate_);
  Play(SoundState::SFX_GREAT_WIN);
  // Shows the postcard that OpenStarLevelRewardScreen filled while it was hidden.
  LevelReplayabilityUiManager::Instance().OpenPostCardScreen();
  // Last: hiding the screen ends this routine.
  self->DisablePopup();
}

// --- The postcard view ---

std::string PostCardScreen::PiecesText(int collected) {
  // Three collected pieces of ten put "3/10" in place of "[N/N]".
  return ReplaceAll(Localization::Get("LR_Collect_Pieces_1"), "[N/N]",
                    std::to_string(collected) + "/" + std::to_string(kPiecesPerPostCard));
}

void PostCardScreen::SetData(int street, PostCardState cardState) {
  cityIndex = street;
  state = cardState;
  LevelReplayService* manager = Manager();
  if (!manager) return;
  events::levelreplay::LevelReplayabilityGameData data = manager->GameData();
  // Looking at the card reads the street's news.
  if (StarLevelCityData* city = &data.GetStartLevelCityData(street); city->hasNotification) {
    city->hasNotification = false;
    // Saved only when the dot was on, so looking at a card without news writes nothing.
    manager->SetGameData(data);
  }
  Write(txtTittle.get(), StreetTitle(street));
  // One flag for each piece number, so a number saved on two levels counts once: claimed pieces 2,
  // 2 and 5 make two. Numbers outside the card are passed over, which keeps the index in range.
  std::vector<bool> collected(kPiecesPerPostCard, false);
  if (const StarLevelCityData* city = data.FindCity(street))
    for (const StarLevelProgressData& level : city->starLevelProgressData)
      if (level.isPostCardClaimed && level.postCardID >= 0 && level.postCardID < kPiecesPerPostCard)
        collected[static_cast<size_t>(level.postCardID)] = true;
  int count = 0;
  const std::string stem = "PostCard" + std::to_string(street);
  for (size_t i = 0; i < postCardPiecesList.size() && i < collected.size(); ++i) {
    // Counted in the same loop that sets the pictures, so the number agrees with the coloured
    // pieces on the card. On street 3 a collected piece 4 uses "PostCard3_Piece4", a missing one
    // "PostCard3_GreyPiece4".
    count += collected[i] ? 1 : 0;
    if (engine::ui::Image* piece = postCardPiecesList[i].get())
      piece->set_sprite(
          engine::Sprites::Find(stem + (collected[i] ? "_Piece" : "_GreyPiece") + std::to_string(static_cast<int>(i))));
  }
  if (progressText) {
    progressText->set_text(ForLabel(PiecesText(count)));
    progressText->gameObject()->SetActive(true);
  }
  // The caller's state decides this, not the count above, so callers must pass Complete only for a
  // full card.
  const bool complete = cardState == PostCardState::Complete;
  ShowObject(postCardComplete.get(), complete);
  if (complete && postCardCompletedImg) postCardCompletedImg->set_sprite(engine::Sprites::Find(stem + "_Complete"));
  Write(
      rewardText.get(),
      ForLabel(ReplaceAll(Localization::Get(complete ? "LR_Reward_Earned_1" : "LR_Collect_RewardInfo_1"), "/n", "\n")));
  if (const std::vector<contracts::RewardsData>* rewards = manager->GetRewardDataForCity(street))
    postCardRewardUI.Fill(*rewards);
  else
    postCardRewardUI.Fill({});
}

// --- The manager ---

const std::vector<LRPrefabType>& LRPrefabNames() { return kNames; }

std::string_view GetPrefabName(K screen) {
  const auto it =
      std::find_if(kNames.begin(), kNames.end(), [screen](const LRPrefabType& row) { return row.screen == screen; });
  return it == kNames.end() ? std::string_view() : it->prefabName;
}

LevelReplayabilityUiManager::LevelReplayabilityUiManager()
    : EventPopups(kNames, &LRPrefabType::screen, "Level Replay", "level replay event") {}

// The answer is the same for every screen kind, as they all wait for the event bundle.
bool LevelReplayabilityUiManager::TemplatesAvailable(K) const {
  LevelReplayService* manager = Manager();
  return manager && manager->IsEventAssetLoaded();
}

void LevelReplayabilityUiManager::OpenComingSoonAnnouncementScreen() {
  if (LevelReplayView* view = LoadPopup(K::comingSoon)) {
    ReportOpened("lr_unlock_condition");
    view->ShowPopup(nullptr);
  }
}

void LevelReplayabilityUiManager::OpenStarLevelAnnouncementScreen() {
  if (LevelReplayView* view = LoadPopup(K::starLevelAnnouncement)) {
    ReportOpened("lr_unlocked");
    view->ShowPopup(nullptr);
  }
}

void LevelReplayabilityUiManager::OpenPostCardEarnScreen(int street) {
  if (auto* screen = dynamic_cast<PostCardEarnScreen*>(LoadPopup(K::postCardEarn))) {
    // SetData collects the piece, so it is reached only when the screen has loaded; otherwise the
    // piece stays uncollected for a later try.
    screen->SetData(street);
    screen->ShowPopup(nullptr);
    Play(SoundState::SFX_WIN_3_STARS);
    ReportOpened("postcard_unlock");
  }
}

void LevelReplayabilityUiManager::OpenPostCardCollectionScreen() {
  if (LevelReplayView* view = LoadPopup(K::postCardCollection)) view->ShowPopup(nullptr);
}

void LevelReplayabilityUiManager::OpenPostCardScreen(int street, bool openPopup, PostCardState state) {
  LevelReplayService* manager = Manager();
  if (!manager) return;
  // The card cannot be drawn without its street's bundle, so this call only starts the loading and
  // shows nothing.
  if (!manager->IsPostCardAssetLoaded(street)) {
    // The street's pictures first; the player's next tap shows the card.
    manager->TryLoadingPostcardAssetBundle(street, false);
    return;
  }
  auto* screen = dynamic_cast<PostCardScreen*>(LoadPopup(K::postCardView));
  if (!screen) return;
  screen->SetData(street, state);
  // With openPopup false the card is filled but stays hidden, ready for the overload without
  // arguments.
  if (openPopup) screen->ShowPopup(nullptr);
  // Also sent for a card that stays hidden, because the overload that shows it later sends no
  // report.
  ReportOpened("postcard_view");
}

// Shows the postcard with whatever SetData last put in it. A negative cityIndex means there is no
// street to show.
void LevelReplayabilityUiManager::OpenPostCardScreen() {
  auto* screen = GetPopUpAs<PostCardScreen>(K::postCardView);
  if (screen && screen->cityIndex >= 0) screen->ShowPopup(nullptr);
}

void LevelReplayabilityUiManager::OpenStarLevelInfoScreen(int page) {
  if (auto* screen = dynamic_cast<StarLevelInfoScreen*>(LoadPopup(K::starLevelInfo))) {
    screen->SetData(page);
    screen->ShowPopup(nullptr);
  }
}

void LevelReplayabilityUiManager::OpenStarLevelLockedScreen(int street, int level) {
  if (auto* screen = dynamic_cast<StarLevelLockedScreen*>(LoadPopup(K::starLevelLocked))) {
    screen->SetData(street, level);
    screen->ShowPopup(nullptr);
    ReportOpened("get_stars");
  }
}

namespace {

// Unlike StreetTitle this neither changes the case nor shapes Arabic, because SetHeader does the
// shaping and it must not be done twice.
std::string StreetName(int street) {
  return street >= 0 && street < static_cast<int>(citymap::kCityNames.size())
             ? Localization::Get(citymap::kCityNames[static_cast<size_t>(street)])
             : std::string();
}

}  // namespace

void LevelReplayabilityUiManager::OpenDownloadScreen(int street) {
  if (auto* popup = dynamic_cast<LRCommonPopup*>(LoadPopup(K::downloadPopup))) {
    // The street is stored before the popup shows, since its close button stops the download of
    // that street.
    popup->SetCityStateID(street);
    popup->SetHeader(StreetName(street));
    popup->ShowDownloadPopup();
    popup->SetProgress(0);
    // A popup that is already up is only refilled, so changing from the no-internet panel to the
    // download does not open it again.
    if (!popup->IsGameobjectActive()) popup->ShowPopup(nullptr);
  }
}

void LevelReplayabilityUiManager::OpenNoInternetScreen(int street) {
  if (auto* popup = dynamic_cast<LRCommonPopup*>(LoadPopup(K::downloadPopup))) {
    popup->SetCityStateID(street);
    popup->SetHeader(StreetName(street));
    popup->ShowNoInternetPopup();
    if (!popup->IsGameobjectActive()) popup->ShowPopup(nullptr);
  }
}

void LevelReplayabilityUiManager::SetDownloadProgress(float fraction) {
  // Progress that arrives when there is no popup is dropped.
  if (auto* popup = GetPopUpAs<LRCommonPopup>(K::downloadPopup)) popup->SetProgress(fraction);
}

void LevelReplayabilityUiManager::CloseDownloadPopup() {
  // Calls DisablePopup and not the close button's handler, which would stop the street's download
  // and play a tap the player never made.
  if (auto* popup = GetPopUpAs<LRCommonPopup>(K::downloadPopup); popup && popup->IsGameobjectActive())
    popup->DisablePopup();
}

void LevelReplayabilityUiManager::OpenPostCardLockedScreen(int street) {
  if (auto* screen = dynamic_cast<PostCardLockedScreen*>(LoadPopup(K::postCardLocked))) {
    screen->SetData(street);
    screen->ShowPopup(nullptr);
    ReportOpened("missing_postcard");
  }
}

bool LevelReplayabilityUiManager::OpenStarLevelRewardScreen(int street) {
  LevelReplayService* manager = Manager();
  if (!manager) return false;
  // The screen is loaded before the claim is booked, because a booked claim could not be shown
  // afterwards without it.
  auto* screen = dynamic_cast<StarLevelRewardScreen*>(LoadPopup(K::starLevelReward));
  // Without its screen nothing is paid: the claim stays for the next try.
  if (!screen) return false;
  const std::vector<contracts::RewardsData>* rewards = manager->GetRewardDataForCity(street);
  // The claim comes last of the checks, so it is not used up when the street has no rewards to
  // show. False reaches the stamp, which plays the refusal sound.
  if (!rewards || !manager->ClaimPostCardReward(street, true)) return false;
  // The whole card waits behind the reward, shown as it is collected.
  OpenPostCardScreen(street, false, PostCardState::Complete);
  // Marks this screen as the one that must let the HUD update again, whether it ends by collecting
  // or is hidden some other way.
  screen->holdsHud = true;
  // Shown before it is filled: SetRewardData starts a routine on the screen, and such a routine
  // does not outlast the screen being hidden.
  screen->ShowPopup(nullptr);
  screen->SetRewardData(street, *rewards, [this] {
    if (auto* collection = GetPopUpAs<PostCardCollectionScreen>(K::postCardCollection))
      collection->CheckPostCardStamps();
  });
  Play(SoundState::SFX_GREAT_WIN);
  ReportOpened("claim_reward");
  // Refreshed at once, so the stamp behind the reward already shows the card as paid; the callback
  // above does it again on collect.
  if (auto* collection = GetPopUpAs<PostCardCollectionScreen>(K::postCardCollection)) collection->CheckPostCardStamps();
  return true;
}

// A screen that does not load, or has no queue entry, is left out, so the list can be shorter than
// the table while the order stays.
std::vector<PopUp*> LevelReplayabilityUiManager::LoadAutoPopups() {
  const std::pair<K, PopupItemList> kinds[] = {{K::comingSoon, PopupItemList::LevelReplayComingSoon},
                                               {K::starLevelAnnouncement, PopupItemList::LevelReplayAnnouncement},
                                               {K::postCardEarn, PopupItemList::PostCardPieceEarn}};
  std::vector<PopUp*> entries;
  for (const auto& [screen, kind] : kinds)
    if (LevelReplayView* view = LoadPopup(screen))
      if (PopUp* entry = kit::QueueEntryOf(view->gameObject(), kind)) entries.push_back(entry);
  return entries;
}

bool LevelReplayabilityUiManager::OnBack() {
  // False leaves the key to others: while back is switched off, and while the store is open.
  if (MenuSystem::isBackDisabled) return false;
  if (const MenuSystem* menu = MenuSystem::instance(); menu && menu->CurrentStateID() == StateID::StoreMenuState)
    return false;
  // The table's order decides which screen closes when several are up: the download popup goes
  // before the collection behind it. One press closes one screen.
  for (const LRPrefabType& row : kNames)
    if (LevelReplayView* view = GetPopUp(row.screen); view && view->IsGameobjectActive()) {
      view->OnCloseTap();
      return true;
    }
  return false;
}

LevelReplayabilityUiManager& LevelReplayabilityUiManager::Instance() {
  // Made on first use and never deleted, so it stays valid while other static objects are torn
  // down at exit.
  static LevelReplayabilityUiManager* manager = new LevelReplayabilityUiManager();
  return *manager;
}

void LevelReplayabilityUiManager::InstallForRun() {
  // Installs a way to get the manager and not the manager itself, so it is made when first asked
  // for.
  LevelReplayViewsPort::Install([]() -> LevelReplayViewsPort* { return &Instance(); });
}

}  // namespace events::levelreplay::ui
