// The friend referral in the running program, against the local back end
// with the served "TRV_FriendRefer" switched on. A new player who starts the
// game through an invitation link asks the back end to send the inviter's
// gift: the inviter's inbox then holds one "Friends" gift from this player,
// and the invitee's own gems wait for it. A friend who joined through this
// player's link: the city map claims the back end's gift and pays the
// friend's gems once, and a later visit nothing more.

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/LevelRun.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/Paths.h"
#include "engine/system/Application.h"
#include "engine/ui/UiDriver.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/social/SocialModule.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "services/social/network/FriendReferral.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using nlohmann::json;
using programtest::kFrame;
namespace accounts = platform::backend::accounts;

struct Account {
  std::string player;
  std::string ticket;
};

class FriendReferralWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  FriendReferralWiringTest() : WithPlayerTaps("friend-referral-wiring", "FriendReferralWiring#1") {}
  void SetUp() override {
    // The back end serves the game's values with the referral switched on.
    const std::string file = "RemoteConfig/RemoteConfigValues.json";
    std::ifstream in(engine::Paths::assetsPath() + "/content/" + file);
    std::stringstream text;
    text << in.rdbuf();
    std::string values = text.str();
    const std::string off = R"(\"runningStatus\":false,\"experimentData\":{\"enableFeature\":false})";
    const size_t at = values.find(off, values.find("TRV_FriendRefer"));
    ASSERT_NE(at, std::string::npos) << "the packaged values no longer hold the referral's record";
    values.replace(at, off.size(), R"(\"runningStatus\":true,\"experimentData\":{\"enableFeature\":true})");
    std::filesystem::create_directories(data_.path() + "/RemoteConfig");
    std::ofstream(data_.path() + "/" + file) << values;
    ProgramWithBackendTest::SetUp();
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ::unsetenv(social::network::kReferralLinkVariable);
  }
  void BeforeTheProgramStarts() override {
    if (!inviteFromOutside_) return;
    inviter_ = LogIn("the inviter's phone");
    ::setenv(social::network::kReferralLinkVariable,
             ("https://tarvello.example/invite?source=friend&playfabID=" + inviter_.player).c_str(), 1);
  }

  json Post(const std::string& path, const json& body, const std::string& ticket) {
    httplib::Client client("127.0.0.1", server_->port());
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
    auto res = client.Post(path, headers, body.dump(), "application/json");
    EXPECT_TRUE(res && res->status == 200) << (res ? res->body : std::string("no answer"));
    return res ? json::parse(res->body, nullptr, false) : json();
  }
  Account LogIn(const std::string& device) {
    const json reply =
        Post(accounts::kLoginPath, {{"TitleId", "TRV"}, {"AndroidDeviceId", device}, {"CreateAccount", true}}, {});
    return {reply["data"]["PlayFabId"].get<std::string>(), reply["data"]["SessionTicket"].get<std::string>()};
  }
  json Inbox(const Account& who) {
    const json reply = Post(accounts::kGetUserDataPath, {{"Keys", {"Inbox"}}}, who.ticket);
    return json::parse(reply["data"]["Data"]["Inbox"]["Value"].get<std::string>())["Gifts"];
  }
  bool Wait(const std::function<bool()>& done, int frames = 1800) { return StepUntil(done, frames, kFrame, true); }
  // From the title screen onto the city map: its entry's checks run.
  bool EnterTheCityMap() {
    if (programtest::Screen() != StateID::MainMenuState) {
      MenuSystem::instance()->changeState(StateID::MainMenuState, true);
      if (!Wait([] { return programtest::Screen() == StateID::MainMenuState && !MenuSystem::isBackDisabled; }))
        return false;
    }
    MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
    return Wait([] { return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; });
  }

  // The player closes the queue's other popups (and the new chef's
  // introduction) for `frames` frames.
  void CloseOthersFor(int frames, std::optional<PopupItemList> keep = std::nullopt) {
    Wait(
        [&] {
          if (programtest::Shown("ZuzePopup")) engine::ui::UiDriver::Tap("ZuzePopup/Panel/OkButton");
          if (PopUpManager* queue = PopUpManager::Instance())
            for (const engine::Ref<PopUp>& e : queue->popUpList)
              if (e && e->IsActive && e->popUpName != keep) e->ClosePopup();
          return false;
        },
        frames);
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(2);
  }
  // A returning player past the first street's seventh level, logged in to
  // PlayFab with the referral switched on.
  void AQualifyingPlayer() {
    programtest::ReturningPastaPlayer(8, 9, 8);
    ASSERT_TRUE(ReachTheMenus());
    contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();
    ASSERT_TRUE(Wait([&] { return !cloud.PlayfabID().empty() && Global::IsFriendReferFeatureOn; }));
  }

  bool inviteFromOutside_ = false;
  Account inviter_;
};

// The program starts as a new player with an invitation link.
class FriendReferralInviteeWiringTest : public FriendReferralWiringTest {
 protected:
  FriendReferralInviteeWiringTest() { inviteFromOutside_ = true; }
};

TEST_F(FriendReferralInviteeWiringTest, ANewPlayersFirstLoginThroughALinkSendsTheInvitersGift) {
  ASSERT_TRUE(ReachTheMenus());
  contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();
  ASSERT_TRUE(Wait([&] { return !cloud.PlayfabID().empty(); })) << "the program never logged in to PlayFab";
  ASSERT_TRUE(Wait([&] { return !Inbox(inviter_).empty(); }, 600)) << "the inviter's gift never came";
  const json gifts = Inbox(inviter_);
  ASSERT_EQ(gifts.size(), 1u) << gifts.dump();
  EXPECT_EQ(gifts[0]["giftSource"], "Friends");
  EXPECT_EQ(gifts[0]["from"], cloud.PlayfabID());
  EXPECT_TRUE(contracts::Get<contracts::Social>().PlayerJoinedThroughInvite());
}

TEST_F(FriendReferralWiringTest, AFriendWhoJoinedPaysThisPlayerOnceThroughTheInbox) {
  programtest::ReturningPastaPlayer(8, 9, 8);
  ASSERT_TRUE(ReachTheMenus());
  contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();
  ASSERT_TRUE(Wait([&] { return !cloud.PlayfabID().empty() && Global::IsFriendReferFeatureOn; }))
      << "no PlayFab login or no referral switch";
  ASSERT_GE(Global::starsAchievedPerLevel[6], 1);

  // A friend's first start through this player's link.
  const Account friendAccount = LogIn("a friend's phone");
  const json sent = Post(accounts::kExecuteCloudScriptPath,
                         {{"FunctionName", "SendOrAskGift"},
                          {"FunctionParameter", {{"receiver", cloud.PlayfabID()}, {"giftType", "Referral"}}}},
                         friendAccount.ticket);
  ASSERT_TRUE(sent["data"]["FunctionResult"]["sent"].get<bool>()) << sent.dump();

  const int before = GameManagerWallet::Balance(contracts::Currency::Gems);
  const int expected = before + social::network::kGemRewardPerPlayer;
  for (int visit = 0; visit < 3 && GameManagerWallet::Balance(contracts::Currency::Gems) < expected; ++visit) {
    ASSERT_TRUE(EnterTheCityMap());
    // The player closes what else the map opens on its way to the referral's turn.
    Wait(
        [&] {
          if (PopUpManager* queue = PopUpManager::Instance())
            for (const engine::Ref<PopUp>& e : queue->popUpList)
              if (e && e->IsActive && e->popUpName != PopupItemList::FriendReferReward) e->ClosePopup();
          return GameManagerWallet::Balance(contracts::Currency::Gems) >= expected;
        },
        300);
  }
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Gems), expected) << "the friend was not paid once";
  EXPECT_EQ(Global::FriendReferRewardData(), "");
  ASSERT_TRUE(programtest::Shown("FriendReferRewardPopup")) << "the reward popup did not tell the player";
  streetshots::Shots shots("friend-referral");
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{600, 800}}) {
    engine::Screen::SetSize(width, height);
    Wait([] { return false; }, 2);
    shots.Shoot("referral-reward-" + std::to_string(width) + "x" + std::to_string(height));
  }
  engine::Screen::SetSize(1280, 720);
  // Escape closes it, as its claim button does.
  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  Wait([] { return false; }, 1);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  EXPECT_TRUE(Wait([] { return !programtest::Shown("FriendReferRewardPopup"); }, 30)) << "Escape left it open";

  // Another visit pays nothing more.
  ASSERT_TRUE(EnterTheCityMap());
  Wait([] { return false; }, 120);
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Gems), expected);
}

TEST_F(FriendReferralWiringTest, TheSharePopupPutsTheLinkOnTheClipboardAndEscapeClosesIt) {
  programtest::ReturningPastaPlayer(8, 9, 8);
  ASSERT_TRUE(ReachTheMenus());
  contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();
  ASSERT_TRUE(Wait([&] { return !cloud.PlayfabID().empty() && Global::IsFriendReferFeatureOn; }));
  contracts::Social& social = contracts::Get<contracts::Social>();
  social.set_playedLevel(1);
  social.set_LevelsPlayed(6);

  // A visit after qualifying queues the share popup (the queue shows it on
  // the map reached from a result or the settings).
  ASSERT_TRUE(EnterTheCityMap());
  EXPECT_TRUE(PopUpManager::IsEnabledForUser(PopupItemList::FriendRefer));
  Wait(
      [&] {
        if (PopUpManager* queue = PopUpManager::Instance())
          for (const engine::Ref<PopUp>& e : queue->popUpList)
            if (e && e->IsActive) e->ClosePopup();
        return false;
      },
      120);

  // The queue's turn for it opens it as this does.
  social.OpenPopUp();
  ASSERT_TRUE(Wait([] { return programtest::Shown("FriendRefSharePopup"); }, 60)) << "the share popup did not open";
  EXPECT_EQ(social.LevelsPlayed(), 0) << "opening it starts the level count again";
  EXPECT_TRUE(social.IsFriendReferPopupShown());
  streetshots::Shots shots("friend-referral");
  ShootBothSizes(shots, "share", {"FriendRefShareButton"});
  Tap("FriendRefShareButton");
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), social::network::FriendReferFeature::InviteLink());
  EXPECT_NE(engine::GUIUtility::systemCopyBuffer().find("&playfabID=" + cloud.PlayfabID()), std::string::npos);

  engine::InputFeed::KeyDown(engine::KeyCode::Escape);
  Frames(1);
  engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  EXPECT_TRUE(Wait([] { return !programtest::Shown("FriendRefSharePopup"); }, 30)) << "Escape left it open";
  Frames(30);
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState) << "the press went past the popup";
}

// The referral's icon stands in the HUD's right column on the city map
// once the player qualifies; the column's arrow brings it in reach when the
// quests' icon holds the column's one place, and its tap opens the share
// popup, which Escape closes.
TEST_F(FriendReferralWiringTest, TheReferralIconShowsOnTheCityMapAndItsTapOpensTheSharePopup) {
  AQualifyingPlayer();
  Global::set_canEnableDailyQuestIcon(true);
  ASSERT_TRUE(EnterTheCityMap());
  CloseOthersFor(90);
  ASSERT_TRUE(Global::canEnableFriendsRefIcon()) << "the map's entry did not let the icon show";
  ASSERT_TRUE(Wait([] { return programtest::Shown("FriendReferIcon"); }, 60))
      << "the referral icon does not show on the city map";
  for (int i = 0; i < 6 && !Find("FriendReferIcon"); ++i) {
    ASSERT_TRUE(Find("DownArrow")) << "the column hides the referral icon and offers no arrow to it";
    Tap("DownArrow");
    Wait([this] { return Find("FriendReferIcon") != nullptr; }, 60);
  }
  ASSERT_TRUE(Find("FriendReferIcon")) << "the column's arrow did not bring the referral icon in reach";
  Frames(30);  // the column's scroll comes to its end
  streetshots::Shots shots("friend-referral");
  ShootBothSizes(shots, "icon", {});
  Tap("FriendReferIcon");
  ASSERT_TRUE(Wait([] { return programtest::Shown("FriendRefSharePopup"); }, 60))
      << "the icon's tap did not open the share popup";
  Back();
  EXPECT_FALSE(programtest::Shown("FriendRefSharePopup")) << "Escape did not close the share popup";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
  EXPECT_TRUE(programtest::Shown("FriendReferIcon")) << "the icon went with the popup it opened";
}

// The share popup's turn in the popup queue: a player who has come far
// enough finishes a street level and goes back to the city map from its
// result; the queue opens the share popup there by itself, and Escape
// closes it.
TEST_F(FriendReferralWiringTest, TheQueueOpensTheSharePopupOnTheMapReachedFromALevelsResult) {
  AQualifyingPlayer();
  Global::set_IsNewRatingPopUpShown(true);  // the rate-us popup out of the way
  // The piggy bank's popup, which comes before it there, was seen today.
  PopUpManager::WriteDayStamp(PopupItemList::PiggyBank, PopUpManager::SessionNow());
  contracts::Social& social = contracts::Get<contracts::Social>();
  autoplay::PrepareLevel({false, 5});
  engine::SceneManager::LoadScene("City1");
  ASSERT_TRUE(Wait([] { return GameManager::canGoInside && GameManager::instance(); }, 400))
      << "play did not start on City1";
  Frames(4);
  LevelEarnings::OfThisRun().SetOutright(LevelData::levelTarget[2] + 50);
  LevelData::levelTimer = CustomerHandler::instance()->time - 0.5f;
  ASSERT_TRUE(Wait([] { return autoplay::ResultScreenUp(); }, 600)) << "the result screen did not come";
  EXPECT_EQ(social.LevelsPlayed(), 1) << "the result counts the street level";
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(PopupItemList::FriendRefer));

  ASSERT_TRUE(Wait([this] { return Find("HomeButton") != nullptr; }, 600)) << "the result offers no way to the map";
  Tap("HomeButton");
  ASSERT_TRUE(
      Wait([] { return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; }, 1200))
      << "the home button did not lead to the city map";
  ASSERT_TRUE(Wait(
      [&] {
        CloseOthersFor(1, PopupItemList::FriendRefer);
        return programtest::Shown("FriendRefSharePopup");
      },
      900))
      << "the queue's turn did not open the share popup";
  EXPECT_EQ(social.LevelsPlayed(), 0) << "opening it starts the level count again";
  Back();
  EXPECT_FALSE(programtest::Shown("FriendRefSharePopup")) << "Escape did not close it";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
}

}  // namespace
