/*
 * Screens read the saved record and live-ops data through the run's profile manager and talk to
 * each other by signals. A tap on a tile stores that tile in the UI manager and raises the click
 * signal, and the select and unlock handlers later read the stored tile back. Choosing an avatar
 * or getting a name answered changes the held record first and signals afterwards, because the
 * listeners fetch their values from that record again. Opening a screen through the manager puts
 * it on a stack, and the back key works down that stack from the top.
 */
#include "events/profile/ui/ProfileViews.h"

#include <algorithm>
#include <cctype>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopupStacking.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Wallet.h"
#include "engine/render/Sprite.h"
#include "events/profile/ProfileAnalytics.h"
#include "events/profile/ProfileService.h"
#include "services/social/TapSound.h"
#include "state/global/Global.h"

namespace events::profile::ui {
namespace {

using Popup = contracts::PlayerProfilePopup;

// An empty text counts as blank, since all_of is true on an empty range. The unsigned char
// parameter matters: isspace is undefined for negative char values, which bytes above 127 can
// give.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

PlayerProfileManager& Manager() { return ProfileService::Manager(); }

// Null for no tile and for an id the catalogue lacks, so callers test one pointer for both cases.
const ProfilePictureData* EntryOf(const ProfileUI* tile) {
  return tile ? Manager().Catalogue().Find(tile->avatarId) : nullptr;
}

bool IsBought(const std::string& avatarId) {
  const std::vector<std::string>& bought = Manager().ProgressionHandler().ProgressionData().unlockedAvatars;
  return std::find(bought.begin(), bought.end(), avatarId) != bought.end();
}

// Locked is the catalogue's fixed word and bought is the player's, so an avatar stays isLocked
// after purchase and this test alone turns false.
bool NeedsUnlock(const ProfilePictureData& entry) { return entry.isLocked && !IsBought(entry.avatarId); }

// Handing out a reference to the pointer lets Awake and OnDestroy assign it through the same
// function that Instance reads.
PlayerProfileUIManager*& Current() {
  static PlayerProfileUIManager* current = nullptr;
  return current;
}

}  // namespace

// --- The base ---

void PlayerProfileUIView::OnEnable() {
  // A virtual call, so a derived screen's extra subscriptions are made here too. The two calls
  // after it fill in whatever changed while the view was hidden and deaf to signals.
  SubscribeSignals();
  SetName();
  SetAvatar();
}
void PlayerProfileUIView::OnDisable() { UnSubscribeSignals(); }

void PlayerProfileUIView::SubscribeSignals() {
  ProfileSignals::PlayerNameUpdatedSignal.Add(engine::Delegate<>::Bind(this, &PlayerProfileUIView::SetName));
  ProfileSignals::PlayerProfileSelectUpdateSignal.Add(engine::Delegate<>::Bind(this, &PlayerProfileUIView::SetAvatar));
}
// Each Remove binds the same object and method as its Add; keep the two lists matched, or a hidden
// view goes on being called.
void PlayerProfileUIView::UnSubscribeSignals() {
  ProfileSignals::PlayerNameUpdatedSignal.Remove(engine::Delegate<>::Bind(this, &PlayerProfileUIView::SetName));
  ProfileSignals::PlayerProfileSelectUpdateSignal.Remove(
      engine::Delegate<>::Bind(this, &PlayerProfileUIView::SetAvatar));
}

void PlayerProfileUIView::OnCloseButtonPressed() {
  social::PlayTapSound();
  // Goes through the manager, not this view's own OnBack, so the stack entry is popped along with
  // the closing.
  if (PlayerProfileUIManager* manager = PlayerProfileUIManager::Instance()) manager->OnBack();
}

bool PlayerProfileUIView::OnBack() {
  if (!IsPopupActive() || MenuSystem::isBackDisabled) return false;
  social::PlayTapSound();
  HidePopup();
  return true;
}

// With limit 12, a blank saved name and the league name "ChampionOfTheKitchen", the result is
// "ChampionOfTh". A saved name is returned uncut, and a negative limit turns the cutting off.
std::string PlayerProfileUIView::ShownName(const std::string& saved, const std::string& league,
                                           const std::string& fallback, int limit) {
  if (!IsBlank(saved)) return saved;
  const std::string cut =
      limit >= 0 && league.size() > static_cast<size_t>(limit) ? league.substr(0, static_cast<size_t>(limit)) : league;
  if (!IsBlank(cut)) return cut;
  return fallback;
}

void PlayerProfileUIView::SetName() {
  const std::string league = contracts::Get<contracts::Leagues>().DisplayName();
  playerName = ShownName(Manager().ProgressionHandler().ProgressionData().currentPlayerName, league,
                         Manager().LiveOpsData().defaultAvatarInfo.DefaultName(), characterLimitForName);
  // Plain text: a name is never read as markup.
  if (playerNameText) {
    playerNameText->set_supportRichText(false);
    playerNameText->set_text(playerName);
  }
}

void PlayerProfileUIView::SetAvatar() {
  PlayerProfileProgressionHandler& progression = Manager().ProgressionHandler();
  avatarId = progression.ProgressionData().currentAvatarSelected;
  if (IsBlank(avatarId)) avatarId = Manager().LiveOpsData().defaultAvatarInfo.DefaultId();
  // Puts the default id into the held record when none was chosen, so the selected mark in
  // SetUnlockUI, which compares with that record, can match it. Nothing is saved here, but the
  // next SaveData writes it.
  progression.SetCurrentAvatar(avatarId);
  // With no sprite found for the id, the image keeps the picture it had.
  if (profileImage)
    if (engine::SpritePtr picture = engine::Sprites::Find(SpriteOf(avatarId))) profileImage->set_sprite(picture);
}

// --- A tile ---

void ProfileUI::OnEnable() {
  ProfileSignals::PlayerProfileClickUpdateSignal.Add(engine::Delegate<>::Bind(this, &ProfileUI::DisableViewAnimation));
  ProfileSignals::PlayerProfileSelectUpdateSignal.Add(
      engine::Delegate<>::Bind(this, &ProfileUI::DisableSelectAnimation));
  SetUnlockUI();
}
void ProfileUI::OnDisable() {
  ProfileSignals::PlayerProfileClickUpdateSignal.Remove(
      engine::Delegate<>::Bind(this, &ProfileUI::DisableViewAnimation));
  ProfileSignals::PlayerProfileSelectUpdateSignal.Remove(
      engine::Delegate<>::Bind(this, &ProfileUI::DisableSelectAnimation));
  // Clears the viewing mark while the tile goes away, since it no longer hears the click signal
  // that would clear it.
  DisableViewAnimation();
}

// The order counts. The tile is stored before the signal because UpdateButtonStatus reads it
// during the Invoke, and its mark is switched on afterwards because the same signal clears the
// mark on all listening tiles, this one included.
void ProfileUI::OnProfileClicked() {
  if (PlayerProfileUIManager* manager = PlayerProfileUIManager::Instance()) manager->currentProfileUIClicked = this;
  ProfileSignals::PlayerProfileClickUpdateSignal.Invoke();
  Toggle(viewingState.get(), true);
}

// Despite the name, false hides both price groups and true shows them.
void ProfileUI::DisableUnlockInfo(bool isActive) {
  if (coinParent) coinParent->SetActive(isActive);
  if (gemParent) gemParent->SetActive(isActive);
}

void ProfileUI::SetCurrencyUI(engine::GameObject* parent, engine::ui::Text* text, int amount) {
  if (parent) parent->SetActive(amount != 0);
  if (amount != 0 && text) text->set_text(std::to_string(amount));
}

// A price of 500 coins and 0 gems shows the coin group with "500" and hides the gem group. A tile
// without a catalogue entry, or one already bought, shows neither.
void ProfileUI::SetUnlockUI() {
  const ProfilePictureData* entry = Manager().Catalogue().Find(avatarId);
  if (!entry || !NeedsUnlock(*entry)) {
    DisableUnlockInfo(false);
  } else {
    SetCurrencyUI(coinParent.get(), coinText.get(), entry->unlockCostInfo.Coins());
    SetCurrencyUI(gemParent.get(), gemText.get(), entry->unlockCostInfo.Gems());
  }
  Toggle(selectedState.get(), avatarId == Manager().ProgressionHandler().ProgressionData().currentAvatarSelected);
}

// --- The selection screen ---

void PlayerProfileSelectionUIView::SubscribeSignals() {
  PlayerProfileUIView::SubscribeSignals();
  ProfileSignals::PlayerProfileClickUpdateSignal.Add(
      engine::Delegate<>::Bind(this, &PlayerProfileSelectionUIView::UpdateButtonStatus));
}
void PlayerProfileSelectionUIView::UnSubscribeSignals() {
  PlayerProfileUIView::UnSubscribeSignals();
  ProfileSignals::PlayerProfileClickUpdateSignal.Remove(
      engine::Delegate<>::Bind(this, &PlayerProfileSelectionUIView::UpdateButtonStatus));
}

void PlayerProfileSelectionUIView::UpdateButtonStatus() {
  const ProfilePictureData* entry = EntryOf(
      PlayerProfileUIManager::Instance() ? PlayerProfileUIManager::Instance()->currentProfileUIClicked.get() : nullptr);
  // No tapped tile gives false, which shows the select button; OnSelectClicked then ignores the
  // press.
  EnableDisableButton(entry && NeedsUnlock(*entry));
}

void PlayerProfileSelectionUIView::EnableDisableButton(bool isEnabled) {
  if (unlockButton) unlockButton->gameObject()->SetActive(isEnabled);
  if (selectButton) selectButton->gameObject()->SetActive(!isEnabled);
}

void PlayerProfileSelectionUIView::OnEditNameClicked() {
  social::PlayTapSound();
  if (PlayerProfileUIManager* manager = PlayerProfileUIManager::Instance())
    manager->ShowPopup(Popup::NameEnteringScreen);
}

// Closes the view directly, so its entry stays on the manager's stack until a later back key finds
// it hidden and drops it.
void PlayerProfileSelectionUIView::OnDoneButtonClicked() { OnBack(); }

void PlayerProfileSelectionUIView::OnSelectClicked() {
  PlayerProfileUIManager* manager = PlayerProfileUIManager::Instance();
  ProfileUI* tile = manager ? manager->currentProfileUIClicked.get() : nullptr;
  const ProfilePictureData* entry = EntryOf(tile);
  // Nothing tapped yet, or a tile still to be bought.
  if (!entry || NeedsUnlock(*entry)) return;
  social::PlayTapSound();
  PlayerProfileProgressionHandler& progression = Manager().ProgressionHandler();
  progression.SetCurrentAvatar(entry->avatarId);
  // Record and save come before the signal, since SetAvatar rereads the record when it is raised.
  progression.SaveData(true);
  ProfileAnalytics::TrackAvatarSelected(entry->avatarId);
  ProfileSignals::PlayerProfileSelectUpdateSignal.Invoke();
  // Must follow the signal, which has just cleared the selected mark on the listening tiles.
  tile->EnableSelectAnimation();
}

void PlayerProfileSelectionUIView::OnUnlockClicked() {
  PlayerProfileUIManager* manager = PlayerProfileUIManager::Instance();
  ProfileUI* tile = manager ? manager->currentProfileUIClicked.get() : nullptr;
  const ProfilePictureData* entry = EntryOf(tile);
  if (!entry || !NeedsUnlock(*entry)) return;
  social::PlayTapSound();
  contracts::Wallet& wallet = contracts::Get<contracts::Wallet>();
  const int coins = entry->unlockCostInfo.Coins();
  const int gems = entry->unlockCostInfo.Gems();
  const int haveCoins = wallet.Balance(contracts::Currency::Coins);
  const int haveGems = wallet.Balance(contracts::Currency::Gems);
  if (coins > haveCoins || gems > haveGems) {
    // Gems win when both run short. A price of 500 coins and 20 gems against 300 and 5 asks for
    // the gems pack with 15 needed; with gems enough, it would be the coins pack with 200.
    const bool gemsShort = gems > haveGems;
    Global::packType = gemsShort ? PackType::GemsPack : PackType::CoinsPack;
    Global::amountNeeded = gemsShort ? gems - haveGems : coins - haveCoins;
    if (auto* told =
            manager ? dynamic_cast<PlayerProfileNameErrorUIView*>(manager->GetPopUp(Popup::NameErrorPopup)) : nullptr) {
      // Set before ShowPopup, because the popup reads the key in its OnEnable.
      told->messageKey = gemsShort ? "notEnoughGems" : "notEnoughCoins";
      manager->ShowPopup(Popup::NameErrorPopup);
    }
    return;
  }
  const contracts::CurrencySource source{"profile_picture", entry->avatarId};
  if ((coins > 0 && !wallet.Spend(contracts::Currency::Coins, coins, source)) ||
      (gems > 0 && !wallet.Spend(contracts::Currency::Gems, gems, source)))
    return;
  if (MainMenuState* menu = MainMenuState::instance()) menu->UpdateTreasury();
  // Swaps unlock for select. Buying does not choose the avatar; the player still has to press
  // select.
  EnableDisableButton(false);
  tile->DisableUnlockInfo(false);
  PlayerProfileProgressionHandler& progression = Manager().ProgressionHandler();
  progression.AddUnlockedAvatars(entry->avatarId);
  progression.SaveData(true);
  ProfileAnalytics::TrackAvatarBought(entry->avatarId, coins, gems);
}

// --- The name entry ---

void PlayerProfileNameUIView::OnEnable() {
  PlayerProfileUIView::OnEnable();
  if (okayButton) okayButton->set_interactable(true);
  if (nameText) nameText->set_text("");
  if (loader) loader->SetActive(false);
}

void PlayerProfileNameUIView::OnOkayButtonClicked() {
  social::PlayTapSound();
  nameEntered = nameText ? nameText->text() : std::string();
  SetNameToLeaderboard();
}

void PlayerProfileNameUIView::SetNameToLeaderboard() {
  PlayerProfileUIManager* manager = PlayerProfileUIManager::Instance();
  // Checked before the loader goes on, so a refused name leaves the entry open and usable for
  // another try.
  if (PlayerProfileManager::CheckName(nameEntered) != NameRefusal::None) {
    if (auto* told =
            manager ? dynamic_cast<PlayerProfileNameErrorUIView*>(manager->GetPopUp(Popup::NameErrorPopup)) : nullptr) {
      told->messageKey = PlayerProfileNameErrorUIView::kNameRefused;
      manager->ShowPopup(Popup::NameErrorPopup);
    }
    return;
  }
  if (loader) loader->SetActive(true);
  if (okayButton) okayButton->set_interactable(false);
  // The answer may arrive after this view is gone, so the callback holds a Ref and tests it. The
  // name signal is raised before that test, and other open views therefore still update.
  engine::Ref<PlayerProfileNameUIView> self = this;
  Manager().SubmitName(nameEntered, [self](bool /*synced*/) {
    ProfileSignals::PlayerNameUpdatedSignal.Invoke();
    PlayerProfileNameUIView* view = self.get();
    if (!view) return;
    // Must precede the manager's OnBack, which would otherwise be refused by this view's own
    // OnBack. The entry closes whether or not the board took the name.
    if (view->loader) view->loader->SetActive(false);
    if (PlayerProfileUIManager* current = PlayerProfileUIManager::Instance()) current->OnBack();
  });
}

// While the board's answer is awaited, the entry stays.
bool PlayerProfileNameUIView::OnBack() {
  if (loader && loader->activeSelf()) return false;
  return PlayerProfileUIView::OnBack();
}

void PlayerProfileNameErrorUIView::OnEnable() {
  PlayerProfileUIView::OnEnable();
  if (message) message->set_text(Localization::GetWithArabicFix(messageKey));
}

void PlayerProfileNameErrorUIView::OnOkayClicked() {
  social::PlayTapSound();
  if (PlayerProfileUIManager* manager = PlayerProfileUIManager::Instance()) manager->OnBack();
}

// --- The manager ---

PlayerProfileUIManager* PlayerProfileUIManager::Instance() { return Current(); }

void PlayerProfileUIManager::Awake() {
  // A second manager destroys itself and leaves the first in place; the matching test in OnDestroy
  // keeps that duplicate from clearing the first one's registration.
  if (Current() && Current() != this) {
    Destroy(this);
    return;
  }
  Current() = this;
}
void PlayerProfileUIManager::OnDestroy() {
  if (Current() == this) Current() = nullptr;
}

void PlayerProfileUIManager::ShowPopup(contracts::PlayerProfilePopup popup) {
  PlayerProfileUIView* view = GetPopUp(popup);
  if (!view || view->IsPopupActive()) return;
  view->ShowPopup();
  // A view closed by its own button and shown again can be listed twice; OnBack drops the older
  // entry once it finds it hidden.
  alreadyShownPopup.emplace_back(view);
}

bool PlayerProfileUIManager::OnBack() {
  // Views closed by their own buttons leave their entries: they answer
  // false, and the next one down is asked.
  while (!alreadyShownPopup.empty()) {
    PlayerProfileUIView* last = alreadyShownPopup.back().get();
    if (last && last->IsPopupActive()) {
      // A popup drawn over the profile's screen (the queue's starter pack)
      // takes the key first.
      if (popups::IsUnderAnotherPopup(last->gameObject())) return false;
      // A view that refuses, such as the name entry awaiting its answer, keeps its entry and is
      // asked again at the next key press.
      if (!last->OnBack()) return false;
      alreadyShownPopup.pop_back();
      return true;
    }
    alreadyShownPopup.pop_back();
  }
  return false;
}

bool PlayerProfileUIManager::HasPopupLoaded(contracts::PlayerProfilePopup popup) const {
  return GetPopUp(popup) != nullptr;
}

PlayerProfileUIView* PlayerProfileUIManager::GetPopUp(contracts::PlayerProfilePopup popup) const {
  auto found = popupList.find(popup);
  return found == popupList.end() ? nullptr : found->second.get();
}

// Empty when the selection screen is not in the list or carries no PopUp component, so the result
// has one entry at most.
std::vector<PopUp*> PlayerProfileUIManager::GetPopUpForAutoPopup() const {
  std::vector<PopUp*> entries;
  if (PlayerProfileUIView* view = GetPopUp(Popup::ProfileSelectionScreen))
    if (PopUp* entry = view->GetComponent<PopUp>()) entries.push_back(entry);
  return entries;
}

}  // namespace events::profile::ui
