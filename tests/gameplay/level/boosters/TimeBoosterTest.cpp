// The in-level time booster: the offer, the wallet rules and the closing.

#include <string>
#include <vector>

#include "BoosterTestSupport.h"
#include "app/localisation/Localization.h"
#include "contracts/Boosters.h"
#include "contracts/Contract.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "ui/rewards/GenerateCollectableCoins.h"
#include "ui/rewards/MoveCollectable.h"

namespace boosters_test {
namespace {

// Drives the offer the way a player reaches it: the session opens it at the level end and
// purchases go through the buttons' click events.
class TimeBoosterTest : public BoosterTest {
 public:
  void SetUp() override {
    BoosterTest::SetUp();
    // Plenty of coins, so an unchanged 700 after a purchase shows that the gems alone paid for it.
    GameManager::set_TC(700);
  }
  // The level runs out of time below the first star: the session opens the offer.
  void LevelEnds() {
    Global::set_isBoosterEnabledForUser(true);
    // The first target is 100, so 40 leaves the level without a star.
    LevelEarnings::OfThisRun().SetOutright(40);
    GameManager::canGoInside = true;
    manager->EndLevel(manager->customersWentForShowResult);
  }
  bool PopupShown() const { return boost->BoostPopUp->activeSelf(); }
  // Goes through the click event and not a direct call, so a tap does something only while a
  // listener is attached to the button.
  void TapOneTimeButton() { boost->BoostOBuyButton->onClick.Invoke(); }
  void TapComboButton() { boost->BoostCBuyButton->onClick.Invoke(); }
};

TEST_F(TimeBoosterTest, TheLevelEndOpensTheOfferFrozenWithTheGemCounterInView) {
  LevelEnds();
  EXPECT_TRUE(PopupShown());
  EXPECT_FALSE(GameManager::canGoInside);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(EffectsOn());
  EXPECT_FALSE(recorder->inGameHud->activeSelf());
  EXPECT_TRUE(recorder->cityMapHud->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(boost->comboPriceText->text(), "35");
  // The bundle's size, 20 boosters, is put in place of the "[]" mark in the localised text. The
  // same 20 is added to the wallet when the bundle is bought.
  EXPECT_EQ(boost->BoostCCountTxt->text(), Localization::ReplaceLocalize("getBoosts", "[]", "20"));
  EXPECT_EQ(boost->BoostOCountTxt->text(), Localization::Get("youHave") + "0");

  boost->DisableBoostPopUp();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(EffectsOn());
  EXPECT_TRUE(recorder->inGameHud->activeSelf());
  // Opening switched on the HUD's parent, while closing switches off the HUD itself, so the two
  // checks look at different objects.
  EXPECT_FALSE(recorder->cityMapHud->activeSelf());
  EXPECT_EQ(recorder->results, std::vector<int>{4});
  // A listener left behind would run beside the one added at the next opening, and a single tap
  // could then buy twice.
  EXPECT_EQ(boost->BoostCBuyButton->onClick.runtimeListenerCount(), 0);
}

TEST_F(TimeBoosterTest, TheInfoTextShowsByItselfOnlyOnTheFirstOfferEver) {
  LevelEnds();
  EXPECT_TRUE(boost->BoostInfoText->activeSelf());
  // The flag is stored in the preferences, so it lasts beyond this popup. The second opening finds
  // it set and leaves the text hidden, and only the info button brings it back.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("isBoosterInfoTextShown"), 1);
  boost->DisableBoostPopUp();
  EXPECT_FALSE(boost->BoostInfoText->activeSelf());
  boost->EnableBoostPopUp();
  EXPECT_FALSE(boost->BoostInfoText->activeSelf());
  boost->OnClickInfoText();
  EXPECT_TRUE(boost->BoostInfoText->activeSelf());
}

TEST_F(TimeBoosterTest, WithoutBoostersTwoGemsBuyThirtySecondsTakenOnlyWhenTheTimeIsAdded) {
  // The price is 2 gems, so 5 must end as 3. The booster count stays at 0, because the bought
  // booster is used up at once and never kept in the wallet.
  GameManager::set_TG(5);
  LevelEnds();
  EXPECT_EQ(boost->BoostOBuyButtonTxt->text(), Localization::Get("get"));
  EXPECT_TRUE(boost->BoostOCost->activeSelf());
  TapOneTimeButton();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(GameManager::TG(), 5);  // nothing is taken before the booster applies
  // Six frames, the longer of the two waits. The wallet and the timer both change at its end, not
  // at the tap.
  StepSeconds(1.5f);
  EXPECT_EQ(GameManager::TG(), 3);
  EXPECT_EQ(GameManager::TB(), 0);
  EXPECT_EQ(GameManager::TC(), 700);  // bought with gems, never with coins
  EXPECT_FLOAT_EQ(LevelData::levelTimer, 120.0f);
  EXPECT_TRUE(GameManager::canGoInside);
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(recorder->events, std::vector<int>{static_cast<int>(LevelAnalyticsEvent::currency_sunk)});
  ASSERT_EQ(recorder->sunk.size(), 1u);
  EXPECT_EQ(recorder->sunk[0].gems, 2);
  EXPECT_EQ(recorder->sunk[0].coins, 0);
  // The report's name writes the level as it is, "Lev0", while the separate sink name below pads
  // it to two digits, "level_00".
  EXPECT_EQ(recorder->sunk[0].name, std::optional<std::string>("Pasta Street Lev0"));
  EXPECT_EQ(Global::currencySunkNameForSwrve, "booster.one_time.City_0.level_00");
  EXPECT_TRUE(recorder->results.empty());
}

TEST_F(TimeBoosterTest, UsingTheLastBoosterWaitsLongerThanUsingOneOfMany) {
  struct Case {
    int boosters;
    float wait;
  };
  for (const Case& c : {Case{1, 1.5f}, Case{2, 1.0f}}) {
    GameManager::set_TB(c.boosters);
    // The previous case left the timer at 120, so without this the second case would end at 150.
    LevelData::levelTimer = 90.0f;
    LevelEnds();
    EXPECT_EQ(boost->BoostOBuyButtonTxt->text(), Localization::Get("use"));
    EXPECT_FALSE(boost->BoostOCost->activeSelf());
    TapOneTimeButton();
    // Stops one frame short. With one booster that is 1.25 seconds, 5 frames, and nothing has been
    // taken yet; the sixth frame applies it. With two boosters it is 3 frames and then the fourth.
    StepSeconds(c.wait - kFrame);
    EXPECT_EQ(GameManager::TB(), c.boosters) << c.boosters << " boosters: applied too early";
    Step(1);
    EXPECT_EQ(GameManager::TB(), c.boosters - 1) << c.boosters << " boosters";
    EXPECT_FLOAT_EQ(LevelData::levelTimer, 120.0f);
    EXPECT_EQ(GameManager::TG(), 0);
  }
}

TEST_F(TimeBoosterTest, ABoosterThatCannotApplyCostsNothingAndLeavesTheOfferOpen) {
  struct Case {
    float timeRemaining;
    bool allCustDone;
  };
  // Two separate reasons for refusal: 3 seconds are still left, or the time is up but all
  // customers are done.
  for (const Case& c : {Case{3.0f, false}, Case{-0.25f, true}}) {
    GameManager::set_TB(2);
    GameManager::set_TG(9);
    manager->timeRemaining = -0.25f;
    manager->allCustDone = false;
    LevelEnds();
    // Changed after the offer has opened and before the tap, so the opening is normal and only the
    // applying is refused.
    manager->timeRemaining = c.timeRemaining;
    manager->allCustDone = c.allCustDone;
    TapOneTimeButton();
    // Longer than either wait, so an unchanged wallet means the booster was refused and not merely
    // late.
    StepSeconds(2.0f);
    EXPECT_EQ(GameManager::TB(), 2);
    EXPECT_EQ(GameManager::TG(), 9);
    EXPECT_FLOAT_EQ(LevelData::levelTimer, 90.0f);
    EXPECT_TRUE(PopupShown());
    // Closes the offer so that the next case starts from a level end with no popup open.
    boost->DisableBoostPopUp();
  }
}

TEST_F(TimeBoosterTest, TapsWhileABoosterIsBeingAppliedApplyNoSecond) {
  // Three are enough for a second one to be applied if the extra tap counted. The wallet would
  // then show 1 and the timer 150.
  GameManager::set_TB(3);
  LevelEnds();
  TapOneTimeButton();
  TapOneTimeButton();
  StepSeconds(3.0f);
  EXPECT_EQ(GameManager::TB(), 2);
  EXPECT_FLOAT_EQ(LevelData::levelTimer, 120.0f);
}

TEST_F(TimeBoosterTest, ClosingWhileABoosterWaitsEndsTheLevelWithoutTakingIt) {
  GameManager::set_TB(1);
  LevelEnds();
  TapOneTimeButton();
  // One frame into a wait of 1.5 seconds, so the booster is still pending when the offer closes.
  Step(1);
  boost->DisableBoostPopUp();
  // Runs well past the end of the wait. Closing has to cancel the pending step, or it would add
  // time to a level already handed to the result.
  StepSeconds(3.0f);
  EXPECT_EQ(GameManager::TB(), 1);
  EXPECT_FLOAT_EQ(LevelData::levelTimer, 90.0f);
  EXPECT_EQ(recorder->results, std::vector<int>{4});
}

TEST_F(TimeBoosterTest, TooFewGemsChangeNothingAndOpenTheMiniStoreOrTheStore) {
  // One gem against a price of 2 leaves amountNeeded at 1.
  GameManager::set_TG(1);
  LevelEnds();
  TapOneTimeButton();
  EXPECT_EQ(Global::packType, PackType::GemsPack);
  EXPECT_EQ(Global::amountNeeded, 1);
  EXPECT_EQ(recorder->journal, std::vector<std::string>{"mini store"});
  // A refused tap must not start the wait either, so the time is run on to show that nothing
  // arrives later.
  StepSeconds(2.0f);
  EXPECT_EQ(GameManager::TG(), 1);
  EXPECT_TRUE(PopupShown());

  recorder->miniStoreEnabled = false;
  recorder->journal.clear();
  TapOneTimeButton();
  EXPECT_EQ(host->currentStateID, StateID::StoreMenuState);
  // The store has to know the way back. Leaving it returns to the in-game state, where the offer
  // is still open.
  EXPECT_EQ(host->currentState->backID, StateID::InGameState);
  EXPECT_EQ(recorder->journal, std::vector<std::string>{"in-app tab 1"});
}

TEST_F(TimeBoosterTest, TheComboNeedsAllThirtyFiveGemsAndKeepsTheOfferOpen) {
  GameManager::set_TG(34);
  LevelEnds();
  TapComboButton();
  EXPECT_EQ(GameManager::TG(), 34);
  EXPECT_EQ(GameManager::TB(), 0);
  // The bundle goes straight to the full store even with the mini store enabled, unlike the
  // one-time button.
  EXPECT_EQ(host->currentStateID, StateID::StoreMenuState);
  EXPECT_NE(Global::packType, PackType::GemsPack);  // the store chooses its own pack

  GameManager::set_TG(35);
  // No reopening is needed, as the offer stayed open through the failed attempt. The 20 boosters
  // arrive with the tap itself, without the wait that applying one has.
  TapComboButton();
  EXPECT_EQ(GameManager::TG(), 0);
  EXPECT_EQ(GameManager::TB(), 20);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(Global::currencySunkNameForSwrve, "booster.combo_time.City_0.level_00");
  // The one-time button now uses an owned booster.
  EXPECT_EQ(boost->BoostOBuyButtonTxt->text(), Localization::Get("use"));
  TapOneTimeButton();
  // With 20 owned the shorter wait of 1.0 second applies. The count falls to 19 with no gems in
  // the wallet, so an owned booster is used without any payment.
  StepSeconds(1.0f);
  EXPECT_EQ(GameManager::TB(), 19);
  EXPECT_EQ(GameManager::TG(), 0);
}

// The fault: the bought gems flew between the offer's canvas positions as if
// they were world points, so they took off far outside the level's view and
// never crossed it; they fly from where the gem counter shows to where the
// pressed button shows.
TEST_F(TimeBoosterTest, BoughtGemsFlyFromTheGemCounterToThePressedButtonAsThePlayerSeesThem) {
  engine::Screen::SetSize(1280, 720);
  auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->set_tag("MainCamera");
  // With the camera away from the origin, canvas coordinates taken as world points do not fall on
  // the right spot by chance.
  camera->transform()->set_position({3.0f, -2.0f, -10.0f});
  GameObject::Create("Spawner")->AddComponent<GenerateCollectableCoins>()->AssignDefaultTemplates();
  GameObject* canvas = GameObject::Create("Canvas_LevelEndOffers");
  canvas->AddComponent<engine::ui::Canvas>();
  engine::ui::RectTransform::Ensure(canvas)->set_sizeDelta({1280, 720});
  // Makes an 80 by 60 rectangle on the canvas, large enough to test whether a screen point falls
  // inside it.
  const auto place = [&](const char* name, engine::Vector2 at) {
    GameObject* go = GameObject::Create(name, canvas->transform());
    engine::ui::RectTransform* rect = engine::ui::RectTransform::Ensure(go);
    rect->set_sizeDelta({80, 60});
    rect->set_anchoredPosition(at);
    return go;
  };
  // Replaces the objects from BuildScene. Only the ends of the flight move, because the taps still
  // go to the buttons wired there.
  boost->gemHUD = place("GemHUD", {-340, 195});
  boost->useButton = place("UseButton", {-180, -150});
  boost->getButton = place("GetButton", {180, -150});
  const auto shown = [](const engine::Ref<GameObject>& go) {
    return engine::ui::RectTransformUtility::ScreenBounds(engine::ui::RectTransform::Of(go.get()), nullptr);
  };

  struct Case {
    const char* name;
    int gems;
    bool combo;
  };
  // Five gems cover the price of 2 and forty cover the bundle's 35, so both taps really buy and
  // send a gem off.
  for (const Case& c : {Case{"one booster for two gems", 5, false}, Case{"the bundle", 40, true}}) {
    SCOPED_TRACE(c.name);
    GameManager::set_TG(c.gems);
    LevelEnds();
    c.combo ? TapComboButton() : TapOneTimeButton();
    Step();
    std::vector<MoveCollectable*> flying = engine::FindObjectsOfType<MoveCollectable>();
    ASSERT_EQ(flying.size(), 1u) << "no gem took off";
    // Both ends are compared in screen pixels. The gem's start and target are world points, so
    // they pass through the camera before being held against the canvas rectangles.
    const engine::Vector3 from = camera->WorldToScreenPoint(flying[0]->transform()->position());
    const engine::Vector3 to = camera->WorldToScreenPoint(flying[0]->targetPos);
    const engine::Rect counter = shown(boost->gemHUD);
    const engine::Rect button = shown(c.combo ? boost->getButton : boost->useButton);
    EXPECT_TRUE(counter.Contains({from.x, from.y})) << "took off at " << from.x << "," << from.y;
    EXPECT_TRUE(button.Contains({to.x, to.y})) << "headed for " << to.x << "," << to.y;
    // A gem still in flight would be found by the next case and make its count 2.
    for (MoveCollectable* gem : flying) engine::DestroyImmediate(gem->gameObject());
    boost->DisableBoostPopUp();
  }
}

TEST_F(TimeBoosterTest, TheSessionAndTheBackKeyReachTheOfferOnlyWhileTheHandlerLives) {
  ASSERT_TRUE(contracts::Served<contracts::Boosters>());
  contracts::Boosters& offer = contracts::Get<contracts::Boosters>();
  EXPECT_TRUE(offer.HasHandler());
  LevelEnds();
  EXPECT_EQ(offer.BoostPopUp(), boost->BoostPopUp.get());
  offer.DisableBoostPopUp();
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(recorder->results, std::vector<int>{4});

  // Only the handler component goes. Get must be called afresh afterwards, and it still returns an
  // object, one that reports no handler and a null popup.
  engine::DestroyImmediate(boost);
  EXPECT_FALSE(contracts::Served<contracts::Boosters>());
  EXPECT_FALSE(contracts::Get<contracts::Boosters>().HasHandler());
  EXPECT_EQ(contracts::Get<contracts::Boosters>().BoostPopUp(), nullptr);
}

}  // namespace
}  // namespace boosters_test
