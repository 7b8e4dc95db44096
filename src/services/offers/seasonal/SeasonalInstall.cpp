#include "services/offers/seasonal/SeasonalInstall.h"

#include <exception>
#include <memory>
#include <string>

#include "contracts/Store.h"
#include "core/registry/DependencyResolver.h"
#include "core/remoteconfig/IVarWrapper.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/liveops/remoteconfig/RemoteConfigSignals.h"
#include "services/offers/seasonal/HolidayEventsService.h"
#include "services/offers/seasonal/SeasonalCalendar.h"
#include "services/offers/seasonal/SeasonalOffers.h"
#include "services/store/controller/PackIdentifiers.h"

namespace offers::seasonal {

using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;

void ApplySeasonalRecord(const std::string& text) {
  if (text.empty()) {
    engine::Log::Info("[RC] " + std::string(kSeasonalOffersKey) + " is not set; the seasonal offers stay off");
    return;
  }
  if (std::optional<SeasonalWindows> windows = SeasonalWindows::Parse(text)) ApplyWindows(*windows);
}

namespace {

void ReadSeasonalRecord(const RemoteConfigActivatedSignal&) {
  std::shared_ptr<IVarWrapper> remote = ::DependencyResolver::Resolve<IVarWrapper>();
  if (!remote) return;
  std::string text;
  try {
    text = remote->GetValue(kSeasonalOffersKey).StringValue();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[RC] ") + kSeasonalOffersKey + " could not be read: " + e.what());
    return;
  }
  ApplySeasonalRecord(text);
}

// A granted purchase of a Christmas or Chinese New Year pack counts against
// that offer's limit (the store grants each transaction once).
void CountSeasonalPurchase(const contracts::IapSuccessfulSignal& signal) {
  const std::optional<store::PackRequested> pack = store::PackForProductId(signal.SkuId);
  if (!pack) return;
  const int id = static_cast<int>(*pack);
  if (id >= static_cast<int>(store::PackRequested::christmasOffer_coinpack2) &&
      id <= static_cast<int>(store::PackRequested::christmasOffer_gempack5)) {
    ChristmasOffer::set_OfferBuyCounterDuringChristmas(ChristmasOffer::OfferBuyCounterDuringChristmas() + 1);
  } else if (id >= static_cast<int>(store::PackRequested::chineseOffer_coinPack2) &&
             id <= static_cast<int>(store::PackRequested::easterOffer_comboPack)) {
    ChineseNewYearEvent::set_OfferBuyCounterDuringChineseEvent(
        ChineseNewYearEvent::OfferBuyCounterDuringChineseEvent() + 1);
  }
}

}  // namespace

void InstallSeasonalForRun(engine::Engine& engine) {
  engine.SetService<contracts::HolidayEvents>(std::make_shared<HolidayEventsService>());
  // Each run starts with the built-in windows and every switch off, until
  // remote configuration says otherwise.
  ApplyWindows(SeasonalWindows{});
  SeasonalOffers::DestroyInstance();
  SeasonalOffers::EnsureInstance();
  const auto listener = engine::Delegate<const RemoteConfigActivatedSignal&>(&ReadSeasonalRecord);
  Hub::Me().UnsubscribeSignal<RemoteConfigActivatedSignal>(listener);
  Hub::Me().SubscribeSignal<RemoteConfigActivatedSignal>(listener);
  const auto counter = engine::Delegate<const contracts::IapSuccessfulSignal&>(&CountSeasonalPurchase);
  Hub::Me().UnsubscribeSignal<contracts::IapSuccessfulSignal>(counter);
  Hub::Me().SubscribeSignal<contracts::IapSuccessfulSignal>(counter);
}

}  // namespace offers::seasonal
