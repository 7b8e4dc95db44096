// The player profile in the running program, against the local back end
// serving "TRV_PlayerProfile" switched on: the registry hands the dispatcher
// the profile's live-ops handler, the one Social object answers the
// profile's members through its part, the start-up has read the packaged
// avatar catalogue; a name with a banned word is refused and not saved, a
// good one is saved (and, with no league in this build to take it, waits to
// be synced), an avatar is chosen, the cloud slot carries both, no profile
// member answers from the contract's defaults, and a restart keeps the name
// and the avatar. By hand: the settings' profile button opens the avatar
// selection over the city map, its edit button the name entry, whose banned
// name brings the error popup and saves nothing and whose good name is saved
// and shown; a tile and select choose an avatar, a locked tile offers the
// unlock; Escape closes each screen, then the settings. Each screen is shot
// on a wide and a tall screen ($TARVELLO_SCREENSHOT_DIR keeps the shots). On
// the city map the profile's bundle comes from the content server, its
// pictures are drawn by name and the avatar selection surfaces by itself once.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/Social.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "engine/ui/InputField.h"
#include "events/profile/ProfileHandlers.h"
#include "events/profile/ProfileService.h"
#include "platform/backend/Backend.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/PlayerTaps.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramOverRestarts.h"
#include "program/ProgramWithBackend.h"
#include "services/social/SocialService.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/StreetShots.h"

namespace {

using contracts::Get;
using events::profile::NameRefusal;
using events::profile::ProfileService;

constexpr const char* kSwitchedOn =
    R"({"runningStatus":false,"experimentData":{"killSwitch":false,"assetBundleVersion":"V_1.0",)"
    R"("avatarDataVersion":"V_1.0","defaultAvatarInfo":{"defaultId":"chef0001","defaultName":"Guest123"}}})";

class PlayerProfileJourneyTest : public programtest::ProgramOverRestartsTest {
 protected:
  PlayerProfileJourneyTest() : ProgramOverRestartsTest("profile-journey", "ProfileJourney#1") {}
  void BeforeTheFirstRun(platform::backend::Backend& backend) override {
    platform::backend::remoteconfig::SetValue(backend.database(), "TRV_PlayerProfile", kSwitchedOn);
  }
  // Onto the city map once the served record is in.
  bool OnTheMapWithTheServedRecord() {
    return OnTheCityMap([] { return !events::profile::PlayerProfileFirebaseDataHandler::Current().killSwitch; });
  }
};

TEST_F(PlayerProfileJourneyTest, ANameAndAnAvatarAreKeptOverARestartAndARefusedNameIsNotSaved) {
  contracts::ForgetDefaultsAnswered();
  programtest::ReturningPastaPlayer(4, 5, 6);
  ASSERT_TRUE(OnTheMapWithTheServedRecord()) << "the served record does not reach the profile";
  EXPECT_NE(std::dynamic_pointer_cast<events::profile::PlayerProfileFirebaseDataHandler>(
                ::DependencyResolver::Resolve<::PlayerProfileFirebaseDataHandler>()),
            nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<events::profile::PlayerProfilesDataDownloader>(
                ::DependencyResolver::Resolve<::PlayerProfilesDataDownloader>()),
            nullptr)
      << "the dispatcher's data downloads reach the catalogue's";
  auto* serving = dynamic_cast<social::SocialService*>(&Get<contracts::Social>());
  ASSERT_NE(serving, nullptr);
  ASSERT_NE(serving->profilePart(), nullptr) << "the profile's part of the one Social object";
  contracts::Social& social = Get<contracts::Social>();
  EXPECT_FALSE(social.killSwitch());
  EXPECT_TRUE(social.isNameSyncedToLB()) << "a new profile has nothing to sync";
  events::profile::PlayerProfileManager& profile = ProfileService::Manager();
  EXPECT_NE(profile.Catalogue().Find("chef0001"), nullptr) << "the packaged catalogue, read at start-up";

  EXPECT_EQ(profile.SubmitName("ShitChef", {}), NameRefusal::BannedWord);
  EXPECT_EQ(social.currentPlayerName(), "");
  std::optional<bool> synced;
  ASSERT_EQ(profile.SubmitName("Ada Chef", [&](bool ok) { synced = ok; }), NameRefusal::None);
  EXPECT_EQ(synced, false) << "no league board in this build takes it";
  profile.ProgressionHandler().SetCurrentAvatar("chef0002");
  profile.ProgressionHandler().SaveData(true);
  EXPECT_EQ(social.currentPlayerName(), "Ada Chef");
  EXPECT_EQ(social.currentAvatarSelected(), "chef0002");
  EXPECT_FALSE(social.isNameSyncedToLB());
  const std::optional<std::string> slot = social.PlayerProfileProgressData();
  ASSERT_TRUE(slot);
  EXPECT_NE(slot->find("\"Ada Chef\""), std::string::npos) << *slot;

  const std::set<std::string> profileMembers = {"killSwitch",
                                                "currentPlayerName",
                                                "currentAvatarSelected",
                                                "isNameSyncedToLB",
                                                "SetNameSyncedToLB",
                                                "InitializePlayerProfileDependencies",
                                                "LoadPlayerProfileData",
                                                "PlayerProfileProgressData",
                                                "set_PlayerProfileProgressData",
                                                "ResetPlayerProfileProgressionData"};
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures()) {
    if (contracts::ContractOf(entry) == "Social") {
      EXPECT_EQ(profileMembers.count(contracts::MemberName(entry)), 0u) << entry;
    }
  }

  RestartLater(60);
  ASSERT_TRUE(OnTheMapWithTheServedRecord());
  EXPECT_EQ(Get<contracts::Social>().currentPlayerName(), "Ada Chef");
  EXPECT_EQ(Get<contracts::Social>().currentAvatarSelected(), "chef0002");
  EXPECT_FALSE(Get<contracts::Social>().isNameSyncedToLB()) << "still waiting for the league board";
}

// Entering the city map with the profile on fetches the profile's bundle
// from the content server: its pictures are drawn by the avatars' names and
// the avatar selection surfaces by itself once, as kind 87 of the popup queue.
TEST_F(PlayerProfileJourneyTest, TheCityMapFetchesTheProfilesBundleAndTheSelectionSurfacesOnce) {
  // The shipped bundle, served by the test's back end as the content server.
  std::filesystem::create_directories(data_.path() + "/EventAssets");
  std::filesystem::copy(engine::Paths::assetsPath() + "/content/EventAssets/PlayerProfile",
                        data_.path() + "/EventAssets/PlayerProfile", std::filesystem::copy_options::recursive);
  struct ContentServer {
    explicit ContentServer(const std::string& address) {
      ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, address.c_str(), 1);
      Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    }
    ~ContentServer() {
      ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
      Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    }
  } contentServer(server_->baseUrl());
  programtest::ReturningPastaPlayer(4, 5, 6);
  ASSERT_TRUE(OnTheMapWithTheServedRecord());
  contracts::Social& social = Get<contracts::Social>();
  ASSERT_TRUE(StepUntil([&] { return !social.IsPlayerProfileBundleDue(); }, 3000))
      << "the bundle does not come from the content server";
  auto* serving = dynamic_cast<social::SocialService*>(&social);
  ASSERT_NE(serving, nullptr);
  auto* profile = dynamic_cast<ProfileService*>(serving->profilePart());
  ASSERT_NE(profile, nullptr);
  const engine::AssetBundlePtr& bundle = profile->Bundle().handler().bundleData;
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->LoadSprite("Avatar_chef0003"));
  EXPECT_TRUE(StepUntil([] { return !ProfileService::Manager().CanShowPopup(); }, 3000))
      << "the avatar selection does not surface by itself";
  EXPECT_TRUE(Get<contracts::Social>().PlayerProfileOnBack()) << "the back key closes it";

  RestartLater(60);
  ASSERT_TRUE(OnTheMapWithTheServedRecord());
  ASSERT_TRUE(StepUntil([&] { return !Get<contracts::Social>().IsPlayerProfileBundleDue(); }, 3000))
      << "the stored bundle opens on the next start";
  EXPECT_FALSE(PopUpManager::IsPlayerProfilePopupEnableForUser()) << "it surfaced once already";
}

class PlayerProfileScreensTest : public programtest::WithPlayerTaps<programtest::ProgramWithBackendTest> {
 protected:
  PlayerProfileScreensTest() : WithPlayerTaps("profile-screens", "ProfileScreens#1") {}
  void BeforeTheProgramStarts() override {
    platform::backend::remoteconfig::SetValue(server_->database(), "TRV_PlayerProfile", kSwitchedOn);
  }
  bool Wait(const std::function<bool()>& done, int frames = 3000) {
    return StepUntil(done, frames, programtest::kFrame, true);
  }
  void Back() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Frames(1);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Frames(2);
  }
  void CloseThePopups() {
    PopUpManager* queue = PopUpManager::Instance();
    ASSERT_NE(queue, nullptr);
    for (int i = 0; i < 90; ++i) {
      for (const engine::Ref<PopUp>& e : queue->popUpList)
        if (e && e->IsActive) e->ClosePopup();
      Frames(1);
    }
  }
  void TypeName(const std::string& name) {
    engine::GameObject* field = engine::GameObject::Find("NameInput");
    ASSERT_NE(field, nullptr);
    field->GetComponent<engine::ui::InputField>()->set_text(name);
  }
};

TEST_F(PlayerProfileScreensTest, TheProfileOpensFromTheSettingsOnTheMapTakesAGoodNameAndAnAvatarAndEscapeLeavesIt) {
  programtest::ReturningPastaPlayer(4, 5, 6);
  ASSERT_TRUE(ReachTheMenus());
  ASSERT_TRUE(Wait([] { return !events::profile::PlayerProfileFirebaseDataHandler::Current().killSwitch; }))
      << "the served record does not reach the profile";
  if (programtest::Screen() != StateID::CitySelectionState)
    MenuSystem::instance()->changeState(StateID::CitySelectionState, true);
  CloseThePopups();
  ASSERT_EQ(programtest::Screen(), StateID::CitySelectionState);
  streetshots::Shots shots("profile");
  contracts::Social& social = Get<contracts::Social>();

  ASSERT_TRUE(Wait([&] { return Find("MapSettingsButton") != nullptr; }, 600));
  Tap("MapSettingsButton");
  ASSERT_TRUE(Wait([] { return programtest::Shown("SettingScreen"); }, 600));
  Frames(4);
  ShootBothSizes(shots, "profile-entry", {"PlayerProfileButton"});
  {
    // The press is reported before the selection opens: "ui_button_click"
    // for the profile picture, its other slots empty.
    engine::LogCapture log;
    Tap("PlayerProfileButton");
    ASSERT_TRUE(Wait([] { return programtest::Shown("PlayerProfileSelection"); }, 120));
    EXPECT_TRUE(log.Contains("Analytics - Event Name - ui_button_click"));
    EXPECT_TRUE(log.Contains(R"("custom_attrib_1":"profile_picture")"));
    EXPECT_TRUE(log.Contains(R"("custom_attrib_2":"null")"));
  }
  ShootBothSizes(shots, "profile-avatars",
                 {"EditNameButton", "SelectAvatarButton", "ProfileDoneButton", "Avatar_chef0001", "Avatar_chef0012"});
  EXPECT_EQ(Find("Avatar_chef0013"), nullptr) << "an avatar the catalogue does not offer has a tile";

  // The name entry: a banned word is refused with the error popup.
  Tap("EditNameButton");
  ASSERT_TRUE(Wait([] { return programtest::Shown("PlayerProfileNameEntry"); }, 120));
  ShootBothSizes(shots, "profile-name", {"NameOkButton"});
  TypeName("ShitChef");
  Tap("NameOkButton");
  ASSERT_TRUE(Wait([] { return programtest::Shown("PlayerProfileNameError"); }, 120));
  ShootBothSizes(shots, "profile-name-error", {"NameErrorOkButton"});
  Tap("NameErrorOkButton");
  EXPECT_FALSE(programtest::Shown("PlayerProfileNameError"));
  EXPECT_TRUE(programtest::Shown("PlayerProfileNameEntry"));
  EXPECT_EQ(social.currentPlayerName(), "") << "a refused name was saved";

  // A good name is saved and shown; the entry closes.
  TypeName("Ada Chef");
  Tap("NameOkButton");
  ASSERT_TRUE(Wait([] { return !programtest::Shown("PlayerProfileNameEntry"); }, 300));
  EXPECT_EQ(social.currentPlayerName(), "Ada Chef");
  engine::GameObject* shownName = engine::GameObject::Find("PlayerName");
  ASSERT_NE(shownName, nullptr);
  EXPECT_EQ(shownName->GetComponent<engine::ui::Text>()->text(), "Ada Chef");

  // A free avatar is chosen; a locked one offers its unlock instead.
  Tap("Avatar_chef0002");
  Tap("SelectAvatarButton");
  EXPECT_EQ(social.currentAvatarSelected(), "chef0002");
  Tap("Avatar_chef0005");
  EXPECT_NE(Find("UnlockAvatarButton"), nullptr);
  EXPECT_EQ(Find("SelectAvatarButton"), nullptr);

  // The 500 coins it costs: short of them nothing is bought; with them it is
  // bought once and can then be chosen.
  GameManagerWallet::SetOutright(contracts::Currency::Coins, 499, "test");
  Tap("UnlockAvatarButton");
  EXPECT_EQ(GameManagerWallet::TC(), 499);
  EXPECT_NE(social.PlayerProfileProgressData()->find("\"unlockedAvatars\":[]"), std::string::npos);
  EXPECT_EQ(Global::amountNeeded, 1) << "the store is not told what is missing";
  ASSERT_NE(Find("NameErrorOkButton"), nullptr) << "the shortage is not told where the player sees it";
  ShootBothSizes(shots, "profile-not-enough-coins", {"NameErrorOkButton"});
  Tap("NameErrorOkButton");
  ASSERT_TRUE(programtest::Shown("PlayerProfileSelection")) << "the shortage closed the selection";
  GameManagerWallet::SetOutright(contracts::Currency::Coins, 600, "test");
  Tap("Avatar_chef0005");
  Tap("UnlockAvatarButton");
  EXPECT_EQ(GameManagerWallet::TC(), 100);
  ASSERT_NE(Find("SelectAvatarButton"), nullptr) << "the bought avatar cannot be chosen";
  Tap("SelectAvatarButton");
  EXPECT_EQ(social.currentAvatarSelected(), "chef0005");
  EXPECT_NE(social.PlayerProfileProgressData()->find("\"unlockedAvatars\":[\"chef0005\"]"), std::string::npos);

  // Escape closes the selection, then the settings.
  Back();
  EXPECT_FALSE(programtest::Shown("PlayerProfileSelection")) << "Escape did not close the avatar selection";
  EXPECT_TRUE(programtest::Shown("SettingScreen"));
  Back();
  EXPECT_TRUE(Wait([] { return !programtest::Shown("SettingScreen"); }, 120)) << "Escape did not close the settings";
  EXPECT_EQ(programtest::Screen(), StateID::CitySelectionState);
}

}  // namespace
