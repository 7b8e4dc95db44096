// The starter pack and the limited-time deal in the running program as the
// local back end's live-ops calendar serves them (its clock on each day of one
// week, the packaged records and content): a player who starts that day meets
// the starter pack on the city map, and a player whose first day was four days
// before meets the deal, whatever the weekday. Both used to be tied to the
// weekday: the starter pack only from Sunday to Wednesday, the deal only from
// Thursday to Saturday.

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "core/net/LLServerDateTime.h"
#include "core/net/ServerTime.h"
#include "core/registry/DependencyResolver.h"
#include "engine/storage/Paths.h"
#include "platform/backend/remoteconfig/OfferWindows.h"
#include "platform/store/StoreClient.h"
#include "program/ProgramWithBackend.h"
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"

namespace {

namespace fs = std::filesystem;
namespace rc = platform::backend::remoteconfig;

// A Sunday at 00:00 UTC, a year after the packaged week (2027-06-13).
constexpr std::int64_t kSunday = 1781395200 + 52 * rc::kOfferWeekSeconds;
// The install id this profile's services log names (32 hex digits).
constexpr const char* kInstallId = "5eed0ffe5eed0ffe5eed0ffe5eed0ffe";

struct Day {
  int weekday;     // 0 Sunday .. 6 Saturday
  bool returning;  // first served four days before, else that day
};

class OfferWeekWiringTest : public programtest::ProgramWithBackendTest, public ::testing::WithParamInterface<Day> {
 protected:
  OfferWeekWiringTest()
      : ProgramWithBackendTest("offer-week", "OfferWeekWiringPassword#1",
                               {{platform::store::kScriptVariable, "init=ok"}}) {
    // The packaged content, served by the test's back end.
    fs::copy(engine::Paths::assetsPath() + "/content", data_.path(), fs::copy_options::recursive);
    // The profile's install, as the program keeps it beside its services log.
    fs::create_directories(data_.path() + "/services");
    std::ofstream(data_.path() + "/services/install-id") << kInstallId << '\n';
  }
  platform::backend::ModuleSettings BackendModuleSettings() const override {
    return {.clock = clock_, .liveOfferWindows = true};
  }
  void BeforeTheProgramStarts() override {
    if (GetParam().returning) {
      // The player's first fetch, four days before, as the program sends it.
      *now_ = Today() - 4 * rc::kOfferDaySeconds;
      httplib::Client client("127.0.0.1", server_->port());
      auto reply = client.Post("/v1/projects/tarvello-local/namespaces/firebase:fetch",
                               std::string(R"({"appInstanceId":")") + kInstallId + "\"}", "application/json");
      ASSERT_TRUE(reply && reply->status == 200);
    }
    *now_ = Today();
    // The content and the time service are the test's back end.
    ::setenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable, server_->baseUrl().c_str(), 1);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    // The run's first server time, as in a new process.
    SessionHandler::ResetForTests();
    LLUtilities::ServerDateTime::ResetForTests();
    Corvane::Engine::Utilities::ServerTime::ResetForTests();
    // The run's services (the starter pack's art bundle among them) are
    // built afresh, as in a new process.
    DependencyResolver::ResetForTests();
    platform::store::ResetForTests();
  }
  void TearDown() override {
    ProgramWithBackendTest::TearDown();
    ::unsetenv(Corvane::Tarvello::AWS::AwsConstants::kBaseUrlVariable);
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    platform::store::ResetForTests();
  }
  // The day's afternoon.
  static std::int64_t Today() { return kSunday + GetParam().weekday * rc::kOfferDaySeconds + 15 * 3600; }

  std::shared_ptr<std::int64_t> now_ = std::make_shared<std::int64_t>(kSunday);
  std::shared_ptr<platform::backend::timeservice::Clock> clock_ =
      std::make_shared<platform::backend::timeservice::Clock>([now = now_] { return *now; });
};

TEST_P(OfferWeekWiringTest, APlayerMeetsTheOfferOfTheirWeeksDayOnTheCityMap) {
  // A player of the pasta street at level 6, its first two levels won: both
  // offers' levels reached, the starter pack's popup due.
  programtest::ReturningPastaPlayer(2, 3, 6);
  Global::set_IsDemoLevelCompleted(true);
  // The menus, on the wall clock: the back end's answers come on real time.
  engine::SceneManager::LoadScene(program::kFirstScene);
  ASSERT_TRUE(StepUntil(
      [] {
        const StateID at = programtest::Screen();
        if ((at == StateID::MainMenuState || at == StateID::CitySelectionState) && !MenuSystem::isBackDisabled)
          return true;
        for (const char* name : {"ConsentAcceptButton", "AcceptButton", "GuestButton"})
          if (engine::GameObject* go = engine::GameObject::Find(name); go && go->activeInHierarchy())
            engine::ui::UiDriver::Tap(name);
        return false;
      },
      6000, 1.0f / 30.0f, true))
      << "at screen " << static_cast<int>(programtest::Screen());
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  auto* starterPack = offers::starterpack::StarterPackOfferHandler::Instance();
  const bool returning = GetParam().returning;
  const char* icon = returning ? "LTDHudIcon" : "StarterPackHudIcon";
  // On the city map, where both offers' icons show.
  if (programtest::Screen() != StateID::CitySelectionState)
    MenuSystem::instance()->changeState(StateID::CitySelectionState, false);
  const bool met = StepUntil(
      [&] {
        const bool offered = returning ? offers.IsLTDOfferActive() && !offers.IsStarterPackActive()
                                       : starterPack && starterPack->IsOfferActive();
        return offered && programtest::Shown(icon);
      },
      6000, 1.0f / 30.0f, true);
  EXPECT_TRUE(met) << (returning ? "the deal" : "the starter pack") << " was not offered: starter pack running "
                   << offers.IsStarterPackActive() << ", deal active " << offers.IsLTDOfferActive() << ", screen "
                   << static_cast<int>(programtest::Screen()) << ", icon shown " << programtest::Shown(icon);
}

std::string DayName(const ::testing::TestParamInfo<Day>& info) {
  static const char* kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return std::string(kNames[info.param.weekday]) + (info.param.returning ? "FourDaysOn" : "FirstDay");
}

INSTANTIATE_TEST_SUITE_P(EveryWeekday, OfferWeekWiringTest,
                         ::testing::Values(Day{0, false}, Day{1, false}, Day{2, false}, Day{3, false}, Day{4, false},
                                           Day{5, false}, Day{6, false}, Day{0, true}, Day{1, true}, Day{2, true},
                                           Day{3, true}, Day{4, true}, Day{5, true}, Day{6, true}),
                         DayName);

}  // namespace
