// The player profile in the running program, against the local back end
// serving "TRV_PlayerProfile" switched on: the registry hands the dispatcher
// the profile's live-ops handler, the one Social object answers the
// profile's members through its part, the start-up has read the packaged
// avatar catalogue; a name with a banned word is refused and not saved, a
// good one is saved (and, with no league in this build to take it, waits to
// be synced), an avatar is chosen, the cloud slot carries both, no profile
// member answers from the contract's defaults, and a restart keeps the name
// and the avatar.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/Social.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/DataHandlerStandIns.h"
#include "events/profile/ProfileHandlers.h"
#include "events/profile/ProfileService.h"
#include "platform/backend/Backend.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "program/ProgramInProcess.h"
#include "program/ProgramOverRestarts.h"
#include "services/social/SocialService.h"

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
  for (const std::string& entry : contracts::DefaultsAnsweredByFeatures())
    if (contracts::ContractOf(entry) == "Social")
      EXPECT_EQ(profileMembers.count(contracts::MemberName(entry)), 0u) << entry;

  RestartLater(60);
  ASSERT_TRUE(OnTheMapWithTheServedRecord());
  EXPECT_EQ(Get<contracts::Social>().currentPlayerName(), "Ada Chef");
  EXPECT_EQ(Get<contracts::Social>().currentAvatarSelected(), "chef0002");
  EXPECT_FALSE(Get<contracts::Social>().isNameSyncedToLB()) << "still waiting for the league board";
}

}  // namespace
