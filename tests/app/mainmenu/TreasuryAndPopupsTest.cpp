/*
 * Drives the menu built by the MainMenuTest fixture through its currency counters, its text popup
 * and its notification popup. A test sets the wallet, screen, language or connection, calls a menu
 * method, and then reads labels, active flags, the current screen and the journal of recorded
 * calls. Labels, journal and static settings outlive a single step, so loops over rows reset what
 * they are about to check. Showing and closing belong together: what a close does depends on the
 * text shown before it and on the screen that is current at that moment.
 */
#include <functional>
#include <utility>

#include "MainMenuTestSupport.h"
#include "engine/core/Scene.h"

namespace mainmenu_test {
namespace {

// The menu recognises a currency shortage by the message text itself, so these two have to equal
// the English texts it compares with. Any other string, such as "Saved!", takes the ordinary path.
const std::string kNotEnoughCoins = "Not enough coins!";
const std::string kNotEnoughGems = "Not enough gems!";

// --- Treasury ---------------------------------------------------------------------------------

TEST_F(MainMenuTest, TreasuryWritesEachCounterOnlyOnItsScreen) {
  // The two balances differ, so a label fed from the wrong currency shows the wrong digits.
  SetWallet(12345, 67);
  // The expected label texts for one screen. An empty string means that the label was not written
  // at all, because the loop empties it before the refresh.
  struct Row {
    StateID screen;
    const char* menuCoins;
    const char* refill;
    const char* slotCoins;
    const char* casinoGems;
  };
  for (const Row& row :
       {Row{StateID::CitySelectionState, "12345", "", "", ""}, Row{StateID::InGameState, "12345", "67", "", ""},
        Row{StateID::SlotMachineState, "12345", "", "12345", ""}, Row{StateID::CasinoState, "12345", "", "", "67"}}) {
    // The same labels serve all rows. Without this reset the "67" written to the refill label on
    // InGameState would still stand there on the SlotMachineState row, which expects it empty.
    for (auto* label : {menu->menuHudTotalCoins.get(), menu->refillPopupTotalGolds.get(),
                        menu->slotMachineState.coinText.get(), menu->casinoState.gemText.get()})
      label->set_text("");
    SetScreen(row.screen);
    menu->UpdateTreasury();
    SCOPED_TRACE(StateIDName(row.screen));
    EXPECT_EQ(menu->menuHudTotalCoins->text(), row.menuCoins);
    EXPECT_EQ(menu->refillPopupTotalGolds->text(), row.refill);
    EXPECT_EQ(menu->slotMachineState.coinText->text(), row.slotCoins);
    EXPECT_EQ(menu->casinoState.gemText->text(), row.casinoGems);
  }
}

TEST_F(MainMenuTest, TreasuryUnderDontUpdateHUDStillRefreshesTheConverter) {
  menu->menuHudTotalCoins->set_text("old");
  menu->menuHudTotalGolds->set_text("old");
  SetWallet(500, 9);
  SetScreen(StateID::SlotMachineState);
  // The flag holds back the two HUD counters only. The converter's own labels are written in the
  // same call, so they show 500 and 9 while the HUD keeps "old".
  MainMenuState::dontUpdateHUD = true;
  menu->UpdateTreasury();
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "old");
  EXPECT_EQ(menu->menuHudTotalGolds->text(), "old");
  EXPECT_EQ(menu->slotMachineState.coinText->text(), "500");
  EXPECT_EQ(menu->slotMachineState.gemText->text(), "9");
}

TEST_F(MainMenuTest, TreasurySkipsMissingCountersAndReachesOtherLayersThroughItsLink) {
  SetWallet(7, 8);
  // Leaves one HUD label null and the converter's whole set of labels empty. The refresh has to
  // pass over both and still write the coin counter.
  menu->menuHudTotalGolds = nullptr;
  menu->slotMachineState = {};
  SetScreen(StateID::SlotMachineState);
  // Asks for the menu by its contract instead of using the fixture's pointer, so the test also
  // fails if the menu is not registered as that service.
  auto* served = engine().FindService<contracts::MainMenu>();
  ASSERT_NE(served, nullptr);
  served->UpdateTreasury();
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "7");
}

// A balance changed by a reward or a purchase showed the old amount until
// the paying screen refreshed the HUD itself; one that forgot left it wrong.
TEST_F(MainMenuTest, TheCountersFollowEveryChangeOfTheWallet) {
  using contracts::Currency;
  SetWallet(100, 10);
  SetScreen(StateID::CitySelectionState);
  struct Row {
    const char* what;
    std::function<void()> move;
    const char* coins;  // "stale": the counters were not drawn
    const char* gems;
  };
  const GameManagerWallet::Source source{"Menu Test"};
  // The rows share one wallet, so their order matters: 100 + 25 gives 125 coins, 10 - 4 gives 6
  // gems, and the restore sets the coins to 7. After that nothing may be drawn: a spend of 1000
  // exceeds the 7 coins, a grant of 0 changes nothing, and boosters are neither coins nor gems.
  for (const Row& row : {
           Row{"a grant of coins", [&] { GameManagerWallet::Add(Currency::Coins, 25, source); }, "125", "10"},
           Row{"a spend of gems", [&] { GameManagerWallet::Spend(Currency::Gems, 4, source); }, "125", "6"},
           Row{"a restore", [] { GameManagerWallet::SetOutright(Currency::Coins, 7, "a restore"); }, "7", "6"},
           Row{"a refused spend", [&] { GameManagerWallet::Spend(Currency::Coins, 1000, source); }, "stale", "stale"},
           Row{"a grant of nothing", [&] { GameManagerWallet::Add(Currency::Gems, 0, source); }, "stale", "stale"},
           Row{"a booster", [&] { GameManagerWallet::Add(Currency::Boosters, 1, source); }, "stale", "stale"},
       }) {
    SCOPED_TRACE(row.what);
    // No balance can produce this word, so finding it after the move proves that the counter was
    // not written, which an unchanged number could not prove.
    menu->menuHudTotalCoins->set_text("stale");
    menu->menuHudTotalGolds->set_text("stale");
    row.move();
    EXPECT_EQ(menu->menuHudTotalCoins->text(), row.coins);
    EXPECT_EQ(menu->menuHudTotalGolds->text(), row.gems);
  }
}

// A coin flight holds the counter while it travels: the counter jumping to
// the new balance before the coins land gave the reward away.
TEST_F(MainMenuTest, AHeldCounterStaysUntilReleasedThenShowsTheBalance) {
  using contracts::Currency;
  SetWallet(100, 10);
  // Puts 100 and 10 on the HUD before the hold starts, so that the held values checked below are
  // known ones.
  menu->UpdateTreasury();
  SetScreen(StateID::SlotMachineState);
  auto* served = engine().FindService<contracts::MainMenu>();
  ASSERT_NE(served, nullptr);
  // Goes through the contract's setter, not the static flag, since letting go through the setter
  // also redraws the counters.
  served->set_dontUpdateHUD(true);
  GameManagerWallet::Add(Currency::Coins, 50, {"Menu Test"});
  GameManagerWallet::Add(Currency::Gems, 5, {"Menu Test"});
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "100");
  EXPECT_EQ(menu->menuHudTotalGolds->text(), "10");
  // The screen's own labels are not held.
  EXPECT_EQ(menu->slotMachineState.coinText->text(), "150");

  served->set_dontUpdateHUD(true);
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "100") << "holding again releases nothing";
  // No UpdateTreasury call follows: the release itself has to write what was held back, 100 + 50 =
  // 150 coins and 10 + 5 = 15 gems.
  served->set_dontUpdateHUD(false);
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "150");
  EXPECT_EQ(menu->menuHudTotalGolds->text(), "15");
}

TEST_F(MainMenuTest, ADestroyedMenuNoLongerFollowsTheWallet) {
  menu->menuHudTotalCoins->set_text("stale");
  // Taken before the destroy, because the menu's own fields must not be read afterwards.
  engine::Ref<engine::ui::Text> counter = menu->menuHudTotalCoins;
  engine::Destroy(menuObject);
  // Lets the destroy take effect before the wallet moves.
  Step();
  GameManagerWallet::Add(contracts::Currency::Coins, 5, {"Menu Test"});
  // The label has to outlive the menu, otherwise there would be no text left to compare.
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->text(), "stale");
}

// --- Text popup ---------------------------------------------------------------------------------

TEST_F(MainMenuTest, NotEnoughCoinsWithMiniStoreVariantOpensTheMiniStoreInsteadOfThePopup) {
  session->miniStoreVariant = true;
  miniStore->enabled = true;
  // The arguments are show or hide, the message, whether to place an OK button, and the index of
  // that button.
  menu->DisplayTextPopUp(true, kNotEnoughCoins, false, 2);
  EXPECT_TRUE(Journaled("mini store"));
  EXPECT_FALSE(menu->textPopUp->activeSelf());
  // The helper answers -1 when no OK button is shown.
  EXPECT_EQ(ShownOkButton(), -1);
  // The mini store comes up without a screen switch, unlike the full store in the next test.
  EXPECT_EQ(host->currentStateID, StateID::MainMenuState);
}

// The store opened in the mini store's place is headed by what is short,
// where it opened with nothing to say why the purchase went there.
TEST_F(MainMenuTest, NotEnoughGemsWithMiniStoreSwitchedOffOpensTheStoreOverTheScreenHeadedByTheShortage) {
  session->miniStoreVariant = true;
  miniStore->enabled = false;
  menu->DisplayTextPopUp(true, kNotEnoughGems, true, 1);
  EXPECT_EQ(host->currentStateID, StateID::StoreMenuState);
  // The store is opened with a way back: its backID holds the screen that was current when the
  // shortage came up.
  EXPECT_EQ(ScreenOf(StateID::StoreMenuState)->backID, StateID::MainMenuState);
  EXPECT_TRUE(Journaled("store tab 1"));
  EXPECT_TRUE(Journaled("store headed notEnoughGems"));
  EXPECT_FALSE(menu->textPopUp->activeSelf());
}

TEST_F(MainMenuTest, NotEnoughCoinsOpeningTheStoreHeadsItWithTheCoins) {
  session->miniStoreVariant = true;
  miniStore->enabled = false;
  menu->DisplayTextPopUp(true, kNotEnoughCoins, true, 0);
  EXPECT_EQ(host->currentStateID, StateID::StoreMenuState);
  EXPECT_TRUE(Journaled("store headed notEnoughCoins"));
  EXPECT_FALSE(Journaled("store headed notEnoughGems"));
}

// A game with neither a mini store nor a store screen tells the player what
// is short: a shortage sent to a store that is not there showed nothing.
TEST_F(MainMenuTest, NotEnoughCoinsWithNoStoreToOpenShowsThePopup) {
  session->miniStoreVariant = true;
  miniStore->enabled = false;
  // Taking the store's entry out of the host's list leaves the switch without a target. The menu
  // has to notice this before it gives up its own popup, or the player would see nothing.
  std::erase_if(host->states, [](const engine::Ref<MenuState>& s) { return s && s->ID() == StateID::StoreMenuState; });
  menu->DisplayTextPopUp(true, kNotEnoughCoins, true, 0);
  EXPECT_EQ(host->currentStateID, StateID::MainMenuState);
  EXPECT_TRUE(menu->textPopUp->activeSelf());
  EXPECT_EQ(menu->popupText->text(), kNotEnoughCoins);
  EXPECT_FALSE(Journaled("store tab 1"));
}

TEST_F(MainMenuTest, OfflineNotEnoughCoinsIsForcedOnScreenOnceWithTheFirstOkButton) {
  SetOffline();
  // Asks for no OK button and names index 2, yet offline the popup comes with button 0.
  menu->DisplayTextPopUp(true, kNotEnoughCoins, false, 2);
  EXPECT_TRUE(menu->textPopUp->activeSelf());
  EXPECT_EQ(ShownOkButton(), 0);
  EXPECT_EQ(menu->popupText->text(), kNotEnoughCoins);
  // The forced showing sets this mark. While it is set, later calls are no longer overridden, and
  // closing the popup clears it.
  EXPECT_TRUE(menu->xForLooping);

  // While the forcing stays set, the caller gets what it asks.
  menu->DisplayTextPopUp(true, kNotEnoughCoins, true, 2);
  EXPECT_EQ(ShownOkButton(), 2);
  // With the mark set even a hide request is obeyed.
  menu->DisplayTextPopUp(false, kNotEnoughCoins, false, 0);
  EXPECT_FALSE(menu->textPopUp->activeSelf());

  // Closing clears it: the next offline call is forced again.
  menu->DisableTextPopUp();
  EXPECT_FALSE(menu->xForLooping);
  // This is a hide request too, but the mark is clear again, so offline it shows the popup, and
  // with button 0 instead of the requested 1.
  menu->DisplayTextPopUp(false, kNotEnoughGems, false, 1);
  EXPECT_TRUE(menu->textPopUp->activeSelf());
  EXPECT_EQ(ShownOkButton(), 0);
}

TEST_F(MainMenuTest, OrdinaryTextsShowAsAskedOnlineOrOffline) {
  SetOffline();
  // A leftover value, so the empty string found below must have been written by the call.
  Global::ctaSource = "store";
  menu->DisplayTextPopUp(true, "Saved!", true, 1);
  EXPECT_TRUE(menu->textPopUp->activeSelf());
  EXPECT_EQ(menu->popupText->text(), "Saved!");
  EXPECT_EQ(ShownOkButton(), 1);
  EXPECT_FALSE(menu->xForLooping);
  EXPECT_EQ(Global::ctaSource, "");

  // Hiding keeps the text; no OK button without placeButton.
  menu->DisplayTextPopUp(false, "other", false, 1);
  EXPECT_FALSE(menu->textPopUp->activeSelf());
  EXPECT_EQ(menu->popupText->text(), "Saved!");
  EXPECT_EQ(ShownOkButton(), -1);
}

TEST_F(MainMenuTest, AnOkButtonIndexOutsideTheListShowsNoButtonAndIsLogged) {
  engine::LogCapture log;
  // Index 2 is accepted in the offline test, so 3 is the first index outside the list. The popup
  // itself still opens.
  menu->DisplayTextPopUp(true, "Saved!", true, 3);
  EXPECT_TRUE(menu->textPopUp->activeSelf());
  EXPECT_EQ(ShownOkButton(), -1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "no OK button 3"));
}

// --- Closing the text popup ---------------------------------------------------------------------

TEST_F(MainMenuTest, ClosingANotEnoughCurrencyTextOffersTheFirstLiveSeasonalDeal) {
  struct Row {
    const char* name;
    bool thanksGiving, cooldown, cyberMonday;
    // A day of -1 means that the season is not running. Day 0 already counts as live, as the
    // christmas row shows.
    int christmasDay, chineseDay;
    const char* expected;  // null: no offer
  };
  // The rows keep later seasons live beside the expected one to pin the order: thanksgiving, cyber
  // monday, christmas, chinese new year. In the first row all four are live and thanksgiving wins.
  // In the second its cooldown takes it out, and cyber monday is next.
  for (const Row& row : {
           Row{"thanksgiving", true, false, true, 2, 3, "thanksgiving offer"},
           Row{"thanksgiving cooling down", true, true, true, -1, -1, "cyber monday offer"},
           Row{"cyber monday", false, false, true, 1, -1, "cyber monday offer"},
           Row{"christmas", false, false, false, 0, 1, "christmas offer"},
           Row{"chinese new year", false, false, false, -1, 4, "chinese new year offer"},
           Row{"nothing live", false, false, false, -1, -1, nullptr},
       }) {
    SCOPED_TRACE(row.name);
    // An offer recorded by the row before would otherwise be counted again.
    journal.clear();
    thanksGiving->thanksGivingLive = row.thanksGiving;
    Global::set_IsThanksGivingOfferCooldownPeriodOn(row.cooldown);
    thanksGiving->cyberMondayLive = row.cyberMonday;
    christmas->christmasDay = row.christmasDay;
    chineseNewYear->chineseDay = row.chineseDay;
    // Closing makes an offer only after a shortage text, so each row has to show one first.
    menu->DisplayTextPopUp(true, kNotEnoughGems, true, 0);
    menu->DisableTextPopUp();

    // Sums over all four offers, so a second offer made beside the expected one fails the row as
    // well.
    int offers = 0;
    for (const char* offer : {"thanksgiving offer", "cyber monday offer", "christmas offer", "chinese new year offer"})
      offers += JournalCount(offer);
    EXPECT_EQ(offers, row.expected ? 1 : 0);
    if (row.expected) {
      EXPECT_TRUE(Journaled(row.expected));
    }
    // The mark follows the offer, not the text: the last row shows a shortage text too, but with
    // nothing live it has to clear the mark that the row before had set.
    EXPECT_EQ(menu->isNotEnoughCurrencyPitch, row.expected != nullptr);
    EXPECT_FALSE(menu->textPopUp->activeSelf());
  }
}

TEST_F(MainMenuTest, ThePopupsCloseButtonReachesItByName) {
  menu->DisplayTextPopUp(true, "Saved!", true, 0);
  // The button knows the method only by this string, so renaming the method without keeping the
  // name registered would break the button without a compile error.
  EXPECT_TRUE(menu->CallMethod("DisableTextPopUp"));
  EXPECT_FALSE(menu->textPopUp->activeSelf());
}

TEST_F(MainMenuTest, CyberMondayOfferSeesHowItWasReachedAndAnyOtherTextClearsTheMark) {
  thanksGiving->cyberMondayLive = true;
  menu->DisplayTextPopUp(true, kNotEnoughGems, true, 0);
  menu->DisableTextPopUp();
  EXPECT_TRUE(Journaled("cyber monday offer"));
  // This holds what the offer read at the moment it was opened. The menu therefore has to set its
  // mark before it opens the offer, not after.
  EXPECT_TRUE(thanksGiving->pitchSeenByOffer);
  EXPECT_TRUE(menu->isNotEnoughCurrencyPitch);

  journal.clear();
  // Cyber Monday is still live here, so the text alone is the reason that no offer follows.
  menu->DisplayTextPopUp(true, "Level locked", true, 0);
  menu->DisableTextPopUp();
  EXPECT_FALSE(Journaled("cyber monday offer"));
  EXPECT_FALSE(menu->isNotEnoughCurrencyPitch);
}

TEST_F(MainMenuTest, InArabicTheShapedCurrencyTextsAreRecognised) {
  Localization::set_language("Arabic");
  thanksGiving->cyberMondayLive = true;
  // One text is shaped by an explicit ArabicFix call, the other by the getter that does both
  // steps. The menu has to recognise either.
  for (const std::string& shown : {Localization::ArabicFix(Localization::Get("notEnoughCoins"), false),
                                   Localization::GetWithArabicFix("notEnoughGems")}) {
    journal.clear();
    // Shows for the coins text that the language switch took hold. Otherwise the plain English
    // comparison would let the test pass.
    ASSERT_NE(shown, kNotEnoughCoins);
    menu->DisplayTextPopUp(true, shown, true, 0);
    menu->DisableTextPopUp();
    EXPECT_TRUE(Journaled("cyber monday offer")) << shown;
    EXPECT_TRUE(menu->isNotEnoughCurrencyPitch);
  }

  // The same recognition sends the shaped text to the mini store.
  journal.clear();
  session->miniStoreVariant = true;
  menu->DisplayTextPopUp(true, Localization::GetWithArabicFix("notEnoughCoins"), true, 0);
  EXPECT_TRUE(Journaled("mini store"));
}

TEST_F(MainMenuTest, ClosingOnTheCityMapRunsThePitchCheckOnceItsTimerEnded) {
  SetScreen(StateID::CitySelectionState);
  auto button = Child("StoreOk", hud);
  upgradeScreens->exteriorButton = button;
  menu->DisableTextPopUp();
  EXPECT_FALSE(Journaled("pitch check"));

  pitch->timerEnded = true;
  menu->DisableTextPopUp();
  // The journal was not cleared after the first close, so comparing all of it also shows that a
  // close before the timer's end records nothing. The order is part of the check.
  EXPECT_EQ(journal, (Journal{"all levels complete", "pitch check"}));
  EXPECT_TRUE(button->activeSelf());  // the store buttons belong to the other screens
}

TEST_F(MainMenuTest, ClosingInALevelHidesTheStoreButtonsRestoresTheSpeedAndUnmutesEffects) {
  SetScreen(StateID::InGameState);
  upgradeScreens->exteriorButton = Child("ExteriorStoreOk", hud);
  upgradeScreens->kitchenButton = Child("KitchenStoreOk", hud);
  // The timer has ended here as well, so it is the screen alone that keeps the pitch check from
  // running.
  pitch->timerEnded = true;
  // Playing an effect puts a source into sfxSourceList. The mute on the next line and the check at
  // the end both need one to work on.
  SoundManager::instance()->PlaySFX(SoundState::SFX_FIREWORK, false);
  SoundManager::instance()->MuteAllSFXFromList(true);
  engine::Time::set_timeScale(0.0f);
  // Forgets the sounds of the setup, so the one button tap counted below comes from the close.
  ClearSounds();

  menu->DisableTextPopUp();
  EXPECT_FALSE(upgradeScreens->exteriorButton->activeSelf());
  EXPECT_FALSE(upgradeScreens->kitchenButton->activeSelf());
  EXPECT_FALSE(Journaled("pitch check"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_FALSE(SoundManager::sfxSourceList.empty());
  EXPECT_FALSE(SoundManager::sfxSourceList.front()->mute());
  EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP), 1);
}

TEST_F(MainMenuTest, ClosingInALevelWithEffectsOffLeavesThemMuted) {
  SetScreen(StateID::InGameState);
  SoundManager::instance()->PlaySFX(SoundState::SFX_FIREWORK, false);
  SoundManager::instance()->MuteAllSFXFromList(true);
  // The source is muted as in the test before, but closing may unmute it only while the effects
  // setting is on.
  Global::set_isSfxOn(false);
  menu->DisableTextPopUp();
  EXPECT_TRUE(SoundManager::sfxSourceList.front()->mute());
}

// --- Notification popup -------------------------------------------------------------------------

TEST_F(MainMenuTest, NotificationSortsAboveTheConverterWheelOnlyOnTheConverter) {
  auto* canvas = menu->notificationPopUpCanvas.get();
  ASSERT_NE(canvas, nullptr) << "found from the popup's parent when the menu is created";
  SetScreen(StateID::SlotMachineState);
  menu->DisplayNotificationPopUp(true, "T", "X");
  EXPECT_EQ(canvas->sortingLayerName(), "Fortune Wheel");
  EXPECT_EQ(canvas->sortingOrder(), 7);
  SetScreen(StateID::CitySelectionState);
  // Layer and order are chosen again on each call, from the screen that is current then. This call
  // only hides the popup and still has to put the canvas back.
  menu->DisplayNotificationPopUp(false, "", "");
  EXPECT_EQ(canvas->sortingLayerName(), "CanvasLayer");
  EXPECT_EQ(canvas->sortingOrder(), 103);
}

TEST_F(MainMenuTest, HidingTheNotificationKeepsItsTexts) {
  menu->DisplayNotificationPopUp(true, "Title", "Body");
  EXPECT_TRUE(menu->notificationPopUp->activeSelf());
  // The empty strings that come with a hide must not reach the labels.
  menu->DisplayNotificationPopUp(false, "", "");
  EXPECT_FALSE(menu->notificationPopUp->activeSelf());
  EXPECT_EQ(menu->notificationTitleText->text(), "Title");
  EXPECT_EQ(menu->notificationText->text(), "Body");
}

TEST_F(MainMenuTest, InArabicNotificationTextsAreShapedAndMiddleLeftTurnsMiddleRight) {
  Localization::set_language("Arabic");
  menu->notificationTitleText->set_alignment(engine::ui::TextAnchor::MiddleLeft);
  // The counter-example: only MiddleLeft is mirrored, and UpperLeft stays as it was.
  menu->notificationText->set_alignment(engine::ui::TextAnchor::UpperLeft);
  const std::string title = Localization::Get("oops");
  menu->DisplayNotificationPopUp(true, title, "abc");
  EXPECT_EQ(menu->notificationTitleText->text(), Localization::ArabicFix(title, false));
  // Makes sure that shaping really changes this title. If it did not, the comparison above would
  // also hold for unshaped text.
  EXPECT_NE(menu->notificationTitleText->text(), title);
  EXPECT_EQ(menu->notificationTitleText->alignment(), engine::ui::TextAnchor::MiddleRight);
  EXPECT_EQ(menu->notificationText->alignment(), engine::ui::TextAnchor::UpperLeft);
}

TEST_F(MainMenuTest, TheNoticeShortcutsShowTheirLocalisedTexts) {
  // Each row pairs a shortcut with the key of its body text. The title is "Oops!" for all three.
  const std::vector<std::pair<std::function<void()>, std::string>> rows = {
      {[this] { menu->ShowNoInternetPopup(); }, "checkInternetConnection2"},
      {[this] { menu->ShowNoInternetPopupGplay(); }, "checkInternetConnection1"},
      {[this] { menu->ShowServerIssuePopUp(); }, "serverConnectionFailed"}};
  for (const auto& [show, textKey] : rows) {
    // Hidden before each row, so a popup left open by the row before cannot pass for one that the
    // shortcut opened.
    menu->DisplayNotificationPopUp(false, "", "");
    show();
    EXPECT_TRUE(menu->notificationPopUp->activeSelf()) << textKey;
    EXPECT_EQ(menu->notificationTitleText->text(), "Oops!");
    EXPECT_EQ(menu->notificationText->text(), Localization::Get(textKey));
  }
  menu->DisplayNotificationPopUp(false, "", "");
  // Unlike the three shortcuts above, this one leaves the popup hidden.
  menu->ShowIAPServerIssuePopUp();
  EXPECT_FALSE(menu->notificationPopUp->activeSelf());
}

// --- Closing the notification popup --------------------------------------------------------------

TEST_F(MainMenuTest, ClosingTheMaintenanceNoticeReloadsSplashWithoutRefreshingTheCounters) {
  engine::SceneManager::RegisterScene("Splash", [] {});
  // The notice is told apart by its text, with a time appended to it. In Arabic the shown text is
  // shaped, so recognising it there needs its own pass.
  for (const char* language : {"English", "Arabic"}) {
    SCOPED_TRACE(language);
    Localization::set_language(language);
    SetWallet(99, 99);
    menu->menuHudTotalCoins->set_text("old");
    Global::previousSceneName = "MainMenu";
    Global::m_bIsRefreshFromSettings = false;
    menu->DisplayNotificationPopUp(true, Localization::Get("maintenanceTime") + " 10:00", "Back soon");
    ClearSounds();
    menu->DisableNotificationPopUp();
    // None of the work of an ordinary close is done here: the counter keeps "old", the popup stays
    // up and no tap is played.
    EXPECT_EQ(menu->menuHudTotalCoins->text(), "old");
    EXPECT_TRUE(menu->notificationPopUp->activeSelf());
    EXPECT_TRUE(Global::m_bIsRefreshFromSettings);
    EXPECT_EQ(Global::previousSceneName, "");
    EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP), 0);
  }
  // The scene changes only at this step, which is why the menu could still be used for the second
  // language.
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
}

TEST_F(MainMenuTest, ClosingOfflineOverTheChallengePopupPressesTheLevelMapsButton) {
  SetOffline();
  SetScreen(StateID::LevelSelectionState);
  // Three conditions meet here: no connection, the level map as the current screen, and this mark.
  // The next test keeps the last two but is online, and gets an ordinary close.
  cityMap->challengeOffline = true;
  menu->DisplayNotificationPopUp(true, "Oops!", "No internet");
  menu->DisableNotificationPopUp();
  // The press replaces the close, so the popup stays open and the mark stays set. The whole
  // journal is compared, which rules out any further recorded call.
  EXPECT_EQ(journal, (Journal{"level map button 3"}));
  EXPECT_TRUE(cityMap->challengeOffline);
  EXPECT_TRUE(menu->notificationPopUp->activeSelf());
}

TEST_F(MainMenuTest, AnOrdinaryCloseHidesTheMapsLoadingOverlayAndRefreshesTheCounters) {
  SetScreen(StateID::LevelSelectionState);  // online: the challenge rule does not apply
  cityMap->challengeOffline = true;
  cityMap->loading = Child("Loading", hud);
  SetWallet(31, 4);
  menu->DisplayNotificationPopUp(true, "Oops!", "No internet");
  ClearSounds();
  menu->DisableNotificationPopUp();
  EXPECT_FALSE(cityMap->challengeOffline);
  EXPECT_FALSE(cityMap->loading->activeSelf());
  EXPECT_TRUE(Journaled("clickNoInternet true"));
  EXPECT_FALSE(menu->notificationPopUp->activeSelf());
  EXPECT_EQ(menu->menuHudTotalCoins->text(), "31");
  EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP), 1);

  // A hidden overlay is left alone.
  journal.clear();
  // The first close has already hidden the overlay, so a second report would mean that the menu
  // does not look at its state.
  menu->DisableNotificationPopUp();
  EXPECT_FALSE(Journaled("clickNoInternet true"));
}

TEST_F(MainMenuTest, RefreshRestartsFromTheLoadingScene) {
  engine::SceneManager::RegisterScene("Splash", [] {});
  Global::previousSceneName = "MainMenu";
  // The refresh mark and the emptied scene name are in place as soon as this returns. The scene
  // itself changes at the next step.
  menu->OnClickRefresh();
  EXPECT_EQ(Plays(SoundState::SFX_BUTTON_TAP), 1);
  EXPECT_TRUE(Global::m_bIsRefreshFromSettings);
  EXPECT_EQ(Global::previousSceneName, "");
  Step();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
}

}  // namespace
}  // namespace mainmenu_test
