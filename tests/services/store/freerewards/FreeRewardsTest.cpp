// The store's free rewards: the follow pays its coins and gems once, with its
// saved flag, and never again after a second tap, a restart or a restored
// cloud copy; the like marks the page and pays nothing; offline neither
// changes anything; pages open only from https settings; the follow's
// thank-you popup is handled once; and the countdowns' texts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Store.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "services/cloudsave/snapshot/GoogleCloudSave.h"
#include "services/store/StoreService.h"
#include "services/store/freerewards/FreeRewards.h"
#include "state/experience/ProgressionFakes.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"

namespace freerewards_test {
namespace {

namespace fr = store::freerewards;
using engine::DateTime;
using engine::TimeSpan;

// Counts and keeps the type of each currency report, so a test can tell both that a reward was
// reported and how often. Neither member is ever cleared, so a test that pays, restarts and taps
// again still sees the sum over both runs.
struct CountingAnalytics : contracts::Analytics {
  int currencySourced = 0;
  std::vector<std::string> sourceTypes;
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    ++currencySourced;
    sourceTypes.push_back(report.type);
  }
};

// Puts the store, a fake analytics service, a recording URL opener and a hidden notification popup
// around the free rewards. A test taps a tile with FreeRewardSelector and then reads the wallet,
// the saved flags, the opened addresses and the popup. No SoundManager exists by default, so a tap
// takes effect inside the call and no frames need to be stepped.
class FreeRewardsTest : public state_test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    fr::InstallForRun(engine());
    engine().SetService<contracts::Store>(std::make_shared<store::StoreService>());
    analytics = std::make_shared<CountingAnalytics>();
    engine().SetService<contracts::Analytics>(analytics);
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    opener = std::make_shared<engine::RecordingUrlOpener>();
    engine::Application::SetUrlOpener(opener);
    // The callback holds this fixture's pointer and appends to its warnings, so the subscription
    // must end before the fixture does. Other log types are dropped, which lets tests count
    // warnings exactly.
    logSubscription = engine::Log::Subscribe([this](const engine::LogMessage& m) {
      if (m.type == engine::LogType::Warning) warnings.push_back(m.text);
    });

    engine::GameObject* hostObject = engine::GameObject::Create("MenuSystem");
    host = hostObject->AddComponent<MenuSystem>();
    // The tests only need currentStateID from this component and set it by hand, so it is switched
    // off before any frame is stepped.
    host->set_enabled(false);
    host->currentStateID = StateID::StoreMenuState;
    {
      engine::ConstructionScope scope;
      menu = engine::GameObject::Create("MainMenu")->AddComponent<MainMenuState>();
      engine::GameObject* parent = engine::GameObject::Create("NotificationParent");
      menu->notificationPopUp = engine::GameObject::Create("NotificationPopUp", parent->transform());
      menu->notificationTitleText =
          engine::GameObject::Create("Title", menu->notificationPopUp->transform())->AddComponent<engine::ui::Text>();
      menu->notificationText =
          engine::GameObject::Create("Text", menu->notificationPopUp->transform())->AddComponent<engine::ui::Text>();
      // Hidden from the start, so an active popup later can only come from the code under test.
      menu->notificationPopUp->SetActive(false);
    }
    // The starting balances are 100 coins and 10 gems. The assertions write these numbers out, as
    // in 100 + coins, so changing them here means changing them there too.
    GameManagerWallet::set_TC(100);
    GameManagerWallet::set_TG(10);
  }
  // Unsubscribing comes first because the log callback writes into this fixture. The application's
  // reachability and opener are static and are reset here too, before the base fixture takes down
  // the rest.
  void TearDown() override {
    engine::Log::Unsubscribe(logSubscription);
    engine::Application::ResetForTests();
    StateTest::TearDown();
  }

  static void Offline() { engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable); }
  // Reads the popup's own active flag, which does not depend on whether its parent is active.
  bool PopupShown() const { return menu->notificationPopUp->activeSelf(); }

  std::shared_ptr<CountingAnalytics> analytics;
  std::shared_ptr<engine::RecordingUrlOpener> opener;
  std::vector<std::string> warnings;
  int logSubscription = 0;
  // Plain pointers to components that belong to their game objects; the fixture never deletes
  // them.
  MenuSystem* host = nullptr;
  MainMenuState* menu = nullptr;
};

// --- The follow ----------------------------------------------------------------------------

TEST_F(FreeRewardsTest, TheFollowPaysItsTilesPairOnceWithItsFlag) {
  const int coins = *fr::freePackCoinValue(fr::kFollowTile);
  const int gems = *fr::freePackGemValue(fr::kFollowTile);
  // Guards the sums below: with a reward of zero, 100 + coins would hold even if nothing had been
  // paid.
  ASSERT_GT(coins, 0);
  ASSERT_GT(gems, 0);
  int refreshes = 0;
  const engine::Delegate<> counted = [&refreshes] { ++refreshes; };
  fr::freePackUpDate().Add(counted);

  fr::FreeRewardSelector(fr::kFollowTile);
  EXPECT_EQ(GameManagerWallet::TC(), 100 + coins);
  EXPECT_EQ(GameManagerWallet::TG(), 10 + gems);
  EXPECT_EQ(Global::totalCoinsEarnedThroughoutTheGame(), coins);
  EXPECT_EQ(Global::totalGemsEarnedThroughoutTheGame(), gems);
  EXPECT_EQ(Global::monetizedGCCollection(), coins);
  EXPECT_EQ(Global::monetizedPCCollection(), gems);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ITF", 0), 1) << "the flag is written in the frame of the payment";
  EXPECT_TRUE(Global::isEarnedFromStoreFreeSection());
  EXPECT_EQ(analytics->sourceTypes, std::vector<std::string>{"Twitter Follow Reward"});
  EXPECT_EQ(opener->opened, std::vector<std::string>{fr::kBuiltInTwitterProfileUrl});
  EXPECT_EQ(refreshes, 1);

  // A second tap (the cover not yet drawn, or two taps in one frame) pays nothing.
  fr::FreeRewardSelector(fr::kFollowTile);
  EXPECT_EQ(GameManagerWallet::TC(), 100 + coins);
  EXPECT_EQ(GameManagerWallet::TG(), 10 + gems);
  EXPECT_EQ(Global::monetizedGCCollection(), coins);
  EXPECT_EQ(analytics->currencySourced, 1);
  // The refresh count rises from 1 to 2 while the wallet and the report count stay put, so the
  // refresh does not depend on a payment.
  EXPECT_EQ(refreshes, 2) << "the tiles still refresh";
}

TEST_F(FreeRewardsTest, TheFollowIsNotPaidAgainAfterARestart) {
  // The process id in the name keeps test processes running at the same time from sharing one
  // file.
  const std::string file =
      (std::filesystem::temp_directory_path() / ("freerewards-" + std::to_string(getpid()) + ".sqlite")).string();
  // A leftover file could already hold the follow's flag, and the first payment below would then
  // be refused.
  std::filesystem::remove(file);
  const int coins = *fr::freePackCoinValue(fr::kFollowTile);
  {
    auto prefs = std::make_shared<engine::SqlitePreferenceStore>(file);
    engine().SetService<engine::PreferenceStore>(prefs);
    GameManagerWallet::set_TC(100);
    fr::FreeRewardSelector(fr::kFollowTile);
    ASSERT_EQ(GameManagerWallet::TC(), 100 + coins);
    // The flag has to be in the file before this store is given up. Removing the service and
    // leaving the block then drop both references held here, so the second store opens the file
    // after the first is done with it.
    prefs->Commit();
    engine().RemoveService<engine::PreferenceStore>();
  }
  // The next start: a new run over the same file.
  auto nextRun = std::make_shared<engine::SqlitePreferenceStore>(file);
  engine().SetService<engine::PreferenceStore>(nextRun);
  fr::InstallForRun(engine());
  EXPECT_TRUE(fr::isTwitterFollowed());
  // Read after the stores are swapped, so the check compares the wallet with itself and does not
  // depend on which balance the new run starts from.
  const int before = GameManagerWallet::TC();
  fr::FreeRewardSelector(fr::kFollowTile);
  EXPECT_EQ(GameManagerWallet::TC(), before);
  EXPECT_EQ(analytics->currencySourced, 1);
  engine().RemoveService<engine::PreferenceStore>();
  // The test's own reference is dropped before the file is deleted, so the store is not still
  // holding it.
  nextRun.reset();
  std::filesystem::remove(file);
}

// In the game the action waits for the tap's sound to end, at most two seconds.
TEST_F(FreeRewardsTest, TheFollowIsPaidOnceTheTapSoundHasEnded) {
  struct Case {
    const char* what;
    bool loops;
    int framesBefore, framesAfter;
  };
  // At about 60 frames a second, 20 frames are 0.33 s, inside the 0.5 s clip, and 40 are 0.67 s,
  // past its end. The looping clip never ends, so only the two-second limit releases the payment:
  // 100 frames are 1.67 s and 130 are 2.17 s.
  const Case cases[] = {
      {"a half-second effect", false, 20, 20},
      {"an effect that never stops", true, 100, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first row leaves the follow paid. Without clearing its flag and setting the wallet back,
    // the second row would pay nothing.
    engine::PlayerPrefs::DeleteKey("ITF");
    GameManagerWallet::set_TC(100);
    engine::GameObject* object = engine::GameObject::Create("SoundManager");
    SoundManager* sound = object->AddComponent<SoundManager>();
    sound->sfxSource = object->AddComponent<engine::AudioSource>();
    sound->sfxSource->set_clip(std::make_shared<engine::AudioClip>("Tap", 0.5f));
    sound->sfxSource->set_loop(c.loops);
    sound->sfxSource->Play();

    fr::FreeRewardSelector(fr::kFollowTile);
    Step(c.framesBefore);
    EXPECT_EQ(GameManagerWallet::TC(), 100) << "not while the tap sounds";
    Step(c.framesAfter);
    EXPECT_EQ(GameManagerWallet::TC(), 100 + *fr::freePackCoinValue(fr::kFollowTile));
    // Both the object and the manager's static state go, so the next row starts with its own sound
    // source and no later test waits on this one.
    engine::DestroyImmediate(object);
    SoundManager::ResetForTests();
  }
}

// Offline the like and the follow show the no-internet popup and change nothing.
TEST_F(FreeRewardsTest, OfflineTheLikeAndTheFollowChangeNothing) {
  // The casts give both list elements the type int, which the braced list needs to deduce a single
  // element type.
  for (const int tile : {static_cast<int>(fr::kLikeTile), static_cast<int>(fr::kFollowTile)}) {
    SCOPED_TRACE(tile);
    Offline();
    // The first tile leaves the popup up; unless it is hidden again, the second tile would pass
    // without showing anything.
    menu->notificationPopUp->SetActive(false);
    fr::FreeRewardSelector(tile);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(GameManagerWallet::TC(), 100);
    EXPECT_EQ(GameManagerWallet::TG(), 10);
    EXPECT_FALSE(fr::isFBPageLiked());
    EXPECT_FALSE(fr::isTwitterFollowed());
    EXPECT_FALSE(Global::isEarnedFromStoreFreeSection());
    EXPECT_TRUE(opener->opened.empty());
  }
}

// --- The like ------------------------------------------------------------------------------

TEST_F(FreeRewardsTest, TheLikeMarksThePageOnceAndPaysNothing) {
  // The page differs from the built-in one, so the address opened below proves that the setting
  // was used and not the default.
  fr::SetSocialLinks({"https://www.facebook.com/SomeOtherPage", fr::kBuiltInTwitterProfileUrl});
  fr::FreeRewardSelector(fr::kLikeTile);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("IFPL", 0), 1);
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  EXPECT_EQ(GameManagerWallet::TG(), 10);
  EXPECT_EQ(analytics->currencySourced, 0);
  // The like raises this flag just as a paid follow does, although the wallet has not changed.
  EXPECT_TRUE(Global::isEarnedFromStoreFreeSection());
  EXPECT_EQ(opener->opened, std::vector<std::string>{"https://www.facebook.com/SomeOtherPage"});

  fr::FreeRewardSelector(fr::kLikeTile);
  EXPECT_EQ(opener->opened.size(), 1u) << "a second tap after the like does nothing";
}

// --- The page settings ---------------------------------------------------------------------

TEST_F(FreeRewardsTest, OnlyHttpsAddressesWithAHostOpen) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme matches in any letter case, so HTTPS opens. The two addresses without a host have
  // the right scheme but nothing between the second and third slash, and a space refuses an
  // address whose host is fine.
  const Case cases[] = {
      {"https://twitter.com/TarvelloGame", true},
      {"HTTPS://www.facebook.com/TarvelloGame", true},
      {"http://twitter.com/TarvelloGame", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://", false},
      {"https:///no-host", false},
      {"https://twitter.com/a b", false},
      {"mailto:someone@example.com", false},
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Both lists gather across rows. They are emptied so that each row can ask for exactly one
    // opened page and no warning, or no page and exactly one warning.
    opener->opened.clear();
    warnings.clear();
    EXPECT_EQ(fr::OpenSocialPage(c.url, "test page"), c.opens);
    EXPECT_EQ(opener->opened.size(), c.opens ? 1u : 0u);
    EXPECT_EQ(warnings.size(), c.opens ? 0u : 1u);
  }
}

TEST_F(FreeRewardsTest, AFollowWhosePageSettingIsNotHttpsOpensNothing) {
  fr::SetSocialLinks({fr::kBuiltInFacebookPageUrl, "http://twitter.com/TarvelloGame"});
  fr::FreeRewardSelector(fr::kFollowTile);
  EXPECT_TRUE(opener->opened.empty());
  // Stops the test here if nothing was logged, since back() on an empty vector is undefined. The
  // two checks below read the last warning, so the refusal must be the latest one logged.
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings.back().find("not an https address"), std::string::npos);
  EXPECT_EQ(warnings.back().find("http://"), std::string::npos) << "the address itself is not logged";
}

TEST_F(FreeRewardsTest, ThePageSettingsKeepTheBuiltInAddressesForWhatTheyLack) {
  struct Case {
    std::optional<std::string> text;
    std::string facebook, twitter;
  };
  const std::string fb = fr::kBuiltInFacebookPageUrl, tw = fr::kBuiltInTwitterProfileUrl;
  // Absent text, broken JSON and JSON of the wrong shape all give both defaults. Each field falls
  // back by itself: in the last row the number 7 is not usable as an address, so the Facebook
  // default stays while the Twitter address from the same text is taken.
  const std::vector<Case> cases = {
      {std::nullopt, fb, tw},
      {"not json", fb, tw},
      {"[]", fb, tw},
      {"{}", fb, tw},
      {R"({"facebookPageUrl": "https://fb.example/p"})", "https://fb.example/p", tw},
      {R"({"twitterProfileUrl": "https://tw.example/p", "facebookPageUrl": 7})", fb, "https://tw.example/p"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<missing>"));
    const fr::SocialLinks links = fr::ReadSocialLinks(c.text);
    EXPECT_EQ(links.facebookPageUrl, c.facebook);
    EXPECT_EQ(links.twitterProfileUrl, c.twitter);
  }
}

// --- The thank-you popup -------------------------------------------------------------------

TEST_F(FreeRewardsTest, TheThankYouPopupIsHandledOnceAndNeverOnTheMainMenu) {
  struct Case {
    const char* what;
    StateID screen;
    bool levelUpPending;
    bool shown;
    bool handled;
  };
  // Shown and handled are separate results. A pending level-up gives handled without shown, so
  // that popup is lost; the main menu gives neither, so a later check on another screen can still
  // show it.
  const Case cases[] = {
      {"in the store", StateID::StoreMenuState, false, true, true},
      {"a level-up in the way skips it for good", StateID::StoreMenuState, true, false, true},
      {"on the main menu it waits", StateID::MainMenuState, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::DeleteKey("TFPS");
    // Sets the flag directly, without a payment, so the popup is seen to depend on the saved flag
    // and not on a tap in the same run.
    fr::set_isTwitterFollowed(true);
    Global::set_isPlayerLevelUp(c.levelUpPending);
    host->currentStateID = c.screen;
    menu->notificationPopUp->SetActive(false);

    fr::CheckTwitterFollowed();
    EXPECT_EQ(PopupShown(), c.shown);
    EXPECT_EQ(fr::twitterFollowedPopShown(), c.handled);
    if (c.shown) {
      const std::string text = menu->notificationText->text();
      // Looks for the plain digits of the amounts, so a text that grouped thousands with
      // separators would not match.
      EXPECT_NE(text.find(std::to_string(*fr::freePackCoinValue(fr::kFollowTile))), std::string::npos) << text;
      EXPECT_NE(text.find(std::to_string(*fr::freePackGemValue(fr::kFollowTile))), std::string::npos) << text;
    }
    // Never a second time once handled.
    menu->notificationPopUp->SetActive(false);
    // With the level-up gone, only the handled flag can keep the popup away in the second row. In
    // the third row the screen is still the main menu, so there it is the screen that holds it
    // back.
    Global::set_isPlayerLevelUp(false);
    fr::CheckTwitterFollowed();
    EXPECT_FALSE(PopupShown());
  }
}

TEST_F(FreeRewardsTest, NoThankYouPopupWithoutAPaidFollow) {
  fr::CheckTwitterFollowed();
  EXPECT_FALSE(PopupShown());
  // The popup must not be marked as handled here, or a follow paid later would never get its
  // thank-you.
  EXPECT_FALSE(fr::twitterFollowedPopShown());
}

// --- The cloud copy ------------------------------------------------------------------------

class FreeRewardsCloudTest : public FreeRewardsTest {
 protected:
  // Runs after the base set-up, which provides the engine the new object lives in. GameData is
  // reset first so that the holder made here is the one the cloud save fills. The experience table
  // is static and would outlive the test, so TearDown clears it.
  void SetUp() override {
    FreeRewardsTest::SetUp();
    GameData::ResetForTests();
    engine::GameObject* object = engine::GameObject::Create("GameData");
    engine::DontDestroyOnLoad(object);
    holder = object->AddComponent<GameData>();
    UpgradeManager::playerXP = contracts::PlayerXP{50, 0, {50, 100, 150, 200}, {10, 20, 30, 40}, {1, 1, 1, 1}};
  }
  void TearDown() override {
    UpgradeManager::playerXP.reset();
    GameData::ResetForTests();
    FreeRewardsTest::TearDown();
  }
  // Removes the saved keys behind the four flags, which then read as false, as on a device where
  // nothing was liked or followed.
  static void DeleteFlags() {
    for (const char* key : {"IFPL", "FLPS", "ITF", "TFPS"}) engine::PlayerPrefs::DeleteKey(key);
  }
  GoogleCloudSave save;
  GameData* holder = nullptr;
};

TEST_F(FreeRewardsCloudTest, TheFourFlagsTravelWithTheCloudCopy) {
  fr::FreeRewardSelector(fr::kLikeTile);
  // Set by hand, since nothing in this test shows the like's popup. The follow's counterpart is
  // raised by CheckTwitterFollowed, which works here because the fixture starts on the store
  // screen.
  fr::set_fbLikePopShown(true);
  fr::FreeRewardSelector(fr::kFollowTile);
  fr::CheckTwitterFollowed();
  save.CaptureLiveState();
  // A copy by value, so deleting the local flags and restoring cannot change what the other device
  // receives.
  const PBGameData copy = holder->pBGameData;
  EXPECT_TRUE(copy.isFBLikedOnce);
  EXPECT_TRUE(copy.fbLikePopShown);
  EXPECT_TRUE(copy.isTwitterFollowed);
  EXPECT_TRUE(copy.twitterFollowedPopShown);

  // Another device, restored from the copy: nothing is paid again there.
  DeleteFlags();
  ASSERT_FALSE(fr::isTwitterFollowed());
  save.WriteCloudPBGameDataToLocal(copy);
  EXPECT_TRUE(fr::isFBPageLiked());
  EXPECT_TRUE(fr::fbLikePopShown());
  EXPECT_TRUE(fr::isTwitterFollowed());
  EXPECT_TRUE(fr::twitterFollowedPopShown());
  // Taken after the restore, which may itself set the wallet, so only the tap that follows is
  // measured.
  const int coins = GameManagerWallet::TC();
  fr::FreeRewardSelector(fr::kFollowTile);
  EXPECT_EQ(GameManagerWallet::TC(), coins);
}

TEST_F(FreeRewardsCloudTest, ACopyFromBeforeTheFollowDoesNotOpenItAgain) {
  save.CaptureLiveState();
  const PBGameData before = holder->pBGameData;
  ASSERT_FALSE(before.isTwitterFollowed);
  fr::FreeRewardSelector(fr::kFollowTile);

  // The copy says not followed while the device says followed. Writing the copy's false over the
  // local true would make the tile payable a second time.
  save.WriteCloudPBGameDataToLocal(before);
  EXPECT_TRUE(fr::isTwitterFollowed()) << "the flags only rise";
  const int restored = GameManagerWallet::TC();
  fr::FreeRewardSelector(fr::kFollowTile);
  EXPECT_EQ(GameManagerWallet::TC(), restored);
  EXPECT_EQ(analytics->currencySourced, 1);
}

// --- The countdowns ------------------------------------------------------------------------

// The store's entry starts the starter offer's countdown on the tabs: it
// writes at once and each second; an offer that ran out hides the badges.
TEST_F(FreeRewardsTest, TheStarterOfferCountdownWritesTheTabsAndHidesTheEndedBadges) {
  struct Case {
    double hoursAgo;
    const char* textStart;
    bool badgesShown;
  };
  // After one hour, just under 95 of the 96 hours are left, which reads 3d:22h:59m or 3d:23h
  // depending on the moment; the prefix 3d:2 accepts both. After 97 hours the offer is one hour
  // past its end, hence 0d:-1h.
  const Case cases[] = {{1.0, "3d:2", true}, {97.0, "0d:-1h:", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hoursAgo);
    engine::GameObject* tabs = engine::GameObject::Create("Tabs");
    fr::StarterOfferTabs parts;
    parts.coinTabTimerText =
        engine::GameObject::Create("CoinTimer", tabs->transform())->AddComponent<engine::ui::Text>();
    parts.gemTabTimerText = engine::GameObject::Create("GemTimer", tabs->transform())->AddComponent<engine::ui::Text>();
    parts.coinTabOfferEnds = engine::GameObject::Create("CoinEnds", tabs->transform());
    parts.gemTabOfferEnds = engine::GameObject::Create("GemEnds", tabs->transform());
    fr::SetStarterOfferTabs(parts);
    Global::set_OfferTriggerTime(engine::DateTime::Now().AddHours(-c.hoursAgo).ToString());

    fr::StartOfferTimer();
    const std::string coin = parts.coinTabTimerText->text();
    // Searching backwards from position 0 can only match at the start, so this is a starts-with
    // test.
    EXPECT_EQ(coin.rfind(c.textStart, 0), 0u) << coin;
    EXPECT_EQ(parts.gemTabTimerText->text(), coin);
    EXPECT_EQ(parts.coinTabOfferEnds->activeSelf(), c.badgesShown);
    EXPECT_EQ(parts.gemTabOfferEnds->activeSelf(), c.badgesShown);

    // Emptied so that the text found after the frames must be a new write and not the first one
    // still standing.
    parts.coinTabTimerText->set_text("");
    Step(70);  // past a second of game time
    EXPECT_EQ(parts.coinTabTimerText->text().rfind(c.textStart, 0), 0u) << "written again each second";
    engine::DestroyImmediate(tabs);
  }
}

TEST(FreeRewardCountdown, DaysHoursAndMinutesWithThePastNegative) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Seconds are cut off, not rounded: 9 minutes 59 seconds reads 9m, and 30 seconds reads as zero.
  // In a negative span each part carries its own minus sign, and a part that is zero has none.
  const Case cases[] = {
      {TimeSpan(2, 5, 9, 0), "2d:5h:9m"},       {TimeSpan(2, 5, 9, 59), "2d:5h:9m"},
      {TimeSpan(0, 0, 0, 0), "0d:0h:0m"},       {TimeSpan(0, 0, 0, 30), "0d:0h:0m"},
      {-TimeSpan(0, 3, 12, 0), "0d:-3h:-12m"},  {-TimeSpan(1, 2, 3, 0), "-1d:-2h:-3m"},
      {TimeSpan(12, 23, 59, 0), "12d:23h:59m"},
  };
  for (const Case& c : cases) EXPECT_EQ(store::freerewards::CountdownText(c.span), c.text) << c.span.ToString();
}

TEST(FreeRewardCountdown, TheStarterOfferRunsNinetySixHoursFromItsTrigger) {
  struct Case {
    TimeSpan since;
    const char* text;
    bool ended;
  };
  // The text alone cannot tell whether the offer has ended: 30 seconds before the end and exactly
  // at 96 hours both read 0d:0h:0m, but only the second is ended. Past the end the count goes on
  // below zero, so nine days after the trigger give 4 - 9 = -5 days.
  const Case cases[] = {
      {TimeSpan(0, 1, 0, 0), "3d:23h:0m", false}, {TimeSpan(3, 23, 59, 30), "0d:0h:0m", false},
      {TimeSpan(4, 0, 0, 0), "0d:0h:0m", true},   {TimeSpan(4, 3, 12, 0), "0d:-3h:-12m", true},
      {TimeSpan(9, 0, 0, 0), "-5d:0h:0m", true},
  };
  const DateTime trigger(2026, 3, 1, 12, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since.ToString());
    const store::freerewards::StarterOfferCountdown countdown =
        store::freerewards::StarterOfferRemaining(trigger, trigger + c.since);
    EXPECT_EQ(countdown.text, c.text);
    EXPECT_EQ(countdown.ended, c.ended);
  }
}

TEST(FreeRewardCountdown, ANonPayersOpenStarterWindowShowsInPlaceOfTheOffer) {
  const DateTime now(2026, 3, 10, 12, 0, 0);
  const DateTime offerStart = now.AddDays(-1);  // a 5-day offer: 4 days left
  struct Case {
    const char* what;
    bool nonPayer;
    std::optional<DateTime> windowStart;
    TimeSpan shown;
  };
  // The third row fixes the window's length: begun 6 hours ago with 2 days 18 hours left makes 72
  // hours. A window begun exactly 3 days ago therefore has nothing left and already counts as
  // ended, and the offer's 4 days show again.
  const Case cases[] = {
      {"a payer sees the offer", false, now.AddHours(-6), TimeSpan(4, 0, 0, 0)},
      {"a non-payer without a window sees the offer", true, std::nullopt, TimeSpan(4, 0, 0, 0)},
      {"an open window shows its end", true, now.AddHours(-6), TimeSpan(2, 18, 0, 0)},
      {"a window that ended shows the offer", true, now.AddDays(-3), TimeSpan(4, 0, 0, 0)},
      {"a window not yet begun shows the offer", true, now.AddHours(1), TimeSpan(4, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The current time is passed in, so the expected spans are exact and do not depend on the
    // clock.
    EXPECT_EQ(store::freerewards::OfferStackRemaining(offerStart, 5, c.nonPayer, c.windowStart, now), c.shown);
  }
}

}  // namespace
}  // namespace freerewards_test
