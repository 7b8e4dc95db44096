/*
 * Builds the back end's list of modules from one set of settings and connects those that depend on
 * each other. The time service and the store files module share one LiveVersion object, through
 * which the published version reaches the time service's reply. The clock is chosen once and
 * handed on, so the modules that take it agree on the time. The ads settings go both to the ads
 * module and into the published switches.
 */
#include "platform/backend/modules/Modules.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/backend/accounts/AccountsModule.h"
#include "platform/backend/ads/AdsModule.h"
#include "platform/backend/cvaccounts/CvAccountsModule.h"
#include "platform/backend/feedback/FeedbackModule.h"
#include "platform/backend/leagues/LeaguesModule.h"
#include "platform/backend/logupload/LogUploadModule.h"
#include "platform/backend/partners/DailyChallengeModule.h"
#include "platform/backend/partners/PartnerWalletModule.h"
#include "platform/backend/remoteconfig/RemoteConfigModule.h"
#include "platform/backend/savedgames/SavedGamesModule.h"
#include "platform/backend/social/SocialModule.h"
#include "platform/backend/store/StoreModule.h"
#include "platform/backend/storefiles/StoreFilesModule.h"
#include "platform/backend/timeservice/TimeServiceModule.h"
#include "platform/backend/webshop/WebShopModule.h"

namespace platform::backend {

std::vector<BackendModule> Modules(const ModuleSettings& settings) {
  // The store files' published version rides on the time service's reply,
  // once there is one, and so do the ads' and the rate-us popups' server switches.
  auto storeFilesVersion = std::make_shared<storefiles::LiveVersion>();
  // The switches are copied when the list is built, so changing the settings afterwards has no
  // effect. The store files' version is held by shared pointer instead and is read afresh on each
  // call.
  auto published = [storeFilesVersion, ads = settings.ads, pitchOffer = settings.pitchOfferSwitch,
                    pitchStarterPack = settings.pitchStarterPackSwitch, rate = settings.rateSwitch] {
    std::map<std::string, std::string> keys;
    keys.emplace("android_ad_enabled", ads.adsEnabled ? "True" : "False");
    keys.emplace("android_offerwall_enabled", ads.offerWallEnabled ? "True" : "False");
    if (pitchOffer) keys.emplace("android_offer", "True");
    if (pitchStarterPack) keys.emplace("android_starterpack", "True");
    keys.emplace("android_rate", rate ? "True" : "False");
    // The daily-quest configuration served under
    // "Game+Config+Sheets/DailyQuest/V_<version>/DailyQuestServerData.txt".
    keys.emplace("DailyQuestVersion_v3", kDailyQuestConfigVersion);
    keys.emplace("currentPartyBusConfigVersion_Android", kPartyBusConfigVersion);
    // Get() is called once and its result kept, so the version compared with kNoVersion is the
    // very one sent. Until there is a version the key is left out altogether.
    if (std::string version = storeFilesVersion->Get(); version != storefiles::kNoVersion)
      keys.emplace(storefiles::kVersionKey, std::move(version));
    return keys;
  };
  // The e-mail accounts' codes and tokens and the web shop's orders keep the
  // time service's clock, so a test that moves it moves them too.
  std::function<std::int64_t()> now;
  // A given clock wins over nowUnixSeconds. With neither set, now stays an empty function, which
  // ChallengeModule, for one, replaces with the machine's clock.
  if (settings.clock)
    now = [clock = settings.clock] { return clock->Now(); };
  else
    now = settings.nowUnixSeconds;
  // Stays empty unless live windows are asked for, and the remote configuration then gets no clock
  // to move them by.
  remoteconfig::OfferWeekClock offerWeek;
  if (settings.liveOfferWindows) {
    std::shared_ptr<const timeservice::Clock> clock =
        settings.clock ? settings.clock : std::make_shared<const timeservice::Clock>(settings.nowUnixSeconds);
    // The lambda owns a share of the clock, so one made just above lives on after this function
    // returns.
    offerWeek = [clock] { return clock->Now(); };
  }
  // Only one of the two time service forms is built, by the same test that chose now, so that
  // service and the modules given now follow the same source. storeFilesVersion has to be the
  // pointer that published captured: with a separate object the time service would never see a
  // version the store files module sets.
  return {
      settings.clock ? timeservice::Module(settings.clock, published)
                     : timeservice::Module(settings.nowUnixSeconds, published),
      logupload::Module(),
      feedback::Module(),
      remoteconfig::Module({&cvaccounts::FillServedRecord, &webshop::FillServedRecord, &partners::FillServedRecord,
                            &partners::FillServedChallengeRecord},
                           std::move(offerWeek)),
      savedgames::Module(),
      accounts::Module(social::CloudScriptFunctions()),
      store::Module(),
      storefiles::Module(storeFilesVersion),
      ads::Module(settings.ads),
      cvaccounts::Module({.nowUnixSeconds = now}),
      webshop::Module({.nowUnixSeconds = now}),
      leagues::Module({.nowUnixSeconds = now}),
      partners::Module({.nowUnixSeconds = now}),
      partners::ChallengeModule({.nowUnixSeconds = now}),
      social::Module(),
  };
}

}  // namespace platform::backend
