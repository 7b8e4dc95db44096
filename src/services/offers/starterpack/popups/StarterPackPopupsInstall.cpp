/*
 * Joins the popups to the offer manager at start-up, when the manager's header is found at build
 * time. An adapter turns the manager's record into the plain offers the popups read, looking the
 * manager up afresh on each call, while three hooks carry bundle checks, requests to open an offer
 * and purchase notices the other way, to the bundle and popup handlers. Without that header, only
 * the bundle handler is registered and the popup handler's run state reset.
 */
#include "services/offers/starterpack/popups/StarterPackPopupsInstall.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "services/offers/starterpack/popups/StarterPackBundleHandler.h"
#include "services/offers/starterpack/popups/StarterPackOfferSource.h"
#include "services/offers/starterpack/popups/StarterPackPopupHandler.h"

// The offer manager, its countdowns and its icons live beside the popups;
// while they are not part of the build the popups have no offers.
#if __has_include("services/offers/starterpack/offer/StarterPackOfferHandler.h")
#define TARVELLO_STARTER_PACK_MANAGER 1
#include "core/net/LLServerDateTime.h"
#include "services/offers/starterpack/offer/StarterPackIcons.h"
#include "services/offers/starterpack/offer/StarterPackOfferHandler.h"
#endif

namespace offers::starterpack {

#if defined(TARVELLO_STARTER_PACK_MANAGER)
namespace {

// The popups' view of the offer manager (StarterPackOfferHandler).
class ManagerOfferSource : public StarterPackOfferSource {
 public:
  bool HasRecord() const override { return Record() != nullptr; }
  bool KillSwitch() const override { return Record() && Record()->killSwitch; }
  std::string BundleVersion() const override { return Record() ? Record()->bundleVersion : std::string{}; }
  // Gives one entry per cycle, in record order and with closed windows included, so an index into
  // this list is also an index into cycleData.
  std::vector<StarterPackPopupOffer> Offers() const override {
    std::vector<StarterPackPopupOffer> offers;
    const StarterPackFirebaseData* record = Record();
    if (!record) return offers;
    // The clock is read once, so every cycle's window is judged against the same moment.
    const engine::DateTime now = LLUtilities::ServerDateTime::Now();
    for (const StaterPackCycleData& cycle : record->cycleData) {
      StarterPackPopupOffer offer;
      offer.offerId = cycle.offerId;
      offer.prefabName = cycle.prefabName;
      offer.eventIconName = cycle.eventIconName;
      offer.canDisplayAtGameStart = cycle.canDisplayAtGameStart;
      offer.canDisplayAtLevelWin = cycle.canDisplayAtLevelWin;
      offer.canDisplayAtLevelLose = cycle.canDisplayAtLevelLose;
      offer.windowLive = StaterPackCycleData::IsOfferWindowLive(cycle, now);
      offers.push_back(std::move(offer));
    }
    return offers;
  }
  bool IsOfferActive(int position) const override {
    StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing();
    // A position without a cycle counts as not active. A non-null cycle implies a non-null
    // manager, so the return below needs no second check.
    const StaterPackCycleData* cycle = manager ? manager->CycleAt(position) : nullptr;
    return cycle && manager->IsOfferActive(cycle);
  }
  bool IsAnyOfferActive() const override {
    StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing();
    return manager && manager->IsOfferActive();
  }
  void SetCurrentDisplayCycleIndex(int position) override {
    if (StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing())
      manager->CurrentDisplayCycleIndex = position;
  }
  void ProcessData() override {
    if (StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing()) manager->ProcessData();
  }
  // Goes through Instance() where the other calls use Existing(), and returns the address of the
  // manager's own event. The pointer is good only as long as that manager lives.
  engine::Event<int>* OfferTimerEnded() override { return &StarterPackOfferHandler::Instance()->offerTimerEnded; }

 private:
  // Null stands both for no manager and for a manager without data, so callers need one test. The
  // result points into the manager's optional, so use it within the call and don't keep it.
  static const StarterPackFirebaseData* Record() {
    StarterPackOfferHandler* manager = StarterPackOfferHandler::Existing();
    return manager && manager->firebaseData() ? &*manager->firebaseData() : nullptr;
  }
};

// Each hook is a single assignable function, so linking again replaces the earlier one instead of
// adding to it. The lambdas look for the popup handler when they fire, not here, so linking
// doesn't depend on one existing yet.
void LinkTheOfferManager() {
  SetStarterPackOfferSource(std::make_shared<ManagerOfferSource>());
  StarterPackOfferHandler::bundleCheck = [] { StarterPack_BundleHandler::CheckBundle(); };
  StarterPackIconHandler::openOfferPopup = [](int offerId) {
    if (StarterPackPopupHandler* popups = StarterPackPopupHandler::instance()) popups->OpenOfferPopup(offerId);
  };
  // The purchase is granted by the receiver; its popup closes and the next queued offer shows.
  StarterPackEventHandler::onPurchaseNotice = [](const std::string&) {
    if (StarterPackPopupHandler* popups = StarterPackPopupHandler::instance()) popups->DisablePopup();
  };
}

}  // namespace
#endif

void InstallStarterPackPopupsForRun(engine::Engine& engine) {
  (void)engine;
  // Built on its first use (the offer manager's first check).
  StarterPack_BundleHandler::Register();
  StarterPackPopupHandler::ResetRun();
#if defined(TARVELLO_STARTER_PACK_MANAGER)
  LinkTheOfferManager();
#endif
}

}  // namespace offers::starterpack
