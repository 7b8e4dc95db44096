/*
 * Fills the slots' hooks with functions that ask the running offer manager, looked up afresh on
 * each call. An offer is handed out as a copy, so a slot holds no pointer into the manager's
 * records. The three manager hooks also move the two clock forwarders onto the current manager, so
 * ticks reach the slots once one of these hooks has run. Installing clears earlier hooks and
 * listeners, so it has to come before any slot subscribes.
 */
#include "services/offers/starterpack/slots/StarterPackSlotsInstall.h"

#include "engine/bundle/AssetBundle.h"
#include "engine/core/Engine.h"
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"
#include "services/offers/starterpack/popups/StarterPackBundleHandler.h"
#include "services/offers/starterpack/slots/StarterPackSlots.h"

namespace offers::starterpack {

namespace {

void ForwardTimerRefresh() { StarterPackSlotOffers::onOfferTimerRefresh().Invoke(); }
void ForwardTimerEnded(int position) { StarterPackSlotOffers::offerTimerEnded().Invoke(position); }

// The manager the slots listen to. It lives for the run, but a later copy
// may take over as the instance; the forwarders follow it.
StarterPackOfferHandler* ListenedManager() {
  static engine::Ref<StarterPackOfferHandler> listened;
  StarterPackOfferHandler* now = StarterPackOfferHandler::Existing();
  // The same manager as last time is left alone; adding the forwarders again could deliver one
  // tick twice.
  if (listened.get() == now) return now;
  if (StarterPackOfferHandler* before = listened.get()) {
    before->onOfferTimerRefresh.Remove(&ForwardTimerRefresh);
    before->offerTimerEnded.Remove(&ForwardTimerEnded);
  }
  listened = engine::Ref<StarterPackOfferHandler>(now);
  if (now) {
    now->onOfferTimerRefresh.Add(&ForwardTimerRefresh);
    now->offerTimerEnded.Add(&ForwardTimerEnded);
  }
  return now;
}

std::optional<SlotOffer> SlotOfferOf(int offerId) {
  StarterPackOfferHandler* manager = ListenedManager();
  if (!manager) return std::nullopt;
  const StaterPackCycleData* cycle = manager->GetCycleData(offerId);
  if (!cycle) return std::nullopt;
  SlotOffer offer;
  offer.offerId = cycle->offerId;
  offer.CTA_count = cycle->CTA_count;
  offer.buttonBehavior = cycle->buttonBehavior;
  // An offer may lack either single pack; its optional then stays empty while the rest is still
  // filled.
  if (const store::catalogue::SpecialBundleData* coins = manager->GetCoinBundle(offerId)) offer.coinBundle = *coins;
  if (const store::catalogue::SpecialBundleData* gems = manager->GetGemsBundle(offerId)) offer.gemsBundle = *gems;
  offer.offerData = cycle->offerData;
  offer.comboData = cycle->comboData;
  return offer;
}

}  // namespace

void InstallStarterPackSlotsForRun(engine::Engine& /*engine*/) {
  // A new run: nothing of the last run's manager is kept.
  StarterPackSlotOffers::Current() = StarterPackSlotOffers{};
  StarterPackSlotOffers::onOfferTimerRefresh().Clear();
  StarterPackSlotOffers::offerTimerEnded().Clear();
  [[maybe_unused]] StarterPackSlotOffers& offers = StarterPackSlotOffers::Current();
  offers.GetCycleData = &SlotOfferOf;
  // Without a manager the position is 0, and below the time left is 0 seconds.
  offers.CurrentDisplayCycleIndex = [] {
    StarterPackOfferHandler* manager = ListenedManager();
    return manager ? manager->CurrentDisplayCycleIndex : 0;
  };
  offers.GetTimeRemainingForDisplay = [] {
    StarterPackOfferHandler* manager = ListenedManager();
    return manager ? manager->GetTimeRemainingForDisplay().TotalSeconds() : 0.0;
  };
  // Asked on each call, since the bundle may load later. A missing handler, bundle or entry ends
  // in no text, for which CTAVariantLayoutsFor gives the default variants.
  offers.ctaVariantsText = []() -> std::optional<std::string> {
    std::shared_ptr<StarterPack_BundleHandler> handler = StarterPack_BundleHandler::Resolve();
    engine::AssetBundlePtr bundle = handler ? handler->bundleData() : nullptr;
    std::shared_ptr<engine::TextAsset> text = bundle ? bundle->LoadTextAsset(kCTAVariantsEntry) : nullptr;
    if (!text) return std::nullopt;
    return text->text();
  };
}

}  // namespace offers::starterpack
