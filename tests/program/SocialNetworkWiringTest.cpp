// The social network's log-in in the running program, against the local back
// end: the plug-in starter initialises the network's SDK (its stand-in) and
// activates the app once; the store's log-in tile opens the network's log-in dialog, whose Continue
// logs the player in, saves the network's user id and pays the first
// log-in's reward once, never again after a log-out; Escape on the dialog
// cancels it and the game says so.
// Deleting the profile logs out and keeps the reward's flag, so a log-in
// after it pays nothing. The dialog is shot on a wide and a tall screen
// ($TARVELLO_SCREENSHOT_DIR keeps the shots).

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/settings/SettingScript.h"
#include "app/socialsheet/SocialSheet.h"
#include "app/wipe/ProgressWipe.h"
#include "autoplay/LevelRun.h"
#include "contracts/Contract.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "core/rest/BackendSession.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/social/SocialNetwork.h"
#include "program/PlayerTaps.h"
#include "program/ProgramWithBackend.h"
#include "progression/career/CareerState.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/social/network/FacebookIAP.h"
#include "services/social/network/FriendPictures.h"
#include "services/social/network/NetworkKeys.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using programtest::kFrame;
using programtest::Shown;
namespace sdk = platform::social;

class SocialNetworkWiringTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  SocialNetworkWiringTest() : WithPlayerTaps("social-network-wiring", "SocialNetworkWiring#1") {}
  void SetUp() override {
    sdk::ResetForTests();
    ServePackagedStore();
    // The network's people: the player's user and two friends who do not play yet.
    std::filesystem::create_directories(data_.path() + "/Social");
    std::ofstream(data_.path() + "/Social/Network.json") << R"({"users":[
        {"id":"100000000000001","first_name":"Ana","last_name":"Lima","gender":"female"},
        {"id":"200000000000002","first_name":"Ben","last_name":"Okafor"},
        {"id":"200000000000003","first_name":"Cleo","last_name":"Sato"}],
      "friends":[["100000000000001","200000000000002"],["100000000000001","200000000000003"]]})";
    // The web packs the back end sells, as packaged.
    std::filesystem::copy_file(engine::Paths::assetsPath() + "/content/Social/WebPacks.json",
                               data_.path() + "/Social/WebPacks.json",
                               std::filesystem::copy_options::overwrite_existing);
    // The network users' pictures the back end holds.
    std::filesystem::copy(engine::Paths::assetsPath() + "/content/Social/Pictures", data_.path() + "/Social/Pictures",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    ProgramWithBackendTest::SetUp();
    programtest::ReturningPastaPlayer(2, 3, 6);
    Global::set_IsDemoLevelCompleted(true);
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    sdk::ResetForTests();
  }
  bool Wait(const std::function<bool()>& done, int frames = 900) { return StepUntil(done, frames, kFrame, true); }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(2);
  }
  // On the city map with the popup queue's arrivals closed.
  void OnTheMap() {
    if (programtest::Screen() != StateID::CitySelectionState)
      MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
    ASSERT_TRUE(
        Wait([] { return programtest::Screen() == StateID::CitySelectionState && !MenuSystem::isBackDisabled; }, 2000));
    PopUpManager* queue = PopUpManager::Instance();
    ASSERT_NE(queue, nullptr);
    for (int i = 0; i < 90; ++i) {
      for (const engine::Ref<PopUp>& e : queue->popUpList)
        if (e && e->IsActive) e->ClosePopup();
      Frames(1);
    }
  }
  // The store's whole view over the map, with its free tiles.
  void OpenTheStoresFreeTiles() {
    OnTheMap();
    contracts::Get<contracts::Store>().OnClickStoreState();
    ASSERT_TRUE(Wait([&] { return Find("StoreMoreButton") != nullptr; }, 600)) << "the store did not open";
    Tap("StoreMoreButton");
  }
  void TapTheLoginTile() { TapTheFreeTile(0); }
  void TapTheFreeTile(int index) {
    const std::string name = "FreeTileButton_" + std::to_string(index);
    // The player scrolls the store's list down to its free tiles.
    engine::GameObject* tile = engine::GameObject::Find("FreeTile_" + std::to_string(index));
    ASSERT_NE(tile, nullptr) << "the store has no free tiles";
    engine::ui::ScrollRect* list = nullptr;
    for (engine::Transform* t = tile->transform(); t && !list; t = t->parent())
      list = t->gameObject()->GetComponent<engine::ui::ScrollRect>();
    ASSERT_NE(list, nullptr);
    for (int step = 10; step >= 0 && !Find(name); --step) {
      list->set_verticalNormalizedPosition(step / 10.0f);
      Frames(2);
    }
    ASSERT_TRUE(Wait([&] { return Find(name) != nullptr; }, 60)) << "no tile " << index << " to tap";
    Tap(name);
  }
  // A friend who plays on his own phone as the network's user `networkId`, with his progress score.
  void PlaysOnHisOwnPhone(const std::string& device, const std::string& networkId, const std::string& score) {
    httplib::Client client("127.0.0.1", server_->port());
    const auto post = [&](const std::string& path, const nlohmann::json& body, const std::string& ticket) {
      httplib::Headers headers;
      if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
      auto res = client.Post(path, headers, body.dump(), "application/json");
      EXPECT_TRUE(res && res->status == 200) << path << ": " << (res ? res->body : std::string("no answer"));
      return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
    };
    const std::string ticket =
        post("/Client/LoginWithAndroidDeviceID",
             {{"TitleId", "TRV"}, {"AndroidDeviceId", device}, {"CreateAccount", true}}, {})["data"]["SessionTicket"]
            .get<std::string>();
    post("/Social/Me", {{"networkId", networkId}}, ticket);
    post("/Social/Scores", {{"score", score}}, ticket);
  }
  // The recipients the back end recorded for the player's invitations.
  std::vector<std::string> Invited() {
    std::vector<std::string> ids;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      for (const auto& row : sql.Execute("SELECT recipient FROM app_requests ORDER BY recipient"))
        ids.push_back(std::get<std::string>(row[0]));
      return true;
    });
    return ids;
  }
};

TEST_F(SocialNetworkWiringTest, ThePluginStarterInitialisesTheNetworkAndActivatesTheAppOnce) {
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Wait([] { return sdk::IsInitialized(); }, 600)) << "the plug-in starter never reached the network";
  EXPECT_TRUE(contracts::Get<contracts::Social>().IsSdkInitialized());
  EXPECT_EQ(sdk::Record().inits, 1);
  EXPECT_EQ(sdk::Record().activations, 1);
  EXPECT_FALSE(contracts::Get<contracts::Social>().IsLoggedIn());
}

TEST_F(SocialNetworkWiringTest, TheStoresLoginTileLogsInThroughTheDialogAndPaysTheFirstLoginOnce) {
  ASSERT_TRUE(ReachTheMenus());
  streetshots::Shots shots("social-network");
  contracts::Social& social = contracts::Get<contracts::Social>();
  OpenTheStoresFreeTiles();
  const std::optional<int> coins = contracts::Get<contracts::Store>().freePackCoinValue(0);
  ASSERT_TRUE(coins) << "the store has no first free pack to pay the log-in from";
  const int32_t before = GameManagerWallet::Balance(contracts::Currency::Coins);

  TapTheLoginTile();
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; })) << "the log-in dialog did not open";
  ShootBothSizes(shots, "login-dialog", {"SocialSheetContinue", "SocialSheetCancel"});
  Tap("SocialSheetContinue");
  ASSERT_TRUE(Wait([&] { return social.IsLoggedIn(); })) << "Continue did not log the player in";
  EXPECT_EQ(social.userId(), sdk::kDefaultUserId);
  EXPECT_TRUE(social.launchedOnce());
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Coins), before + *coins);
  EXPECT_TRUE(Wait([] { return Shown("NotificationPopUp"); })) << "the first log-in's reward was not told";
  ShootBothSizes(shots, "login-reward", {});
  engine::Transform* tick = engine::GameObject::Find("FreeTile_0")->transform()->Find("Tick");
  EXPECT_TRUE(tick && tick->gameObject()->activeInHierarchy()) << "the store's log-in tile does not show itself done";

  // Logged out, the tile stays done and a second log-in pays nothing.
  social.Logout();
  ASSERT_TRUE(Wait([&] { return !social.IsLoggedIn(); })) << "the log-out did not reach the network";
  const int32_t afterFirst = GameManagerWallet::Balance(contracts::Currency::Coins);
  social.CallFBLogin(0);
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; }));
  Tap("SocialSheetContinue");
  ASSERT_TRUE(Wait([&] { return social.IsLoggedIn(); }));
  OnTheMap();
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Coins), afterFirst);
}

TEST_F(SocialNetworkWiringTest, TheStoresInviteLogsInFirstThenSendsTheNetworksInvitationToFriendsWhoDoNotPlay) {
  ASSERT_TRUE(ReachTheMenus());
  streetshots::Shots shots("social-network");
  contracts::Social& social = contracts::Get<contracts::Social>();
  OpenTheStoresFreeTiles();
  TapTheFreeTile(1);
  ASSERT_TRUE(Wait([&] { return Find("StoreInviteSend") != nullptr; })) << "the invite popup did not open";
  Tap("StoreInviteSend");
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; })) << "no log-in before the invitation";
  Tap("SocialSheetContinue");
  ASSERT_TRUE(Wait([&] { return social.IsLoggedIn(); }));
  ASSERT_TRUE(Wait([] { return Global::userFBGender() == "female"; }, 600))
      << "the log-in did not read the player's network profile";

  // The invitation's dialog follows the log-in; Escape drops it and nothing is sent.
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; }))
      << "the invitation did not follow the log-in";
  ShootBothSizes(shots, "invite-dialog", {"SocialSheetContinue", "SocialSheetCancel"});
  Back();
  EXPECT_EQ(socialsheet::Shown(), nullptr) << "Escape left the invitation up";
  Frames(30);
  EXPECT_TRUE(Invited().empty());

  // Sent from the invite tile again, logged in: the back end's recipients are kept.
  if (!Find("StoreInviteSend")) TapTheFreeTile(1);
  ASSERT_TRUE(Wait([&] { return Find("StoreInviteSend") != nullptr; })) << "the invite popup did not open again";
  Tap("StoreInviteSend");
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; }));
  Tap("SocialSheetContinue");
  ASSERT_TRUE(Wait([] { return !social::network::kInvitationIDs.GetString().empty(); }, 600))
      << "the invitation's recipients were not kept";
  EXPECT_EQ(social::network::kInvitationIDs.GetString(), "200000000000002|200000000000003|");
  EXPECT_EQ(Invited(), (std::vector<std::string>{"200000000000002", "200000000000003"}));
  EXPECT_EQ(Global::noOfInvitesUsed(), 1);
}

TEST_F(SocialNetworkWiringTest, AFriendWhoPlaysStandsOnHisStreetsLevelMapAtTheLevelHeReached) {
  // Ben plays on his own phone: the network's user 2, on the first street's level 5.
  httplib::Client client("127.0.0.1", server_->port());
  const auto post = [&](const std::string& path, const nlohmann::json& body, const std::string& ticket) {
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
    auto res = client.Post(path, headers, body.dump(), "application/json");
    EXPECT_TRUE(res && res->status == 200) << path << ": " << (res ? res->body : std::string("no answer"));
    return res ? nlohmann::json::parse(res->body, nullptr, false) : nlohmann::json();
  };
  const std::string ben =
      post("/Client/LoginWithAndroidDeviceID",
           {{"TitleId", "TRV"}, {"AndroidDeviceId", "ben"}, {"CreateAccount", true}}, {})["data"]["SessionTicket"]
          .get<std::string>();
  post("/Social/Me", {{"networkId", "200000000000002"}}, ben);
  post("/Social/Scores", {{"score", "1005003012"}}, ben);

  ASSERT_TRUE(ReachTheMenus());
  sdk::SetScript(sdk::NetworkScript::Succeed);
  contracts::Social& social = contracts::Get<contracts::Social>();
  OnTheMap();
  social.CallFBLogin(0);
  ASSERT_TRUE(Wait([&] { return social.HasFriends(); }, 600)) << "the friends' scores never came";
  const std::vector<contracts::PlayerFbData> first = social.CityFriends(0);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].id, "200000000000002");
  EXPECT_EQ(first[0].firstName, "Ben");
  EXPECT_EQ(first[0].levelReached, 5);
  EXPECT_EQ(first[0].playerLevel, 3);
  EXPECT_EQ(first[0].totalStarsEarned, 12);

  OnTheMap();
  Global::cityID = 0;
  MenuSystem::instance()->changeState(StateID::LevelSelectionState, false);
  ASSERT_TRUE(
      Wait([] { return programtest::Screen() == StateID::LevelSelectionState && !MenuSystem::isBackDisabled; }, 600));
  ASSERT_EQ(CareerState::levelPlayerList[5].size(), 1u) << "the level map did not place the friend";
  EXPECT_EQ(CareerState::levelPlayerList[5][0].id, "200000000000002");

  // The player's own progress is published after a level, for its friends.
  social.PostScore();
  ASSERT_TRUE(Wait(
      [&] {
        bool stored = false;
        server_->database().Run([&](platform::backend::Database::Statements& sql) {
          stored = !sql.Execute("SELECT 1 FROM network_scores WHERE network_id = ?1", {sdk::kDefaultUserId}).empty();
          return true;
        });
        return stored;
      },
      300))
      << "the player's score did not reach the back end";
}

// A friend who plays shows on his street's card of the city map, his
// picture from the back end and his name under it when the player taps it.
TEST_F(SocialNetworkWiringTest, FriendsWhoPlayShowOnTheirStreetsCardsWithTheirPicturesAndNames) {
  PlaysOnHisOwnPhone("ben", "200000000000002", "1005003012");   // the first street
  PlaysOnHisOwnPhone("cleo", "200000000000003", "1103002005");  // the second
  ASSERT_TRUE(ReachTheMenus());
  sdk::SetScript(sdk::NetworkScript::Succeed);
  OnTheMap();
  auto* map = engine::FindObjectOfType<CitySelectionState>(true);
  ASSERT_NE(map, nullptr);
  const FbFriendUI& ui = map->fbFriendUI;
  EXPECT_TRUE(ui.profilePics.empty()) << "the places are made when the first friends' list comes";
  EXPECT_EQ(engine::GameObject::Find("FriendPictures"), nullptr);

  contracts::Get<contracts::Social>().CallFBLogin(0);
  // The first log-in's reward is told over the map.
  ASSERT_TRUE(Wait([] { return Shown("NotificationPopUp"); }, 300));
  Tap("OkButton");
  // A place's own picture until the friend's comes from the back end.
  const auto pictured = [&](size_t element) {
    if (element >= ui.profilePics.size()) return false;
    engine::GameObject* place = ui.profilePics[element].get();
    const engine::ui::Image* image = place->GetComponent<engine::ui::Image>();
    return place->activeInHierarchy() && image->sprite() &&
           image->sprite()->name() != social::network::kFriendPictureDefault;
  };
  ASSERT_TRUE(Wait([&] { return pictured(2) && pictured(5); }, 900)) << "the friends' pictures never came";
  ASSERT_EQ(ui.profilePics.size(), 72u) << "three places on each street's card, made once";
  EXPECT_EQ(ui.name[2]->text(), "Ben Okafor") << "the first street's place 0 is element 2";
  EXPECT_EQ(ui.name[5]->text(), "Cleo Sato") << "the second street's place 0 is element 5";
  for (size_t e : {0u, 1u, 3u, 4u, 6u, 71u}) EXPECT_FALSE(ui.profilePics[e]->activeInHierarchy()) << e;

  // A tap shows the friend's name; a tap beside it puts it away.
  auto* sorter = social::network::FacebookFriendDisplaySorter::Instance();
  ASSERT_NE(sorter, nullptr);
  Tap("FriendPicture_2");
  EXPECT_TRUE(sorter->isSort);
  EXPECT_TRUE(sorter->fbFriendBgLabel[2]->activeInHierarchy()) << "the name did not show";
  streetshots::Shots shots("social-network");
  ShootBothSizes(shots, "map-friends", {"FriendPicture_2", "FriendPicturesBackground"});
  Tap("FriendPicturesBackground");
  EXPECT_FALSE(sorter->isSort);
  EXPECT_FALSE(sorter->fbFriendBgLabel[2]->activeInHierarchy());
  EXPECT_FALSE(sorter->bgImg->activeInHierarchy());
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);

  // Another screen opened over a fanned pile puts it back.
  Tap("FriendPicture_5");
  ASSERT_TRUE(sorter->isSort);
  map->OnClickSettingButton();
  EXPECT_FALSE(sorter->isSort) << "the settings opened over the fanned pile";
  EXPECT_FALSE(sorter->bgImg->activeSelf()) << "the background layer would take the map's next tap";
}

// The career screen shows a friend who plays above the level he reached on
// his street's progress bar, with his picture from the back end (the same
// fetcher as the city map's), and the back key leads to the map.
// The career screen's invite popup says what inviting earns and sends the
// invitation as the store's tile does: a log-in first, then the network's
// dialog. (It showed its two bare amounts and no way to invite.)
TEST_F(SocialNetworkWiringTest, TheCareerScreensInvitePopupSaysWhatItEarnsAndSendsTheInvitation) {
  ASSERT_TRUE(ReachTheMenus());
  contracts::Social& social = contracts::Get<contracts::Social>();
  OnTheMap();
  Global::set_LatestPlayedCityID(0);
  MenuSystem::instance()->changeState(StateID::CareerState, true);
  ASSERT_TRUE(Wait([] { return programtest::Screen() == StateID::CareerState && !MenuSystem::isBackDisabled; }, 600));
  // A player not logged in meets the screen's log-in popup first.
  ASSERT_TRUE(Wait([] { return Shown("fbLoginPopUp"); })) << "no log-in popup over the career screen";
  Tap("LoginButton");
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; })) << "the log-in's dialog did not open";
  Tap("SocialSheetContinue");
  ASSERT_TRUE(Wait([&] { return social.IsLoggedIn(); }));
  if (Wait([] { return Shown("NotificationPopUp"); }, 300)) Tap("OkButton");

  Tap("InviteButton");
  ASSERT_TRUE(Wait([] { return Shown("invitePopUp"); })) << "the invite popup did not open";
  for (const char* part : {"invitePopUp/Panel/Title", "invitePopUp/Panel/Heading", "invitePopUp/Panel/CoinIcon",
                           "invitePopUp/Panel/GemIcon", "CareerInviteSend"})
    EXPECT_TRUE(Shown(part)) << part << " is not on the invite popup";
  streetshots::Shots shots("social-network");
  ShootBothSizes(shots, "career-invite", {"CareerInviteSend"});
  Tap("CareerInviteSend");
  EXPECT_FALSE(Shown("invitePopUp")) << "the popup stayed over the invitation";
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; })) << "the invitation's dialog did not open";
  Tap("SocialSheetContinue");
  ASSERT_TRUE(Wait([] { return !social::network::kInvitationIDs.GetString().empty(); }, 600))
      << "the invitation's recipients were not kept";
  EXPECT_EQ(Invited(), (std::vector<std::string>{"200000000000002", "200000000000003"}));
}

TEST_F(SocialNetworkWiringTest, TheCareerScreensBarShowsAFriendsPictureFromTheBackEnd) {
  PlaysOnHisOwnPhone("ben", "200000000000002", "1005003012");  // the first street's level 5
  ASSERT_TRUE(ReachTheMenus());
  sdk::SetScript(sdk::NetworkScript::Succeed);
  contracts::Social& social = contracts::Get<contracts::Social>();
  OnTheMap();
  social.CallFBLogin(0);
  ASSERT_TRUE(Wait([&] { return social.HasFriends(); }, 600)) << "the friends' scores never came";
  ASSERT_TRUE(Wait([] { return Shown("NotificationPopUp"); }, 300));
  Tap("OkButton");
  Global::set_LatestPlayedCityID(0);
  MenuSystem::instance()->changeState(StateID::CareerState, true);
  ASSERT_TRUE(Wait([] { return programtest::Screen() == StateID::CareerState && !MenuSystem::isBackDisabled; }, 600));
  const auto pictured = [] {
    engine::GameObject* place = engine::GameObject::Find("CareerFriendPicture6");
    if (!place || !place->activeInHierarchy()) return false;
    const engine::ui::Image* image = place->GetComponent<engine::ui::Image>();
    return image && image->sprite() && image->sprite()->name() != social::network::kFriendPictureDefault;
  };
  ASSERT_TRUE(Wait(pictured, 900)) << "Ben's picture never stood on the bar";
  auto* career = engine::FindObjectOfType<CareerState>(true);
  ASSERT_NE(career, nullptr);
  EXPECT_EQ(engine::GameObject::Find("CareerFriendPicture6")->transform()->parent(),
            career->levelProgressBarPositions[5].get())
      << "the picture does not stand at level 6";
  streetshots::Shots shots("social-network");
  ShootBothSizes(shots, "career-friends", {});
  Back();
  EXPECT_TRUE(Wait([] { return programtest::Screen() == StateID::CitySelectionState; }, 300));
}

// A web pack bought through the network's payment dialog: Buy pays the
// pack's amounts from the back end's record, told over the map; Cancel and
// Fail grant nothing and say so; the signed request of a payment already
// credited, replayed from the device, pays nothing more.
TEST_F(SocialNetworkWiringTest, AWebPackIsCreditedOnlyOnTheBackEndsRecordAndOncePerPayment) {
  ASSERT_TRUE(ReachTheMenus());
  sdk::SetScript(sdk::NetworkScript::Succeed);
  contracts::Social& social = contracts::Get<contracts::Social>();
  OnTheMap();
  social.CallFBLogin(0);
  ASSERT_TRUE(Wait([] { return Shown("NotificationPopUp"); }, 300)) << "the log-in's reward was not told";
  Tap("OkButton");
  ASSERT_TRUE(social.IsLoggedIn());
  sdk::SetScript(std::nullopt);  // the player answers the payment dialog
  streetshots::Shots shots("social-network");
  const auto credits = [this] {
    int count = 0;
    server_->database().Run([&](platform::backend::Database::Statements& sql) {
      count = static_cast<int>(std::get<std::int64_t>(sql.Execute("SELECT COUNT(*) FROM web_payment_credits")[0][0]));
      return true;
    });
    return count;
  };
  struct Case {
    const char* title;
    bool gemPack;
    const char* answer;
    int coins;
    int gems;
    const char* told;
  } cases[] = {
      {"coin pack 1 bought", false, "SocialSheetBuy", 1000, 0, "WebPaymentDone"},
      {"gem pack 6 bought", true, "SocialSheetBuy", 0, 1400, "WebPaymentDone"},
      {"cancelled", false, "SocialSheetCancel", 0, 0, "WebPaymentCancelled"},
      {"declined by the network", true, "SocialSheetFail", 0, 0, "WebPaymentFailed"},
  };
  int paid = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const int32_t coins = GameManagerWallet::Balance(contracts::Currency::Coins);
    const int32_t gems = GameManagerWallet::Balance(contracts::Currency::Gems);
    if (c.gemPack)
      social.PurchaseGemPack(5);
    else
      social.PurchaseCoinPack(0);
    ASSERT_TRUE(Wait([&] { return Find(c.answer) != nullptr; }, 300)) << "the payment dialog did not open";
    if (paid == 0) ShootBothSizes(shots, "payment-dialog", {"SocialSheetBuy", "SocialSheetCancel", "SocialSheetFail"});
    Tap(c.answer);
    ASSERT_TRUE(Wait([] { return Shown("NotificationPopUp"); }, 600)) << "the payment's end was not told";
    auto* menu = MainMenuState::instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->notificationText->text(), Localization::Get(c.told));
    if (std::string(c.told) == "WebPaymentDone" && paid++ == 0) ShootBothSizes(shots, "payment-done", {"OkButton"});
    Tap("OkButton");
    EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Coins), coins + c.coins);
    EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Gems), gems + c.gems);
  }
  EXPECT_EQ(credits(), 2);
  EXPECT_FALSE(social::network::kPendingWebPayments.Has()) << "a settled payment is still kept for redemption";

  // The last payment's signed request replayed from the device: the next
  // purchase redeems it first, and the back end pays nothing for it.
  nlohmann::json last = nlohmann::json::parse(sdk::Record().lastPayment, nullptr, false);
  ASSERT_TRUE(last.is_object() && last.contains("signed_request"));
  social::network::kPendingWebPayments.SetString(last["signed_request"].get<std::string>() + "\n");
  const int32_t coins = GameManagerWallet::Balance(contracts::Currency::Coins);
  const int32_t gems = GameManagerWallet::Balance(contracts::Currency::Gems);
  social.PurchaseCoinPack(2);
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetCancel") != nullptr; }, 300));
  ASSERT_TRUE(Wait([] { return !social::network::kPendingWebPayments.Has(); }, 300))
      << "the replayed request was never settled";
  Back();
  ASSERT_TRUE(Wait([] { return Shown("NotificationPopUp"); }, 300));
  Tap("OkButton");
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Coins), coins);
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Gems), gems);
  EXPECT_EQ(credits(), 2);
}

// A paid pack whose redemption the back end could not answer (it was down)
// stays kept on the device; once the back end is back, the next purchase
// redeems it first and the player gets the pack, once.
TEST_F(SocialNetworkWiringTest, APaidPackTheBackEndDidNotAnswerForIsCreditedWhenItIsBack) {
  ASSERT_TRUE(ReachTheMenus());
  sdk::SetScript(sdk::NetworkScript::Succeed);
  contracts::Social& social = contracts::Get<contracts::Social>();
  OnTheMap();
  social.CallFBLogin(0);
  ASSERT_TRUE(Wait([] { return Shown("NotificationPopUp"); }, 300));
  Tap("OkButton");
  // The network records a payment of coin pack 2 for this player, and the
  // device keeps what the dialog returned.
  std::string ticket;
  BackendSession::Obtain(server_->baseUrl(), [&](const std::string& t, const std::string&) { ticket = t; });
  ASSERT_TRUE(Wait([&] { return !ticket.empty(); }, 120));
  httplib::Client client("127.0.0.1", server_->port());
  auto res = client.Post("/Social/Payments", {{"Authorization", "Bearer " + ticket}},
                         nlohmann::json{{"product", social::network::FacebookIAP::ProductPage("coinpack2")}}.dump(),
                         "application/json");
  ASSERT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
  const std::string signedRequest = nlohmann::json::parse(res->body)["data"]["signed_request"].get<std::string>();
  social::network::kPendingWebPayments.SetString(signedRequest + "\n");
  const int32_t coins = GameManagerWallet::Balance(contracts::Currency::Coins);

  // The back end is down: the next purchase's redemption is not answered.
  server_.reset();
  sdk::SetScript(sdk::NetworkScript::Cancel);
  social.PurchaseCoinPack(0);
  Frames(60);
  ASSERT_TRUE(Wait([] { return Shown("NotificationPopUp"); }, 300));
  Tap("OkButton");
  EXPECT_TRUE(social::network::kPendingWebPayments.Has()) << "a paid pack was dropped while the back end was down";
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Coins), coins);

  RestartBackend();
  social.PurchaseCoinPack(0);
  ASSERT_TRUE(Wait([] { return !social::network::kPendingWebPayments.Has(); }, 600))
      << "the kept payment was never redeemed";
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Coins), coins + 2500);
  Frames(30);
  social.PurchaseCoinPack(0);
  Frames(60);
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Coins), coins + 2500) << "paid twice";
}

// The loading scene offers the social network's log-in beside the guest's
// choice. Escape on its dialog says the log-in was cancelled, and the
// notice's button offers it again; Continue logs the player in and goes on
// into the game, which pays the first log-in's reward on the city map, once.
TEST_F(SocialNetworkWiringTest, TheLoadingScenesLoginGoesOnIntoTheGameAndTheMapPaysItsRewardOnce) {
  engine::SceneManager::LoadScene(program::kFirstScene);
  ASSERT_TRUE(Wait(
      [&] {
        for (const char* name : {"ConsentAcceptButton", "AcceptButton"})
          if (Find(name)) Tap(name);
        return Find("FacebookButton") != nullptr;
      },
      3600))
      << "the loading scene offers no social log-in";
  contracts::Social& social = contracts::Get<contracts::Social>();
  streetshots::Shots shots("social-network");
  ShootBothSizes(shots, "splash-login", {"FacebookButton", "GuestButton"});

  Tap("FacebookButton");
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; })) << "the log-in dialog did not open";
  Back();
  ASSERT_TRUE(Wait([] { return Shown("NotificationPopUp"); })) << "the cancelled log-in was not told";
  EXPECT_TRUE(social.isFBError());
  ASSERT_TRUE(Wait([&] { return Find("OkButton") != nullptr; }));
  Tap("OkButton");
  ASSERT_TRUE(Wait([&] { return Find("FacebookButton") != nullptr; })) << "the notice did not offer the log-in again";

  const int32_t before = GameManagerWallet::Balance(contracts::Currency::Coins);
  Tap("FacebookButton");
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; }));
  Tap("SocialSheetContinue");
  ASSERT_TRUE(Wait(
      [] {
        const StateID at = programtest::Screen();
        return (at == StateID::MainMenuState || at == StateID::CitySelectionState) && !MenuSystem::isBackDisabled;
      },
      3600))
      << "the log-in did not go on into the game";
  EXPECT_TRUE(social.IsLoggedIn());
  EXPECT_EQ(social.userId(), sdk::kDefaultUserId);
  EXPECT_FALSE(social.isFBError());

  OnTheMap();
  ASSERT_TRUE(Wait([&] { return social.launchedOnce(); }, 300)) << "the city map did not pay the first log-in";
  const int32_t paid = GameManagerWallet::Balance(contracts::Currency::Coins);
  EXPECT_GT(paid, before);
  MenuSystem::instance()->changeState(StateID::MainMenuState, true);
  OnTheMap();
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Coins), paid) << "the reward was paid twice";
}

TEST_F(SocialNetworkWiringTest, EscapeOnTheDialogCancelsTheLoginAndTheGameSaysSo) {
  ASSERT_TRUE(ReachTheMenus());
  OpenTheStoresFreeTiles();
  TapTheLoginTile();
  ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; }));
  Back();
  EXPECT_EQ(socialsheet::Shown(), nullptr) << "Escape left the dialog up";
  EXPECT_FALSE(contracts::Get<contracts::Social>().IsLoggedIn());
  EXPECT_TRUE(Wait([] { return Shown("NotificationPopUp"); })) << "the cancelled log-in was not told";
  EXPECT_FALSE(contracts::Get<contracts::Social>().launchedOnce());
}

TEST_F(SocialNetworkWiringTest, DeletingTheProfileLogsOutAndALoginAfterItPaysNothing) {
  ASSERT_TRUE(ReachTheMenus());
  sdk::SetScript(sdk::NetworkScript::Succeed);
  contracts::Social& social = contracts::Get<contracts::Social>();
  OnTheMap();
  social.CallFBLogin(0);
  ASSERT_TRUE(Wait([&] { return social.IsLoggedIn() && social.launchedOnce(); }));

  ASSERT_NE(SettingScript::instance(), nullptr);
  SettingScript::instance()->Wipe(WipeForm::DeleteProfile);
  ASSERT_TRUE(Wait([&] { return !social.IsLoggedIn(); })) << "deleting the profile kept the player logged in";
  EXPECT_TRUE(social.launchedOnce()) << "the first log-in's flag went with the profile";
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("accessToken"));

  // The new profile past the demo level, back on the map.
  Global::set_IsDemoLevelCompleted(true);
  ASSERT_TRUE(ReachTheMenus());
  OnTheMap();
  const int32_t wiped = GameManagerWallet::Balance(contracts::Currency::Coins);
  social.CallFBLogin(0);
  ASSERT_TRUE(Wait([&] { return social.IsLoggedIn(); }));
  OnTheMap();
  EXPECT_EQ(GameManagerWallet::Balance(contracts::Currency::Coins), wiped) << "the log-in after the wipe paid again";
}

// The settings screen the city map's button opens offers the log-in: its
// Facebook button says so and logs in through the network's dialog, then
// says "log out" (the first log-in's reward gone from it, paid) and logs
// out, the button saying "log in" again. It was hidden whenever the screen
// opened, so a player logged in elsewhere could never log out.
TEST_F(SocialNetworkWiringTest, TheSettingsFacebookButtonLogsInAndOutAndSaysWhichItDoes) {
  ASSERT_TRUE(ReachTheMenus());
  streetshots::Shots shots("social-network");
  contracts::Social& social = contracts::Get<contracts::Social>();
  OnTheMap();
  ASSERT_TRUE(Wait([&] { return Find("MapSettingsButton") != nullptr; }, 300)) << "no settings button on the map";
  Tap("MapSettingsButton");
  ASSERT_TRUE(Wait([] { return Shown("SettingScreen"); }, 300)) << "the settings did not open";
  Frames(5);
  const auto label = [](const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return go && go->activeInHierarchy() && text ? text->text() : std::string();
  };
  const struct {
    const char* shot;
    const char* shows;  // the label on the button
    const char* hidden;
    const char* key;
    bool loggedInAfter;
  } steps[] = {{"settings-login", "FbLogIn", "FbLogOut", "loginWithFacebook", true},
               {"settings-logout", "FbLogOut", "FbLogIn", "logout", false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.shows);
    ASSERT_TRUE(Wait([&] { return Find("FacebookButton") != nullptr; }, 300)) << "no Facebook button to tap";
    EXPECT_EQ(label(step.shows), Localization::Get(step.key));
    EXPECT_EQ(label(step.hidden), "") << "both labels on the button";
    if (!step.loggedInAfter) {
      EXPECT_FALSE(Shown("FbRewards")) << "the paid first log-in's reward still stands over the button";
    }
    ShootBothSizes(shots, step.shot, {"FacebookButton"});
    Tap("FacebookButton");
    if (step.loggedInAfter) {
      ASSERT_TRUE(Wait([&] { return Find("SocialSheetContinue") != nullptr; })) << "the log-in dialog did not open";
      Tap("SocialSheetContinue");
    }
    ASSERT_TRUE(Wait([&] { return social.IsLoggedIn() == step.loggedInAfter; }))
        << "the button did not log " << (step.loggedInAfter ? "in" : "out");
    // The first log-in's reward is told over the screen.
    Wait([] { return Shown("NotificationPopUp"); }, 60);
    if (Find("OkButton")) Tap("OkButton");
    ASSERT_TRUE(Wait([] { return Shown("SettingScreen"); }, 300)) << "the settings went";
  }
  EXPECT_EQ(label("FbLogIn"), Localization::Get("loginWithFacebook"))
      << "logged out, the button does not offer the log-in";
}

}  // namespace
