/*
 * Runs the career screen: entering it fills the street cards from the saved global progress,
 * selects the last played street and puts the truck on the progress bar. SetCareerCityUI does the
 * full refresh, while OnClickCityCard redoes just the parts that depend on the selected street.
 * Both use SetRuvanePosition for the page dot and truck and TitleFor for the heading, and both
 * finish by storing the street in selected_. Awake has to run before the first entry, because the
 * grid positions it records are the home positions that later refreshes return to.
 */
#include "progression/career/CareerState.h"

#include <algorithm>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/global/Global.h"

namespace {

using citymap_detail::SetDisplayText;
using citymap_detail::SetPlainText;
using citymap_detail::SetShown;
using citymap_detail::SetShownWithParent;

// Indexed by street id, 0 to 14, in the same order as cityNames(). The exact spelling matters,
// such as the lower-case s in "bratwurststreet1", because each entry is used as a localization
// key.
constexpr const char* kCardKeys[] = {"pastaStreet1",     "pizzaStreet1",    "texMexStreet1",    "bakerStreet1",
                                     "sandwichStreet1",  "orientalStreet1", "bbqStreet1",       "breakfastStreet1",
                                     "waffleStreet1",    "icecreamStreet1", "bubbleteaStreet1", "fishAndChipsStreet1",
                                     "bratwurststreet1", "tapasStreet1",    "spaceStreet1"};

// A negative or too large index gives the fallback, so a saved list shorter than the number of
// streets reads as default progress instead of running past its end.
template <class T>
T At(const std::vector<T>& values, int i, T fallback) {
  return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<size_t>(i)] : fallback;
}

void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}

// Sets x and y and keeps the current z. A transform that is unset or destroyed is skipped, so
// callers need no test of their own.
void SetLocalX(engine::Transform* t, float x, float y) {
  if (!engine::IsAlive(t)) return;
  const engine::Vector3 p = t->localPosition();
  t->set_localPosition({x, y, p.z});
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& CareerState::cityNames() {
  static const std::vector<std::string> names = {
      "pasta",  "pizza",    "texMex",    "bakers",       "sandwich",  "oriental", "bbq",    "breakfast",
      "waffle", "icecream", "bubbletea", "fishAndChips", "bratwurst", "tapas",    "Space",  "city16",
      "city17", "city18",   "city19",    "city20",       "city21",    "city22",   "city23", "city24"};
  return names;
}

// Streets 0 to 14 use kCardKeys and the rest fall back to cityNames(), so street 15 gives
// "city16". The limit comes from the size of kCardKeys, so a key added there takes its street off
// the fallback.
std::string CareerState::CardNameKey(int street) {
  if (street < 0 || street > 23) return {};
  if (street < static_cast<int>(std::size(kCardKeys))) return kCardKeys[street];
  return cityNames()[static_cast<size_t>(street)];
}

// The values do not fall steadily with the id: street 6 (703) lies between streets 1 (1100) and 2
// (520), which agrees with its page dot, and street 8 (-235) comes before street 7 (-430).
std::optional<float> CareerState::CardRowX(int s) {
  switch (s) {
    case 0:
    case 1:
      return 1100.0f;
    case 2:
      return 520.0f;
    case 3:
      return 335.0f;
    case 4:
      return 145.0f;
    case 5:
      return -45.0f;
    case 6:
      return 703.0f;
    case 7:
      return -430.0f;
    case 8:
      return -235.0f;
    case 9:
      return -620.0f;
    case 10:
    case 11:
      return -810.0f;
    case 12:
      return -900.0f;
    case 13:
      return -993.0f;
    case 14:
      return -1076.0f;
    default:
      return std::nullopt;
  }
}

// Street 6 takes dot 2, which moves streets 2 to 5 up by one: 2 gives 3 and 5 gives 6. Streets 7
// to 14 keep their own number, and from 15 on the dot is again one higher than the id.
int CareerState::PageDot(int s) {
  if (s == 6) return 2;
  if ((s >= 2 && s <= 5) || s >= 15) return s + 1;
  return s;
}

// The case is the number of completed levels, not the anchor index: with 5 levels done the truck
// hangs on anchor 4, shifted by -25 in x. Counts not listed get a zero vector and sit exactly on
// their anchor.
engine::Vector3 CareerState::TruckOffset(int c) {
  switch (c) {
    case 0:
    case 1:
    case 30:
    case 40:
      return {-30, 0, 0};
    case 5:
    case 10:
      return {-25, 0, 0};
    case 7:
      return {-12, -8, 0};
    case 15:
      return {-22, -22, 0};
    case 20:
      return {-23.5f, -22.1f, 0};
    case 25:
      return {-29, 0, 0};
    case 35:
      return {-25, -19, 0};
    default:
      return {};
  }
}

// The stars lie in one flat list with n entries per street: with n at 40, level index 3 of street
// 2 is entry 83. The formula relies on all streets sharing the same level count. Missing entries
// count as 0 stars.
int CareerState::CompletedLevels(int street) {
  const int n = At(Global::totalLevelsPerCity, street, 40);
  int c = 0;
  for (int i = 0; i < n; ++i) {
    const int stars = At(Global::starsAchievedPerLevel, street * n + i, 0);
    // A value above 3 is not counted here, whereas StarsEarned clamps it to 3.
    if (stars >= 1 && stars <= 3) ++c;
  }
  return c;
}

// Each level adds at most 3, so the sum cannot pass the 3 * n shown as the most on the card.
int CareerState::StarsEarned(int street) {
  const int n = At(Global::totalLevelsPerCity, street, 40);
  int stars = 0;
  for (int i = 0; i < n; ++i) stars += std::clamp(At(Global::starsAchievedPerLevel, street * n + i, 0), 0, 3);
  return stars;
}

CareerState::CareerState() { stateID = StateID::CareerState; }

void CareerState::Awake() {
  // Keeps Update from reading the Escape key until OnEnter enables the component.
  set_enabled(false);
  stateID = StateID::CareerState;
  // Read before anything here moves the grids; a position taken later could be one already shifted
  // by CardRowX.
  if (streetCardGrid) streetCardGridPos = {streetCardGrid->localPosition().x, streetCardGrid->localPosition().y};
  if (levelProgressGrid)
    levelProgressGridPos = {levelProgressGrid->localPosition().x, levelProgressGrid->localPosition().y};
}

void CareerState::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBack();
}

void CareerState::OnEnter() {
  set_enabled(true);
  if (CitySelectionState* map = CitySelectionState::instance()) map->SetCurrentCityMapScreen(true, true);
  SetShownWithParent(careerUI.get(), true);
  SetCareerCityUI();
  SetShownWithParent(MenuHudCanvas.get(), false);

  contracts::Social& social = contracts::Get<contracts::Social>();
  if (social.IsLoggedIn()) {
    SetShown(fbLoginPopUp.get(), false);
    return;
  }
  // Button and gift change together: with the gift shown the button sits at x -45, without it at
  // 0. SetLocalX writes y as well, so the current y is passed back in.
  const bool launched = social.launchedOnce();
  if (engine::Transform* button = fBLoginPopUpLoginButtonPos.get())
    SetLocalX(button, launched ? 0.0f : -45.0f, button->localPosition().y);
  SetShown(fBLoginPopUpGift.get(), !launched);
  // The log-in pays the store's first free pack.
  contracts::Store& store = contracts::Get<contracts::Store>();
  // When the store has no value for the pack, the previous amount stays and is shown.
  fbLoginRewardCoins = store.freePackCoinValue(0).value_or(fbLoginRewardCoins);
  fbLoginRewardGems = store.freePackGemValue(0).value_or(fbLoginRewardGems);
  SetPlainText(fbLoginCoins.get(), std::to_string(fbLoginRewardCoins));
  SetPlainText(fbLoginGems.get(), std::to_string(fbLoginRewardGems));
  SetShown(fbLoginPopUp.get(), true);
}

// Gives the menu HUD back and disables the component, so Update no longer reacts to Escape while
// another screen is current.
void CareerState::OnExit() {
  SetShownWithParent(careerUI.get(), false);
  set_enabled(false);
  SetShownWithParent(MenuHudCanvas.get(), true);
}

// Closes one layer per key press: first the notification popup, then the invite popup, and with
// neither open it leaves for the city map. The early returns keep one press from closing two
// layers.
void CareerState::OnBack() {
  if (MainMenuState* menu = MainMenuState::instance();
      menu && engine::IsAlive(menu->notificationPopUp.get()) && menu->notificationPopUp->activeSelf()) {
    menu->DisableNotificationPopUp();
    return;
  }
  if (engine::IsAlive(invitePopUp.get()) && invitePopUp->activeSelf()) {
    OnClickCloseInvitePopUp();
    return;
  }
  SetShownWithParent(careerUI.get(), false);
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::CitySelectionState, true);
}

std::string CareerState::TitleFor(int street) const {
  const std::string key = street >= 0 && street < static_cast<int>(cityNames().size())
                              ? cityNames()[static_cast<size_t>(street)]
                              : std::string();
  return Localization::Get(key) + " " + Localization::Get("street");
}

// Both grids go home first: CardRowX has no value for streets 15 to 23, and the row would
// otherwise keep the x of an earlier visit.
void CareerState::SetCareerCityUI() {
  SetLocalX(levelProgressGrid.get(), levelProgressGridPos.x, levelProgressGridPos.y);
  SetLocalX(streetCardGrid.get(), streetCardGridPos.x, streetCardGridPos.y);
  // An invite pays the store's second free pack.
  contracts::Store& store = contracts::Get<contracts::Store>();
  inviteRewardCoins = store.freePackCoinValue(1).value_or(inviteRewardCoins);
  inviteRewardGems = store.freePackGemValue(1).value_or(inviteRewardGems);
  SetPlainText(inviteFriendCoinReward.get(), std::to_string(inviteRewardCoins));
  SetPlainText(inviteFriendGemReward.get(), std::to_string(inviteRewardGems));
  for (int id = 0; id < static_cast<int>(careerCityUI.size()) && id <= Global::totalCitiesImplemented; ++id) {
    SetCityName(id);
    CareerCityUI& card = careerCityUI[static_cast<size_t>(id)];
    // Three stars per level, so 40 levels make a card read "57/120".
    const int most = 3 * At(Global::totalLevelsPerCity, id, 40);
    SetPlainText(card.numberOfStarsEarned.get(), std::to_string(StarsEarned(id)) + "/" + std::to_string(most));
    SetPlainText(card.xpRequiredToUnlock.get(), std::to_string(At(Global::unlockCityExperienceLevel, id, 0)));
    SetShown(card.lockImage.get(), !At(Global::citiesUnlocked, id, false));
  }
  // Clamped so that an out-of-range saved id still selects one of the streets 0 to 23.
  const int s = std::clamp(Global::LatestPlayedCityID(), 0, 23);
  if (std::optional<float> x = CardRowX(s)) SetLocalX(streetCardGrid.get(), *x, streetCardGridPos.y);
  SetRuvanePosition(s);
  if (contracts::Get<contracts::Social>().IsLoggedIn()) SetLevelProgress(s);
  // Local positions are relative to the parent, so the glow lines up with the card as long as both
  // hang under matching parents.
  if (s < static_cast<int>(careerCityUI.size()) && cardGlow && careerCityUI[static_cast<size_t>(s)].cityCardParent)
    cardGlow->set_localPosition(careerCityUI[static_cast<size_t>(s)].cityCardParent->localPosition());
  SetDisplayText(levelProgressBarTitle.get(), TitleFor(s));
  selected_ = s;
}

void CareerState::SetCityName(int id) {
  if (id < 0 || id > 23 || id >= static_cast<int>(careerCityUI.size())) return;
  CareerCityUI& card = careerCityUI[static_cast<size_t>(id)];
  const std::string name = Localization::Get(CardNameKey(id));
  SetDisplayText(card.cityName.get(), name);
  SetDisplayText(card.lockImageCityName.get(), name);
  // Card 0 is left out for this label alone; its other two labels are set as on the other cards.
  if (id != 0) SetDisplayText(card.cityLockName.get(), name);
}

void CareerState::SetRuvanePosition(int cityID) {
  const int dot = PageDot(cityID);
  for (size_t i = 0; i < scrollBarDots.size(); ++i) SetShown(scrollBarDots[i].get(), static_cast<int>(i) == dot);
  const int c = CompletedLevels(cityID);
  // The ice-cream street's Ruvane picture stands taller.
  if (ruvaneImage) ruvaneImage->rectTransform()->set_sizeDelta({70, cityID == 9 ? 50.0f : 30.0f});
  // Without anchors the clamp below would get an upper bound of -1, under its lower bound, which
  // std::clamp does not allow.
  if (!truck || levelProgressBarPositions.empty()) return;
  // Anchor i stands for i + 1 completed levels: 0 and 1 both use anchor 0, 40 uses anchor 39, and
  // a count beyond the list stays on the last anchor.
  const size_t anchor =
      static_cast<size_t>(std::clamp(c - 1, 0, static_cast<int>(levelProgressBarPositions.size()) - 1));
  if (engine::Transform* at = levelProgressBarPositions[anchor].get()) truck->SetParent(at, false);
  truck->set_localPosition(TruckOffset(c));
}

void CareerState::OnClickCityCard(int cityID) {
  // This also turns away negative ids and ids without an unlock entry, so the code below needs to
  // check just the upper bound.
  if (!At(Global::citiesUnlocked, cityID, false)) {
    PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  // A second tap on the shown street makes no sound and keeps the friend lists as they are.
  if (cityID == selected_) return;
  SetLocalX(levelProgressGrid.get(), levelProgressGridPos.x, levelProgressGridPos.y);
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  SetDisplayText(levelProgressBarTitle.get(), TitleFor(cityID));
  if (cityID < static_cast<int>(careerCityUI.size()) && cardGlow &&
      careerCityUI[static_cast<size_t>(cityID)].cityCardParent)
    cardGlow->set_localPosition(careerCityUI[static_cast<size_t>(cityID)].cityCardParent->localPosition());
  // The lists are static and still hold the former street's friends, so they are emptied before
  // SetLevelProgress runs for the new street.
  for (auto& bucket : levelPlayerList) bucket.clear();
  SetLevelProgress(cityID);
  SetRuvanePosition(cityID);
  selected_ = cityID;
}

void CareerState::OnClickFBLogin() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  if (SoundManager* sound = SoundManager::instance()) {
    if (MenuSystem::CheckInternetConnection())
      sound->StopBGSound();
    else
      sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  }
  contracts::Get<contracts::Social>().CallFBLogin(0);
  // The popup closes without a look at the login's result; OnEnter offers it again as long as the
  // player is not logged in.
  SetShown(fbLoginPopUp.get(), false);
}

void CareerState::OnClickInviteFriends() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  SetShown(invitePopUp.get(), true);
}

void CareerState::OnClickCloseInvitePopUp() {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  SetShown(invitePopUp.get(), false);
}

// Goes through the close handler, so the tap sound and the hiding come with it, before the
// invitation is sent.
void CareerState::OnClickSendInvite() {
  OnClickCloseInvitePopUp();
  contracts::Get<contracts::Social>().SendAppInvite(true);
}
