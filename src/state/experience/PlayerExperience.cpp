/*
 * Turns collected XP into level-ups and mirrors the result on the HUD and the level-up screen.
 * CalculatePlayerExperience is the hub: it refreshes the target from the XP table, pays for at
 * most one level, writes the labels, then prepares the reward texts and the announcement for the
 * current level. The free functions above the class methods do the work and share the saved values
 * in Global, the static target and the menu's widgets, which are fetched afresh through Widgets().
 * Target has to be current before labels or fills are computed, because both read it rather than
 * the table. Exceptions from table or street lookups during the calculation end it early and are
 * logged.
 */
#include "state/experience/PlayerExperience.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Hud.h"
#include "contracts/MainMenu.h"
#include "contracts/Offers.h"
#include "contracts/ScreenHost.h"
#include "contracts/Store.h"
#include "contracts/TextTable.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/i18n/RtlText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/DateTime.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Image;
using engine::ui::Text;

namespace {

// --- The XP table ------------------------------------------------------------------

int RowCount(const contracts::PlayerXP& table) { return static_cast<int>(table.rewardedCoins.size()); }

// The row that prices the step from `level` to the next: level-1, and the last
// row for every level at or beyond the table's end, so the table never runs out.
int RowFor(const contracts::PlayerXP& table, int level) {
  // With 10 rows, level 1 gives row 0, level 9 gives row 8, and level 10 or 50 gives row 9. An
  // empty table or level 0 gives -1, which Entry turns into an exception.
  const int n = RowCount(table);
  return level < n ? level - 1 : n - 1;
}

// The bounds check is made per list because RowCount measures rewardedCoins alone; target or
// rewardedGolds may be shorter. The list name in the message tells which one lacked the row.
int Entry(const std::vector<int>& list, int index, const char* listName) {
  if (index < 0 || index >= static_cast<int>(list.size())) {
    throw std::out_of_range(std::string("XP table ") + listName + " has no entry " + std::to_string(index));
  }
  return list[static_cast<size_t>(index)];
}

// --- Screens -----------------------------------------------------------------------

// Without a main-menu state every widget reads as unset and is skipped.
MainMenuStateXpWidgets& Widgets() {
  // The fallback is static so that the returned reference stays valid, and its null widget
  // references are what the helpers below test for.
  if (MainMenuStateXpWidgets* widgets = contracts::Get<contracts::MainMenu>().xpWidgets()) return *widgets;
  static MainMenuStateXpWidgets none;
  return none;
}

// Tells a real menu from the placeholder that Widgets() hands out, for callers that must stop
// rather than skip single widgets.
bool MainMenuThere() { return contracts::Get<contracts::MainMenu>().xpWidgets() != nullptr; }

int CurrentStateID() { return contracts::Get<contracts::ScreenHost>().currentStateID(); }

bool InLevelScreen() { return CurrentStateID() == PlayerExperience::kInGameState; }

bool IsArabic() { return Global::oldLanguageSelected() == "Arabic"; }

std::string Localize(const std::string& key) { return contracts::Get<contracts::TextTable>().Get(key); }

void SetText(const Ref<Text>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

void SetFill(const Ref<Image>& bar, float fill) {
  if (bar) bar->set_fillAmount(fill);
}

// PX over target as a fill amount. A surplus beyond the target fills the bar;
// with no target yet the bar is empty rather than undefined.
float FillFraction(int32_t xp, int targetXp) {
  if (targetXp <= 0) return xp > 0 ? 1.0f : 0.0f;
  // Both operands are cast because integer division would drop the fraction: 30 of 120 gives 0.25,
  // 150 of 120 is cut from 1.25 to 1, and a negative PX gives 0.
  const float fraction = static_cast<float>(xp) / static_cast<float>(targetXp);
  return fraction < 0.0f ? 0.0f : (fraction > 1.0f ? 1.0f : fraction);
}

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

void ShowWithFirstChild(const Ref<GameObject>& go) {
  if (!go) return;
  go->SetActive(true);
  // The child count is tested first so that GetChild(0) is not asked of an object without
  // children.
  if (go->transform()->childCount() > 0) go->transform()->GetChild(0)->gameObject()->SetActive(true);
}

GameObject* ObjectOf(const Ref<Image>& image) { return image ? image->gameObject() : nullptr; }

void SetLocalX(GameObject* go, float x) {
  if (!go) return;
  // The whole position is read and written back so that y and z survive the change of x.
  engine::Vector3 p = go->transform()->localPosition();
  p.x = x;
  go->transform()->set_localPosition(p);
}

// Puts go at x = 0, level with the level-up screen's main picture.
void PlaceAtMainPicture(const Ref<GameObject>& go, const MainMenuStateXpWidgets& w) {
  if (!go) return;
  engine::Vector3 p = go->transform()->localPosition();
  // Without a main picture the object keeps its own y and z and is still centred on x. Only the
  // transform is read, so this also works after the main picture has been deactivated.
  if (GameObject* main = ObjectOf(w.unlockScreenImage)) {
    const engine::Vector3 m = main->transform()->localPosition();
    p.y = m.y;
    p.z = m.z;
  }
  p.x = 0.0f;
  go->transform()->set_localPosition(p);
}

void SetMainPictureActive(const MainMenuStateXpWidgets& w, bool on) {
  if (GameObject* main = ObjectOf(w.unlockScreenImage)) main->SetActive(on);
}

void SetMainPictureSprite(const MainMenuStateXpWidgets& w, const engine::SpritePtr& sprite) {
  if (w.unlockScreenImage) w.unlockScreenImage->set_sprite(sprite);
}

void SetMainPictureToStreet(const MainMenuStateXpWidgets& w, int street) {
  // The index is checked by at(), which throws for a street without a sprite. When the image
  // itself is missing the list is not looked at, so no exception arises.
  if (w.unlockScreenImage) w.unlockScreenImage->set_sprite(w.unlockScreenSprite.at(static_cast<size_t>(street)));
}

void SetBannerIndex(int cityId) { contracts::Get<contracts::Hud>().set_index(cityId); }

void BannerOff() { contracts::Get<contracts::MainMenu>().EnableCityBannerOnDisableCustom(); }

void BannerOn() { contracts::Get<contracts::MainMenu>().EnableCityBannerOnEnableCustom(); }

void CasinoLabelOff(const MainMenuStateXpWidgets& w) {
  if (w.cruiseRoyalObject && w.cruiseRoyalObject->activeSelf()) w.cruiseRoyalObject->SetActive(false);
}

// The saved list stores "unlocked", hence the negation. A street number outside the list throws,
// as it does in UnlockLevel.
bool StreetLocked(int street) { return !Global::citiesUnlocked.at(static_cast<size_t>(street)); }

int UnlockLevel(int street) { return Global::unlockCityExperienceLevel.at(static_cast<size_t>(street)); }

// Puts the level in place of the text's "[N]"; false where it has none.
bool FillLevel(std::string& text, int levelNumber) {
  constexpr std::string_view kPlaceholder = "[N]";
  // Only the first mark is replaced. The result lets AnnouncementText append the number instead,
  // while StreetLine ignores it because a text without a mark is normal there.
  const size_t at = text.find(kPlaceholder);
  if (at == std::string::npos) return false;
  text.replace(at, kPlaceholder.size(), std::to_string(levelNumber));
  return true;
}

// "You reached level [N]!" with the level just reached in place of its "[N]"
// (every language's text carries one; one that lost it gets the level after
// it), over the second line. A street is announced at each level-up from a
// few levels before it opens, so its own level belongs in the second line,
// never here: "You reached level 18!" read at level 14.
std::string AnnouncementText(const std::string& secondLine) {
  // During a level-up this is already the new level, since LevelUp stores PL before the screen is
  // prepared.
  const int levelNumber = PlayerExperience::PL();
  std::string reached = Localize("youReachedXpLvl");
  if (!FillLevel(reached, levelNumber)) reached += " " + std::to_string(levelNumber);
  return reached + "\n" + secondLine;
}

// A street's second line. Those that name the level the street opens at
// ("At level [N], you can unlock the taco street!") get it in place of the
// mark; the others ("Street 5 is now available!") show as they are.
std::string StreetLine(int street, const std::string& key) {
  std::string text = Localize(key);
  FillLevel(text, UnlockLevel(street));
  return text;
}

// Writes an announcement into the level-up screen's label, shaped right to
// left for Arabic.
void WriteAnnouncement(const std::string& text, bool arabic) {
  const MainMenuStateXpWidgets& w = Widgets();
  if (arabic) {
    // Shaping is applied to the finished text, after the numbers and the second line are in, so
    // that the whole announcement goes through it at once.
    SetText(w.playerLevelTextCityUnlock, engine::ArabicFixer::Fix(text));
    PlayerExperience::AdjustArabicAlignment();
  } else {
    SetText(w.playerLevelTextCityUnlock, text);
  }
}

// A(s, key): street s is available.
void AnnounceStreet(int street, const std::string& key) {
  PlayerExperience::UpdateStreetUnlockLoca(street, key, IsArabic());
}

// U(s): street s is unlocked (fixed English words).
void AnnounceUnlocked(int street) { WriteAnnouncement(AnnouncementText("YOU HAVE UNLOCKED"), IsArabic()); }

// S(s, key): the standard announcement of one street with its picture.
void StandardAnnouncement(int street, const std::string& key) {
  // The two banner calls enclose the announcement because SetCityUnlockSprite changes the banner's
  // index along with the picture. Callers test StreetLocked first; nothing here does.
  BannerOff();
  AnnounceStreet(street, key);
  PlayerExperience::SetCityUnlockSprite(street);
  BannerOn();
}

void AnnounceCasino() {
  MainMenuStateXpWidgets& w = Widgets();
  // One flag picks the text, the picture and the label together, so the three have to be changed
  // as a set. No street lock is consulted, so levels 5 to 7 show this announcement each time the
  // screen is prepared.
  const bool casino = Global::TRV_Feature_Enabled() != 0;
  const std::string key = casino ? "cruiseAvailable" : "partyBusAvailable";
  WriteAnnouncement(AnnouncementText(Localize(key)), IsArabic());
  SetMainPictureActive(w, true);
  SetMainPictureSprite(w, casino ? w.unlockCasinoImage : w.unlockPartyBusImage);
  if (casino) {
    // Later levels undo this through CasinoLabelOff.
    if (w.cruiseRoyalObject && !w.cruiseRoyalObject->activeSelf()) w.cruiseRoyalObject->SetActive(true);
    SetText(w.cruiseRoyalTextText, Localize("cruiseRoyale"));
  } else {
    SetText(w.cruiseRoyalTextText, "");
  }
  BannerOff();
}

// What the new level makes available, on the level-up screen. Levels not
// handled here (and every level above 45) announce nothing.
void AnnounceLevel(int level) {
  // Relies on PrepareLevelUpScreen having hidden the second picture and centred the main one; the
  // cases only describe departures from that layout. Levels 35, 37, 39, 41, 43 and 44 fall through
  // to the default as well.
  MainMenuStateXpWidgets& w = Widgets();
  switch (level) {
    case 3: {
      contracts::Offers& pitch = contracts::Get<contracts::Offers>();
      // The trigger time is stamped only when both queries answer no; either yes leaves the saved
      // time alone.
      const bool offerRunning = pitch.IsStarterPackTimerEnded() || pitch.IsOfferAvailable();
      if (!offerRunning) Global::set_OfferTriggerTime(engine::DateTime::Now().ToString());
      break;
    }
    case 4:
      CasinoLabelOff(w);
      // The three blocks of this case are not exclusive, and later ones overwrite earlier ones.
      // With streets 1 and 7 both locked only this one runs and shows two pictures. With one of
      // them locked it runs first, then the matching block below replaces the text. With both open
      // nothing is announced.
      if (StreetLocked(1) || StreetLocked(7)) {
        BannerOff();
        AnnounceStreet(1, "city7Available");
        PlayerExperience::SetCityUnlockSprite(1);
        SetLocalX(ObjectOf(w.unlockScreenImage), -100.0f);
        ShowWithFirstChild(w.unlockScreenImage2);
        BannerOn();
      }
      if (StreetLocked(1) && !StreetLocked(7)) {
        AnnounceUnlocked(1);
        PlayerExperience::SetCityUnlockSprite(1);
        SetLocalX(ObjectOf(w.unlockScreenImage), -100.0f);
        BannerOn();
      }
      if (!StreetLocked(1) && StreetLocked(7)) {
        AnnounceUnlocked(1);
        // Only street 7 is left to show, so its picture takes the centre: the first block had
        // moved the main picture to x = -100, and PlaceAtMainPicture copies just its y and z.
        SetMainPictureActive(w, false);
        PlaceAtMainPicture(w.unlockScreenImage2, w);
        ShowWithFirstChild(w.unlockScreenImage2);
      }
      break;
    case 5:
    case 6:
    case 7:
      AnnounceCasino();
      break;
    case 8:
    case 9:
    case 10:
      CasinoLabelOff(w);
      // Street 14 is tested first because its text and the extra picture cover the pair; the text
      // for street 2 alone is used only once 14 is open.
      if (StreetLocked(14)) {
        BannerOff();
        AnnounceStreet(2, "city7AvailableNew");
        SetLocalX(ObjectOf(w.unlockScreenImage), -100.0f);
        SetActive(w.unlockScreenImage3, true);
      } else if (StreetLocked(2)) {
        BannerOff();
        AnnounceStreet(2, "city3Available");
      }
      // These three steps run at levels 8 to 10 whatever the locks say. They must stay ahead of
      // the next block, which hides the main picture again when street 14 is the only one still
      // locked.
      SetMainPictureToStreet(w, 2);
      SetBannerIndex(2);
      BannerOn();
      if (!StreetLocked(2) && StreetLocked(14)) {
        BannerOff();
        AnnounceUnlocked(2);
        SetMainPictureActive(w, false);
        PlaceAtMainPicture(w.unlockScreenImage3, w);
        if (w.unlockScreenImage3) w.unlockScreenImage3->transform()->set_localScale({1.0f, 0.8f, 1.0f});
        ShowWithFirstChild(w.unlockScreenImage3);
      }
      break;
    case 11:
    case 12:
    case 13:
      CasinoLabelOff(w);
      if (StreetLocked(3)) {
        BannerOff();
        // PrepareLevelUpScreen does not reset this picture, which levels 8 to 10 may have switched
        // on, so it is cleared here before street 3 takes the screen.
        if (w.unlockScreenImage3 && w.unlockScreenImage3->activeSelf()) w.unlockScreenImage3->SetActive(false);
        SetMainPictureActive(w, true);
        AnnounceStreet(3, "city4Available");
        PlayerExperience::SetCityUnlockSprite(3);
        BannerOn();
      }
      break;
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
      CasinoLabelOff(w);
      if (StreetLocked(4)) StandardAnnouncement(4, "city5Available");
      break;
    case 19:
    case 20:
    case 21:
      if (StreetLocked(5)) StandardAnnouncement(5, "city6Available");
      break;
    case 22:
    case 23:
    case 24:
    case 25:
    case 26:
      if (StreetLocked(8)) StandardAnnouncement(8, "city9Available");
      break;
    case 27:
    case 28:
      if (StreetLocked(7)) {
        BannerOff();
        CasinoLabelOff(w);
        AnnounceStreet(7, "city8Available");
        PlayerExperience::SetCityUnlockSprite(7);
        BannerOn();
      }
      break;
    case 29:
    case 30:
    case 31:
    case 32: {
      // One street a level: 29 opens street 9 ("city10Available") ... 32 street 12.
      const int street = level - 20;
      CasinoLabelOff(w);
      if (StreetLocked(street)) StandardAnnouncement(street, "city" + std::to_string(street + 1) + "Available");
      break;
    }
    case 33:
    case 34:
      CasinoLabelOff(w);
      if (StreetLocked(13)) StandardAnnouncement(13, "city14Available");
      break;
    case 36: {
      // The feature switch guards the whole case: with it off, even the casino label is left as it
      // is. Level 38 follows the same pattern.
      if (contracts::Get<contracts::Analytics>().ramenEnabled()) {
        CasinoLabelOff(w);
        if (StreetLocked(15)) StandardAnnouncement(15, "xplocationtext");
      }
      break;
    }
    case 38: {
      if (contracts::Get<contracts::Analytics>().tacoEnabled()) {
        CasinoLabelOff(w);
        if (StreetLocked(16)) StandardAnnouncement(16, "xpTacoLocationText");
      }
      break;
    }
    case 40:
      CasinoLabelOff(w);
      if (StreetLocked(17)) StandardAnnouncement(17, "xpTandoorLocationText");
      break;
    case 42:
      CasinoLabelOff(w);
      if (StreetLocked(18)) {
        StandardAnnouncement(18, "xpBrazilLocationText");
        if (!IsArabic()) {
          engine::Log::Error("UNLOCK TEXT : " + AnnouncementText(StreetLine(18, "xpBrazilLocationText")));
        }
        // Reached only while street 18 is still locked, and only with the early-unlock offer set.
        if (Global::earlyUnlockOffer()) {
          contracts::Get<contracts::CityMapLive>().CheckEarlyUnlockCondition(true);
        }
      }
      break;
    case 45: {
      CasinoLabelOff(w);
      const bool popcornLocked = StreetLocked(19);
      const bool donutLocked = StreetLocked(20);
      std::string key;
      // This street supplies the opening level for a "[N]" in the text. It is 19 unless street 20
      // is the only one locked, so the joint text quotes the level of street 19.
      int street = 19;
      if (popcornLocked && donutLocked) {
        BannerOff();
        PlayerExperience::SetCityUnlockSprite(19);
        SetLocalX(ObjectOf(w.unlockScreenImage), -100.0f);
        SetActive(w.unlockScreenDonutStreet, true);
        key = "XPDonutPopcornLocationText";
      } else if (popcornLocked) {
        PlayerExperience::SetCityUnlockSprite(19);
        key = "XPPopcornLocationText";
      } else if (donutLocked) {
        SetMainPictureActive(w, false);
        PlaceAtMainPicture(w.unlockScreenDonutStreet, w);
        SetActive(w.unlockScreenDonutStreet, true);
        key = "XPDonutLocationText";
        street = 20;
      } else {
        key = "XPDonutPopcornLocationText";
      }
      PlayerExperience::UpdateStreetUnlockLoca(street, key, IsArabic());
      BannerOn();
      break;
    }
    default:
      break;
  }
}

// --- The level-up ------------------------------------------------------------------

void WriteLevelLabels() {
  // PL, PX and target are read at the time of the call, so the labels are only as fresh as the
  // last update of target. With PX 30 and target 120 the progress reads "30 / 120".
  const MainMenuStateXpWidgets& w = Widgets();
  const std::string level = std::to_string(PlayerExperience::PL());
  const std::string progress =
      std::to_string(PlayerExperience::PX()) + " / " + std::to_string(PlayerExperience::target);
  SetText(w.playerLevelText, level);
  SetText(w.menuHudPlayerXpLevel, level);
  SetText(w.menuHudPlayerXpCurrentProgress, progress);
  if (InLevelScreen()) {
    SetText(w.inGameHudPlayerXpLevel, level);
    SetText(w.inGameHudPlayerXpCurrentProgress, progress);
  }
}

// Performs one level-up; the caller has checked that PX reaches target. Both rewards are looked up
// before anything is changed, so a missing reward row throws with the player's XP, wallet and
// level untouched.
void LevelUp(const contracts::PlayerXP& table) {
  const int row = RowFor(table, PlayerExperience::PL());
  const int coins = Entry(table.rewardedCoins, row, "rewardedCoins");
  const int gems = Entry(table.rewardedGolds, row, "rewardedGolds");

  // The surplus is kept: PX 130 with target 120 leaves 10. This and the saved lastTarget need the
  // old target, so both come before target is replaced further down.
  PlayerExperience::set_PX(PlayerExperience::PX() - PlayerExperience::target);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, coins);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsEarned, gems);
  GameManagerWallet::Add(contracts::Currency::Coins, coins, {"Player Level Up Reward"});
  GameManagerWallet::Add(contracts::Currency::Gems, gems, {"Player Level Up Reward"});
  PlayerExperience::set_lastTarget(PlayerExperience::target);

  GameManagerWallet::AddMonetized(coins, gems);
  const int oldLevel = PlayerExperience::PL();
  // The report names the level being left: going from 4 to 5 is reported as "Level 4", although PL
  // is already 5 when ReportSourced is called.
  const std::string reportedLevel = "Level " + std::to_string(oldLevel);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";

  PlayerExperience::set_PL(oldLevel + 1);
  GameManagerWallet::ReportSourced(coins, gems, {"Player Level Up Reward", reportedLevel});
  // Listeners run in the middle of the change: they see the new PL and the reduced PX, but target
  // still belongs to the old level and this call has not yet set isPlayerLevelUp.
  PlayerExperience::playerLeveledUp.Invoke();

  // PL is read back rather than computed, so a change made by a listener is reflected in the new
  // target.
  const int newLevel = PlayerExperience::PL();
  PlayerExperience::target = Entry(table.target, RowFor(table, newLevel), "target");
  Global::set_isPlayerLevelUp(true);

  // Level 21 opens the store's late-progression offers: its server texts are
  // localised again and the store lays out its tabs for the remote layout.
  if (newLevel == Global::LateProgressionPlayerLevel) {
    contracts::Store& store = contracts::Get<contracts::Store>();
    if (store.HandlerExists()) {
      store.set_isRunning(false);
      store.LocalizeData();
      if (store.hasIAPMenuUIElements()) {
        store.SetGrid();
        store.ReArrangeIAPStack(contracts::Get<contracts::Analytics>().iAP_Type());
      }
    }
  }
}

// Runs on each calculation above level 1, not just after a level-up, so it has to give the same
// screen when repeated for the same level.
void PrepareLevelUpScreen(const contracts::PlayerXP& table, int level) {
  MainMenuStateXpWidgets& w = Widgets();
  // The reward shown is the one for the step into this level, so the row is two below it: level 5
  // shows row 3, which LevelUp used when leaving level 4. With 10 rows, level 11 and beyond show
  // row 9. Level 1 would give -1, which is why the caller requires more than 1.
  const int rewardRow = level > RowCount(table) ? RowCount(table) - 1 : level - 2;
  const std::string coins = std::to_string(Entry(table.rewardedCoins, rewardRow, "rewardedCoins"));
  const std::string gems = std::to_string(Entry(table.rewardedGolds, rewardRow, "rewardedGolds"));
  SetText(w.levelUpCoinRewardText, coins);
  SetText(w.levelUpGoldRewardText, gems);
  SetText(w.levelUpCoinRewardTextCityUnlock, coins);
  SetText(w.levelUpGoldRewardTextCityUnlock, gems);
  // The resets come before AnnounceLevel because some of its cases move the main picture to x =
  // -100 or show the second one.
  SetActive(w.unlockScreenImage2, false);
  SetLocalX(ObjectOf(w.unlockScreenImage), 0.0f);
  AnnounceLevel(level);
}

void NoteCasinoUnlock(int level) {
  constexpr size_t kPartyBusSegment = 21;
  // The saved flag makes this a one-time step. The test is "at or above" the unlock level, so a
  // player who is already past it is still noted on the next calculation.
  if (Global::Slot_FtueSlotMachineUnlockPopUpShown() || level < Global::unlockCasinoExperienceLevel) return;
  Global::set_Slot_FtueSlotMachineUnlockPopUpShown(true);
  // The event is sent only if the segment was not already recorded; the popup flag above is set in
  // either case.
  if (!Global::seg_container.at(kPartyBusSegment)) {
    Global::seg_container.at(kPartyBusSegment) = true;
    Global::seg_temp_container.at(kPartyBusSegment) = true;
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(PlayerExperience::kSegPartyBusUnlockedEvent);
  }
}

void CheckLevelAchievements() {
  const int state = CurrentStateID();
  if (state == PlayerExperience::kMainMenuState || state == PlayerExperience::kCitySelectionState) return;
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  // Loading comes before the checks that depend on it. All three levels are checked on every pass,
  // with no comparison against PL here.
  achievements.LoadCustomAchievements();
  achievements.CheckAchievements(contracts::CustomAchievementsIDs::reachExperienceLevel10);
  achievements.CheckAchievements(contracts::CustomAchievementsIDs::reachExperienceLevel20);
  achievements.CheckAchievements(contracts::CustomAchievementsIDs::reachExperienceLevel30);
}

void RunGuardedSteps(const contracts::PlayerXP* table) {
  if (!table) throw std::runtime_error("the XP table of the upgrade catalogue is not loaded");
  // Target is recomputed from the saved level on every call, so the 0 of a fresh start is replaced
  // before PX is compared with it. Otherwise any PX would count as enough.
  PlayerExperience::target = Entry(table->target, RowFor(*table, PlayerExperience::PL()), "target");
  PlayerExperience::doUpdate = true;
  // A single test, not a loop: with PX 300 and targets 100 and then 150, one call leaves PX 200
  // one level higher, and the next level waits for another call.
  if (PlayerExperience::PX() >= PlayerExperience::target) LevelUp(*table);

  // Written before the screen is prepared, so an exception in the steps below still leaves the HUD
  // with the new level and progress.
  WriteLevelLabels();
  const int level = PlayerExperience::PL();
  if (level > 1) {
    PrepareLevelUpScreen(*table, level);
    NoteCasinoUnlock(level);
    CheckLevelAchievements();
    // The values are read again, so a change to them made during the steps above also reaches the
    // labels.
    WriteLevelLabels();
  }
}

// The next level-up's reward. Outside the guard in the game; here it simply
// stays untouched when there is no table or no such row, so a scene without
// the menu HUD or a catalogue still keeps every saved change.
void ShowNextLevelReward(const contracts::PlayerXP* table) {
  // Nothing here may throw, as the caller has already left its try block; hence plain checks
  // instead of Entry.
  if (!table || RowCount(*table) == 0) return;
  const int level = PlayerExperience::PL();
  // The row matches what LevelUp will pay from this level: with 10 rows, level 4 gives row 3, and
  // levels 10 and 11 both give row 9. It cannot exceed rewardedCoins, whose size is the row count,
  // so only rewardedGolds needs the upper check.
  const int row = level > RowCount(*table) ? RowCount(*table) - 1 : level - 1;
  if (row < 0 || row >= static_cast<int>(table->rewardedGolds.size())) return;
  const MainMenuStateXpWidgets& w = Widgets();
  SetText(w.nextLevelRewardCoinAmount, std::to_string(table->rewardedCoins[static_cast<size_t>(row)]));
  SetText(w.nextLevelRewardGemAmount, std::to_string(table->rewardedGolds[static_cast<size_t>(row)]));
}

const contracts::PlayerXP* XpTable() { return contracts::Get<contracts::UpgradeCatalogue>().playerXP(); }

}  // namespace

// --- Saved values ---------------------------------------------------------------------

int32_t PlayerExperience::PX() { return Global::PX(); }
void PlayerExperience::set_PX(int32_t value) { Global::set_PX(value); }
int32_t PlayerExperience::PL() { return Global::PL(); }
void PlayerExperience::set_PL(int32_t value) { Global::set_PL(value); }

// A player without a saved target starts from the experience table's.
int32_t PlayerExperience::lastTarget() {
  // Asking whether a value was saved keeps a stored 0 apart from no value at all.
  if (Global::HasSaved("lastTarget")) return Global::lastTarget();
  const contracts::PlayerXP* table = XpTable();
  return table ? table->initialTarget : 0;
}
void PlayerExperience::set_lastTarget(int32_t value) { Global::set_lastTarget(value); }

// --- Level-up ---------------------------------------------------------------------------

void PlayerExperience::CalculatePlayerExperience() {
  // Fetched once, outside the guard, because both the guarded steps and the reward labels use it.
  // Null is accepted: the former throw and get logged, the latter return at once.
  const contracts::PlayerXP* table = XpTable();
  try {
    RunGuardedSteps(table);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("PLayer experience Issue: ") + e.what());
  }
  ShowNextLevelReward(table);
}

void PlayerExperience::IncreaseXPForSourceAndSync() {
  // The XP has to be added before the calculation, and the save comes last so that it follows any
  // level-up. A standard exception in the calculation is logged there and does not keep the save
  // from running.
  set_PX(PX() + 1);
  Global::set_totalXPEarned(Global::totalXPEarned() + 1);
  CalculatePlayerExperience();
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
}

// --- HUD ---------------------------------------------------------------------------------

void PlayerExperience::SetHUDValue() {
  // Sets the fill at once, without animation. While target is still 0 any positive PX shows a full
  // bar, so a calculation should have run first.
  if (!MainMenuThere()) return;
  const MainMenuStateXpWidgets& w = Widgets();
  const float fill = FillFraction(PX(), target);
  SetFill(w.menuHudPlayerXpProgressBar, fill);
  if (InLevelScreen()) SetFill(w.inGameHudPlayerXpProgressBar, fill);
}

engine::Routine PlayerExperience::PlayerXPProgressBar() {
  // The bar's goal is fixed when the animation starts. It is at most a full
  // bar: a surplus above the target would otherwise never be reached by the
  // bar, whose fill stops at 1, and the animation would run for ever.
  const float progress = FillFraction(PX(), target);
  co_yield engine::WaitForSeconds(0.5f);
  for (;;) {
    // The menu may go away with its scene while the bar animates.
    if (!MainMenuThere()) co_return;
    // Looked up again after every wait; a reference kept across a co_yield could outlive the
    // menu's scene.
    MainMenuStateXpWidgets& w = Widgets();
    if (!w.menuHudPlayerXpProgressBar) co_return;
    // The menu bar alone decides when the animation ends. After a level-up it may already stand
    // higher than the goal, say 0.9 against 0.1; the loop then ends at once and the bar is set
    // straight to 0.1 below.
    if (w.menuHudPlayerXpProgressBar->fillAmount() >= progress) break;
    constexpr float kStepPerFrame = 0.005f;
    // At this step a full bar takes about 200 frames, so the duration follows the frame rate.
    w.menuHudPlayerXpProgressBar->set_fillAmount(w.menuHudPlayerXpProgressBar->fillAmount() + kStepPerFrame);
    if (InLevelScreen() && w.inGameHudPlayerXpProgressBar) {
      w.inGameHudPlayerXpProgressBar->set_fillAmount(w.inGameHudPlayerXpProgressBar->fillAmount() + kStepPerFrame);
    }
    co_yield engine::WaitForEndOfFrame{};
  }
  // There is no wait between leaving the loop and this point, so the menu found there is still in
  // place. The early exits skip the refresh and the achievement checks as well.
  contracts::MainMenu& menu = contracts::Get<contracts::MainMenu>();
  MainMenuStateXpWidgets& w = Widgets();
  SetFill(w.menuHudPlayerXpProgressBar, progress);
  if (InLevelScreen()) SetFill(w.inGameHudPlayerXpProgressBar, progress);
  menu.UpdateTreasury();
  contracts::Achievements& gp = contracts::Get<contracts::Achievements>();
  gp.CheckGPAchievement(contracts::GPAchievementID::reachExperienceLevel10);
  gp.CheckGPAchievement(contracts::GPAchievementID::reachExperienceLevel20);
  gp.CheckGPAchievement(contracts::GPAchievementID::reachExperienceLevel30);
}

// --- Level-up screen -----------------------------------------------------------------------

void PlayerExperience::SetCityUnlockSprite(int cityId) {
  // The picture goes first: a cityId without a sprite throws here and leaves the banner index
  // unchanged.
  SetMainPictureToStreet(Widgets(), cityId);
  SetBannerIndex(cityId);
}

void PlayerExperience::UpdateStreetUnlockLoca(int cityId, const std::string& locaKey, bool isArabicLanguage) {
  // Two levels can appear: the first line carries the player's current level, the second the level
  // at which the street opens. The flag affects only shaping and alignment, not which language the
  // texts are looked up in.
  WriteAnnouncement(AnnouncementText(StreetLine(cityId, locaKey)), isArabicLanguage);
}

void PlayerExperience::AdjustArabicAlignment() {
  const MainMenuStateXpWidgets& w = Widgets();
  if (w.playerLevelTextCityUnlock && w.playerLevelTextCityUnlock->alignment() == engine::ui::TextAnchor::MiddleLeft) {
    w.playerLevelTextCityUnlock->set_alignment(engine::ui::TextAnchor::MiddleRight);
  }
}

void PlayerExperience::ResetForTests() {
  // Saved values such as PX, PL and lastTarget are not touched, and listeners have to subscribe
  // again after Clear.
  target = 0;
  doUpdate = false;
  playerLeveledUp.Clear();
}
