// The cross-promotion's cards on the quests screen's scene objects, over a
// quest manager of its own: which promotions get a card, a card paying its
// gems once (after the claim sound) and opening its link, the offline claim,
// the Arabic layout, bad data leaving the cards off with a log line, and
// headless screenshots at a desktop's and a phone's shape (kept in
// $TARVELLO_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Rewards.h"
#include "contracts/Sound.h"
#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDriver.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "progression/dailyquests/screen/QuestScreenKeys.h"
#include "scenes/crosspromotion/CrossPromotionScenes.h"
#include "scenes/dailyquests/QuestsScreenScenes.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/offers/crosspromotion/CrossPromotionCards.h"
#include "services/offers/crosspromotion/CrossPromotionData.h"
#include "services/offers/crosspromotion/CrossPromotionKeys.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "support/TempFolder.h"
#include "support/ViewTestSupport.h"

namespace crosspromotionscene {
namespace {

using dailyquests::DailyQuest;
using dailyquests::DailyQuestManager;
using dailyquests::DailyQuestUIHandler;
using engine::GameObject;
using engine::ui::UiDriver;
using offers::crosspromotion::CrossPromotionFirebaseHandler;
using offers::crosspromotion::CrossPromotionHandler;
using offers::crosspromotion::CrossPromotionProgressHandler;
using offers::crosspromotion::CrossPromotionType;
using offers::crosspromotion::CrossPromotionUI;
using offers::crosspromotion::kCrossPromotionKeys;

constexpr const char* kSwkLink = "https://play.google.com/store/apps/details?id=com.corvane.stonewick";
constexpr const char* kDazLink = "https://play.google.com/store/apps/details?id=com.corvane.dazoreruzizodu";

// The pieces are joined without escaping, so type and url must not hold quotes or backslashes. The
// flag and the gems go in bare, as a JSON boolean and number.
std::string Promotion(const std::string& type, bool on, const std::string& url, int gems) {
  return R"({"promotionType":")" + type + R"(","enablePromotion":)" + (on ? "true" : "false") +
         R"(,"redirectionUrl":")" + url + R"(","gemReward":)" + std::to_string(gems) + "}";
}
// The default unlockXp of 5 lies below the level 8 that the fixture sets, so a record built with
// the defaults is unlocked.
std::string Record(const std::vector<std::string>& promotions, bool feature = true, int unlockXp = 5) {
  std::string list;
  // The comma goes in front of each entry but the first. Two promotions give "{..},{..}" and none
  // leaves an empty array.
  for (const std::string& p : promotions) list += (list.empty() ? "" : ",") + p;
  return std::string(R"({"enableFeature":)") + (feature ? "true" : "false") + R"(,"unlockXp":)" +
         std::to_string(unlockXp) + R"(,"crosspromotions":[)" + list + "]}";
}
const std::string kSwk = Promotion("SWK", true, kSwkLink, 25);
const std::string kDaz = Promotion("DazorerUzizodu", true, kDazLink, 20);

// What the reward model was asked to pay.
class PaidRewards : public contracts::Rewards {
 public:
  // Adds up gems only, each times the multiplier. Rewards of another kind show up in `calls`
  // alone, and the amounts returned are empty.
  contracts::RewardAmounts GiveRewards(const std::vector<contracts::RewardsData>& rewards, bool, engine::Vector3, bool,
                                       int multiplier) override {
    for (const contracts::RewardsData& r : rewards)
      if (r.rewardType == contracts::RewardDataType::Gems) gems += r.rewardValue * multiplier;
    // Counted even when no gems are in the list, so `calls` at 0 proves that nothing was asked for
    // at all.
    ++calls;
    return {};
  }
  int gems = 0;
  int calls = 0;
};

// The claim sound: it plays until the test lets it stop.
class ClaimSound : public contracts::Sound {
 public:
  void PlaySFX(std::string_view state, bool) override {
    played.emplace_back(state);
    // Only the claim sound changes `playing`. With holdsOn false it is over at once and a claim
    // need not wait; with holdsOn true it lasts until the test clears `playing`.
    if (state == "SFX_REWARD_CLAIM") playing = holdsOn;
  }
  void PlayButtonTap() override { played.emplace_back("SFX_BUTTON_TAP"); }
  bool IsEffectPlaying() override { return playing; }
  bool holdsOn = false;
  bool playing = false;
  std::vector<std::string> played;
};

// The currency report's fields at its send.
class SourcedReports : public contracts::Analytics {
 public:
  // Holds copies, since three of the values are read from statics on Global that may change after
  // the send.
  struct Sent {
    std::string sourceType, sourceName, pcSourced, gcSourced, offerID;
  };
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    // The report itself carries the type and an optional name, which becomes "" when absent. The
    // two amounts and the offer id travel beside it in Global and have to be set before the send.
    sent.push_back({report.type, report.name.value_or(""), Global::pcSourced, Global::gcSourced, Global::offerID});
  }
  std::vector<Sent> sent;
};

// Null counts as hidden, so a card that was never built and one that is switched off read the
// same.
bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }

class CrossPromotionCardsTest : public viewtest::ViewTest {
 protected:
  void SetUp() override { SetUpIn(Language()); }
  // The Arabic fixture overrides just this. SetUp runs on the fully constructed object, so the
  // override is the one called.
  virtual std::string Language() const { return "English"; }
  void SetUpIn(const std::string& language) {
    ViewTest::SetUpIn(language);
    ::DependencyResolver::ResetForTests();
    // Has to come before the preferences written below, or they would land in the store that is
    // being replaced.
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    Global::set_oldLanguageSelected(language);  // kept in the preferences just replaced
    engine().SetService<contracts::Rewards>(rewards_);
    engine().SetService<contracts::Sound>(sound_);
    engine().SetService<contracts::Analytics>(reports_);
    // Claims are refused offline, so the tests start online and the offline one switches this
    // itself.
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Application::SetUrlOpener(links_);
    // Level 8 is above the default unlockXp of 5 and below the 9 that the table uses for a locked
    // record.
    PlayerExperience::set_PL(8);
    manager_ = DailyQuestManager::InstallForRun(engine());
    server_ = dailyquests::DailyQuestServerHandler::InstallForRun(engine());
    server_->lis_dailyQuestMilestoneData = {{{5, 8}, {300, 0}, {25, 40}}};
    Global::isDailyQuestEnabledFromSwrve = true;
    // With the lessons marked as done, no onboarding step gets between the tap on the opener and
    // the screen.
    Global::set_isDailyQuestGeneralOnBoardingDone(true);
    Global::set_isDailyQuestClaimOnBoardingDone(true);
    Global::set_isDailyQuestAfterClaimInstructionOnBoardingDone(true);
    Global::set_isDailyQuestClaimProgressReward(true);
    Global::set_isDailyQuestGrandRewardInstruction(true);
    Global::set_isAchievementOnBoardingDone(true);
    Global::starsAchievedPerLevel[9] = 1;
    dailyquests::kQuestIsEligible.SetInt(1);
    dailyquests::kQuestPickedAfterRefresh.SetInt(1);
    // The first quest is complete at 20 of 20, the second stands at 12 of 30 and the third has not
    // begun.
    DailyQuestManager::list_DailyQuest = {Quest(1, 20, 20), Quest(2, 30, 12), Quest(3, 12, 0)};
    CrossPromotionFirebaseHandler::Register();
    // Registering reads the saved claims, so the fresh preference store has to be in place by now.
    CrossPromotionProgressHandler::Register();

    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    GameObject* hostObject = GameObject::Create("MenuSystem");
    host_ = hostObject->AddComponent<MenuSystem>();
    engine::ui::Canvas* hud = viewkit::RootCanvas("MenuHUD", 9);
    view_ = dailyquestsscene::AddQuestsScreenToMenuScene(hostObject, host_, hud->gameObject());
    // Comes after the quests screen because the cards' handler sits on that screen's daily tab,
    // where Handler() looks for it.
    AddCrossPromotionToMenuScene(hostObject, host_, hud->gameObject());
    screen_ = view_.screen;
    Step();
    host_->currentStateID = StateID::LevelSelectionState;
    screen_->EnableDailyQuest();
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    folder_ = keep && *keep ? keep : temp_.path();
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // The list is static and would otherwise carry this test's quests into the next one.
    DailyQuestManager::list_DailyQuest.clear();
    DailyQuestUIHandler::ResetForTests();
    manager_.reset();
    server_.reset();
    // The opener is held by a static of Application, so it is taken out here and the recorder does
    // not outlive its test there.
    engine::Application::SetUrlOpener(nullptr);
    ViewTest::TearDown();
    ::DependencyResolver::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    PlayerExperience::ResetForTests();
  }

  // One slot number fills the id, the array id, the title and the gems, so slot 3 pays 15.
  // Completion is worked out from the progress: 20 of 20 is complete, 12 of 30 is not.
  static DailyQuest Quest(int slot, int target, int progress) {
    DailyQuest q;
    q.m_iQuestID = q.m_iDailyQuestArrayID = slot;
    q.mDailyQuestType = contracts::e_QUEST_TYPE::Dishes;
    q.m_iTarget = target;
    q.m_iProgression = progress;
    q.m_iGemRewards = 5 * slot;
    q.m_bIsCompleted = progress >= target;
    q.m_strTitleKey = "Quest " + std::to_string(slot);
    q.m_strDescriptionKey = "Serve [N] customers on [CN]";
    return q;
  }

  // Uses the entry point for remote data, so the JSON is parsed as a delivered record is. A later
  // call replaces what an earlier one brought, which the table test relies on.
  static void Deliver(const std::string& record) {
    CrossPromotionFirebaseHandler::Resolve()->ReceiveRemoteData(record);
  }
  // Opens the screen and waits out the cards' short delay.
  void OpenAndWait() {
    // A failed ASSERT leaves only this helper. The calling test records the failure and goes on.
    ASSERT_TRUE(UiDriver::Tap("DailyQuestIconButton"));
    Step();
    ASSERT_TRUE(screen_->isUIActive);
    Step(20);
  }
  void Close() {
    ASSERT_TRUE(UiDriver::Tap("DailyQuestCloseButton"));
    Step();
  }
  static GameObject* Card(const std::string& type) { return GameObject::Find("CrossPromotionCard_" + type); }
  // The order is that of the fixed list here, not of the screen, so an expected list has to name
  // DazorerUzizodu before SWK.
  static std::vector<std::string> ShownCards() {
    std::vector<std::string> shown;
    for (const char* type : {"DazorerUzizodu", "SWK"})
      if (Shown(Card(type))) shown.emplace_back(type);
    return shown;
  }
  // Gives "" when nothing was ever saved, which is how the table test tells that a status was not
  // written.
  static std::string SavedClaims() { return kCrossPromotionKeys["CrossPromotionProgression"].GetString(""); }
  CrossPromotionHandler* Handler() { return screen_->go_DailyQuest->GetComponent<CrossPromotionHandler>(); }

  // GoogleTest makes a new fixture object for each test, so these recorders start empty each time.
  std::shared_ptr<PaidRewards> rewards_ = std::make_shared<PaidRewards>();
  std::shared_ptr<ClaimSound> sound_ = std::make_shared<ClaimSound>();
  std::shared_ptr<SourcedReports> reports_ = std::make_shared<SourcedReports>();
  std::shared_ptr<engine::RecordingUrlOpener> links_ = std::make_shared<engine::RecordingUrlOpener>();
  std::shared_ptr<DailyQuestManager> manager_;
  std::shared_ptr<dailyquests::DailyQuestServerHandler> server_;
  MenuSystem* host_ = nullptr;
  dailyquestsscene::QuestsScreenView view_;
  DailyQuestUIHandler* screen_ = nullptr;
  testing_support::TempFolder temp_{"scenes-crosspromotion"};
  std::string folder_;
};

TEST_F(CrossPromotionCardsTest, ACardPaysItsGemsOnceAfterTheClaimSoundAndOpensItsLink) {
  Deliver(Record({kSwk}));
  ASSERT_TRUE(UiDriver::Tap("DailyQuestIconButton"));
  Step();
  // One frame after the tap is still inside the delay. The 20 steps that follow go past it.
  EXPECT_EQ(Card("SWK"), nullptr) << "the cards wait a moment after the screen shows";
  Step(20);
  GameObject* card = Card("SWK");
  ASSERT_TRUE(Shown(card));
  CrossPromotionUI* ui = card->GetComponent<CrossPromotionUI>();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->rewardText->text(), "x 25");
  // The saved form names the type by number, and SWK is 2. Building the card alone writes this
  // entry, with the claim still open.
  EXPECT_NE(SavedClaims().find(R"({"promotionType":2,"isQuestCompleted":false})"), std::string::npos)
      << "the card's building saves its new status: " << SavedClaims();

  // The claim waits for its sound.
  sound_->holdsOn = true;
  ASSERT_TRUE(UiDriver::Tap("CrossPromotionClaim_SWK"));
  Step(3);
  EXPECT_EQ(rewards_->calls, 0) << "paid before the claim sound ended";
  // Called on the component directly, so it arrives even if the button no longer takes taps. It
  // must not queue a second payment: the call count below stays at 1.
  ui->OnButtonClick();  // a second tap meanwhile
  sound_->playing = false;
  Step(2);
  EXPECT_EQ(rewards_->calls, 1);
  EXPECT_EQ(rewards_->gems, 25);
  EXPECT_EQ(links_->opened, std::vector<std::string>{kSwkLink});
  EXPECT_NE(SavedClaims().find(R"({"promotionType":2,"isQuestCompleted":true})"), std::string::npos) << SavedClaims();
  ASSERT_EQ(reports_->sent.size(), 1u);
  EXPECT_EQ(reports_->sent[0].sourceType, "SWK Promo");
  EXPECT_EQ(reports_->sent[0].sourceName, "SWK Cross Promo");
  // Both amounts are reported as text. The 25 gems are in pcSourced, gcSourced is "0", and the
  // missing offer id is the word "null", not an empty string.
  EXPECT_EQ(reports_->sent[0].pcSourced, "25");
  EXPECT_EQ(reports_->sent[0].gcSourced, "0");
  EXPECT_EQ(reports_->sent[0].offerID, "null");
  EXPECT_FALSE(Shown(ui->claimButton.get()));
  EXPECT_TRUE(Shown(ui->claimed.get())) << "the claimed mark shows until the screen is left";

  ui->OnButtonClick();
  Step(2);
  EXPECT_EQ(rewards_->calls, 1) << "paid twice";
  Close();
  // Null and not merely hidden: the card's object is gone once the screen closes.
  EXPECT_EQ(Card("SWK"), nullptr) << "the cards go with the screen";
  OpenAndWait();
  // The new cards are built from the saved claims, and a completed type is left out.
  EXPECT_TRUE(ShownCards().empty()) << "a claimed promotion came back";
  EXPECT_EQ(rewards_->calls, 1);
}

TEST_F(CrossPromotionCardsTest, AClaimPaysNothingOfflineOrWithoutItsRecordAndTheCardStaysClaimable) {
  Deliver(Record({kSwk}));
  OpenAndWait();
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  // The tap itself goes through while offline. What is refused is the claim behind it, and the
  // card must stay as it was so that the player can try again.
  ASSERT_TRUE(UiDriver::Tap("CrossPromotionClaim_SWK"));
  Step(3);
  EXPECT_EQ(rewards_->calls, 0);
  EXPECT_TRUE(links_->opened.empty());
  CrossPromotionUI* ui = Card("SWK")->GetComponent<CrossPromotionUI>();
  EXPECT_FALSE(ui->isRewarded);
  EXPECT_TRUE(Shown(ui->claimButton.get()));

  // The claims were replaced meanwhile (a cloud restore) with the type paid:
  // the card already shown cannot pay it again.
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Writes through the reference into the live claims, underneath a card that was built while the
  // type was still open. The claim has to look at the status again and not trust the card.
  CrossPromotionProgressHandler::Resolve()
      ->ProgressionData.GetPromotionStatus(CrossPromotionType::SWK)
      .isQuestCompleted = true;
  ASSERT_TRUE(UiDriver::Tap("CrossPromotionClaim_SWK"));
  Step(3);
  EXPECT_EQ(rewards_->calls, 0) << "a claim of a type already paid";
  EXPECT_TRUE(links_->opened.empty());
}

// Rows may stop after `cards`: the defaults then mean no log line to look for, the fixture's level
// and no claim about saving.
struct CardCase {
  const char* name;
  std::string record;
  std::vector<std::string> cards;
  // A log line that says why a promotion got no card.
  const char* logged = nullptr;
  int level = 8;
  // The promotions are not even looked at, so no status is saved.
  bool savesNothing = false;
};

TEST_F(CrossPromotionCardsTest, OnlyPromotionsThatCanBePaidAndFollowedGetACardOncePerType) {
  // Pairs of rows mark the limits. An unlockXp of 9 hides the card at level 8 and one of 8 shows
  // it, so the level itself is enough. "Swk" differs from "SWK" only in case and counts as
  // unknown. A type listed twice gives one card.
  const CardCase cases[] = {
      {"both", Record({kDaz, kSwk}), {"DazorerUzizodu", "SWK"}},
      {"below the level", Record({kSwk}, true, 9), {}, nullptr, 8, true},
      {"at the level", Record({kSwk}, true, 8), {"SWK"}, nullptr, 8},
      {"feature off", Record({kSwk}, false), {}, nullptr, 8, true},
      {"no list", R"({"enableFeature":true,"unlockXp":1})", {}, nullptr, 8, true},
      {"type None", Record({Promotion("None", true, kSwkLink, 25)}), {}},
      {"unknown type", Record({Promotion("Swk", true, kSwkLink, 25)}), {}},
      {"switched off", Record({Promotion("SWK", false, kSwkLink, 25)}), {}},
      {"twice the type", Record({kSwk, Promotion("SWK", true, kSwkLink, 99)}), {"SWK"}},
      {"no gems", Record({Promotion("SWK", true, kSwkLink, 0), kDaz}), {"DazorerUzizodu"}, "SWK pays no gems"},
      {"http link", Record({Promotion("SWK", true, "http://example.com/swk", 25)}), {}, "link is not https"},
      {"script link", Record({Promotion("SWK", true, "javascript:alert(1)", 25)}), {}, "link is not https"},
      {"unreadable record", "{\"enableFeature\":tru", {}, "does not read; the cross-promotion is off", 8, true},
  };
  for (const CardCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case, so a line logged by an earlier row cannot satisfy a later one.
    engine::LogCapture log;
    PlayerExperience::set_PL(c.level);
    // All rows share one screen, so the saved claims are deleted here and the loaded ones emptied
    // on the next line. If either stayed, a status from the row before would reach this one.
    kCrossPromotionKeys["CrossPromotionProgression"].Delete();
    CrossPromotionProgressHandler::Resolve()->ProgressionData = {};
    Deliver(c.record);
    OpenAndWait();
    EXPECT_EQ(ShownCards(), c.cards);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged));
    }
    if (c.savesNothing) {
      EXPECT_EQ(SavedClaims(), "") << "the cards' building saved without looking at a promotion";
    }
    Close();
  }
  // Showing, skipping and closing cards over all rows must not have paid anything.
  EXPECT_EQ(rewards_->calls, 0);
}

TEST_F(CrossPromotionCardsTest, UnreadableSavedClaimsShowNoCardAndAreNotSavedOver) {
  // The text breaks off inside an object and cannot be parsed. It has to be found unchanged at the
  // end, because saving over it would lose whatever claims it held.
  kCrossPromotionKeys["CrossPromotionProgression"].SetString("{\"crossPromotionStatus\":[{");
  CrossPromotionProgressHandler::Register();  // read again, as at a start
  Deliver(Record({kSwk}));
  OpenAndWait();
  EXPECT_TRUE(ShownCards().empty());
  EXPECT_EQ(SavedClaims(), "{\"crossPromotionStatus\":[{");
}

TEST_F(CrossPromotionCardsTest, TheCardsMakeRoomAboveTheQuestsAndTheListComesBackWhenTheyGo) {
  Deliver(Record({kSwk}));
  ASSERT_TRUE(UiDriver::Tap("DailyQuestIconButton"));
  Step();
  // Taken after the screen has opened and before the cards arrive, so the drop is measured from
  // the place the list really rests at.
  const float resting = screen_->go_QuestUI->transform()->localPosition().y;
  Step(20);
  ASSERT_TRUE(Shown(Card("SWK")));
  EXPECT_FLOAT_EQ(screen_->go_QuestUI->transform()->localPosition().y, resting - kCardBandDrop);
  EXPECT_EQ(screen_->go_QuestUI->transform()->GetChild(0)->gameObject(), Card("SWK")) << "the list's first child";
  Close();
  EXPECT_FLOAT_EQ(screen_->go_QuestUI->transform()->localPosition().y, resting);
  EXPECT_TRUE(Handler()->promotionPopulatedData.empty());
}

class CrossPromotionCardsArabicTest : public CrossPromotionCardsTest {
 protected:
  std::string Language() const override { return "Arabic"; }
};

TEST_F(CrossPromotionCardsArabicTest, InArabicTheCardReadsFromTheRightAndATypeWithoutThatLayoutGetsNoCard) {
  Deliver(Record({kSwk, kDaz}));
  ASSERT_TRUE(UiDriver::Tap("DailyQuestIconButton"));
  Step();
  // The Stonewick card has no Arabic layout here.
  for (auto& data : Handler()->promotionUICollection.promotionUIData)
    if (data.crossPromotionType == CrossPromotionType::SWK) data.promoUI_Arabic = nullptr;
  // The SWK layout was taken away inside the delay, before the cards are built. Any later and the
  // card would already stand.
  Step(20);
  EXPECT_EQ(ShownCards(), std::vector<std::string>{"DazorerUzizodu"});
  GameObject* card = Card("DazorerUzizodu");
  ASSERT_TRUE(card);
  const auto claim = engine::ui::ScreenRectOf(GameObject::Find("CrossPromotionClaim_DazorerUzizodu"));
  const auto face = engine::ui::ScreenRectOf(card);
  // Both rectangles are optional and are dereferenced on the next line, so they are asserted
  // first.
  ASSERT_TRUE(claim && face);
  EXPECT_LT(claim->center().x, face->center().x) << "the claim sits on the left in Arabic";
}

// --- Screenshots ---------------------------------------------------------------------------------------------

struct Shape {
  const char* name;
  int width, height;
};

class CrossPromotionCardsShot : public CrossPromotionCardsTest, public ::testing::WithParamInterface<Shape> {};

// Half a pixel of slack on each side allows for rounding: at a width of 1280 a right edge at
// 1280.4 passes and one at 1280.6 fails. An object without a rectangle counts as outside.
bool Inside(const GameObject* go) {
  std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
}
// Takes the front hit at the object's centre and climbs to the nearest object that handles clicks.
// A label lying on a button therefore still yields the button, while a panel in front yields
// something else or null.
GameObject* TapTarget(const GameObject* go) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
  if (!events || !r) return nullptr;
  const auto hits = events->RaycastAll(r->center());
  if (hits.empty()) return nullptr;
  return engine::ui::ExecuteEvents::GetEventHandler<engine::ui::IPointerClickHandler>(hits.front().gameObject.get());
}
// The comparisons are strict, so boxes that only touch don't overlap: one that ends at 100 and one
// that begins at 100 are apart. A missing rectangle also gives false, so a caller has to know that
// both objects exist.
bool Overlap(const GameObject* a, const GameObject* b) {
  std::optional<engine::Rect> ra = engine::ui::ScreenRectOf(a), rb = engine::ui::ScreenRectOf(b);
  return ra && rb && ra->x < rb->x + rb->width && rb->x < ra->x + ra->width && ra->y < rb->y + rb->height &&
         rb->y < ra->y + ra->height;
}

TEST_P(CrossPromotionCardsShot, BothCardsFitAboveTheQuestsWithTheirClaimsReachable) {
  // The scene is already built at this point, so the layout has to follow the change of size in
  // the frames stepped below.
  engine::Screen::SetSize(GetParam().width, GetParam().height);
  dailyquests::kQuestClaimedTotal.SetInt(5);  // the milestone's claim shows
  Deliver(Record({kDaz, kSwk}));
  OpenAndWait();
  Step(3);
  const std::string path = folder_ + "/crosspromotion_cards_" + GetParam().name + ".png";
  EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
  for (const char* name : {"CrossPromotionClaim_SWK", "CrossPromotionClaim_DazorerUzizodu", "DailyQuestClaim1",
                           "DailyQuestCloseButton", "DailyQuestMilestoneClaim"}) {
    SCOPED_TRACE(name);
    auto* button = UiDriver::Find<engine::ui::Button>(name);
    ASSERT_NE(button, nullptr);
    // A button that exists but is hidden at this shape is passed over. Its absence altogether has
    // already failed the test.
    if (!Shown(button->gameObject())) continue;
    EXPECT_TRUE(Inside(button->gameObject())) << "on the screen";
    EXPECT_EQ(TapTarget(button->gameObject()), button->gameObject()) << "nothing covers it";
  }
  for (int i = 0; i < 3; ++i) {
    GameObject* row = screen_->questUIObjects[static_cast<size_t>(i)].row.get();
    EXPECT_TRUE(Inside(row)) << "row " << i + 1;
    // Overlap is false for a card that is missing, but the loop above has asserted that both
    // cards' claim buttons exist.
    for (const char* type : {"SWK", "DazorerUzizodu"}) {
      EXPECT_FALSE(Overlap(row, Card(type))) << type;
    }
  }
  EXPECT_FALSE(Overlap(Card("SWK"), screen_->milestoneParent.get())) << "the card covers the milestone";
  // Claimed: the mark in the claim's place.
  ASSERT_TRUE(UiDriver::Tap("CrossPromotionClaim_SWK"));
  Step(3);
  EXPECT_TRUE(engine::Screenshot::Capture(folder_ + "/crosspromotion_claimed_" + GetParam().name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, CrossPromotionCardsShot,
                         ::testing::Values(Shape{"1280x720", 1280, 720}, Shape{"600x800", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& p) {
                           // GoogleTest needs a different name for each parameter. Anything but
                           // 1280x720 becomes "Tall", so a third shape needs a name of its own
                           // here.
                           return std::string(p.param.name) == "1280x720" ? "Wide" : "Tall";
                         });

}  // namespace
}  // namespace crosspromotionscene
