#pragma once
// CampaignsService: the one object that answers contracts::Campaigns for the
// run. It stands on the registry's campaign objects (CampaignHandlers.h):
// the campaign and programme records from remote configuration, the saved
// campaign progression (which the cloud copy carries), the popup gate
// (PopupConditions.h), and the programme's final reward (TropheeReward.h).
// Main thread.

#include <optional>
#include <string>

#include "contracts/Campaigns.h"
#include "contracts/Store.h"
#include "services/campaigns/CampaignViews.h"
#include "services/campaigns/PopupConditions.h"
#include "services/campaigns/TropheeReward.h"

namespace engine {
class Engine;
}
namespace store {
struct IapFailSignal;
}

namespace campaigns {

class CampaignsService : public contracts::Campaigns {
 public:
  // Listens for the store's purchase answers for the campaigns' products.
  CampaignsService();
  ~CampaignsService() override;

  bool IsShowPopupConditionMet() override;
  bool IsTropheeActive(contracts::TropheePlacement placement) override;
  std::optional<std::string> KinoaProgressionData() override;
  // A restored record that does not read is logged and changes nothing.
  void set_KinoaProgressionData(const std::string& json) override;
  bool ShowQueuedPopup(contracts::CampaignQueueKind kind) override;
  bool OnBack() override;

  // A campaign from the campaign client (or a test, or the developer
  // tools): it replaces the one held, and its popup's queue flag is raised.
  void DeliverCampaign(KinoaCampaign campaign);
  const std::optional<KinoaCampaign>& Campaign() const { return campaign_; }
  // The held campaign's rewards, once for the player per campaign id: listed
  // as paid and saved before they are paid. False for another id or a paid one.
  bool PayCampaignReward(const std::string& uuid);
  // A two-offer campaign's box, once per box, the same way.
  bool PayOfferBox(const std::string& uuid, int box);
  // A milestone the campaign's score has reached, once per milestone.
  bool CollectMilestone(const std::string& uuid, const std::string& milestoneId);
  // A two-offer campaign's store box: asks the store for its product with
  // the loader up. The store pays the product from its own catalogue when it
  // has validated the purchase; the box is then listed as taken (nothing more
  // is paid here). False for a box that is no store box, or taken.
  bool BuyOfferBox(const std::string& uuid, int box);
  // The loader's wait ran out, or the player left it: the purchase counts as
  // failed for the screens (a later answer of the store still marks the box).
  void OnPurchaseWaitOver();
  bool IsOfferBoxPaid(const std::string& uuid, int box) const;
  bool IsMilestoneCollected(const std::string& uuid, const std::string& milestoneId) const;
  // The first milestone the score reached that is not collected; null for none.
  const KinoaMilestone* NextMilestoneToCollect() const;
  // The held campaign may still give something: not over at `nowUnix`
  // (server seconds), and its offer (one of its two offers, one of its
  // milestones) not all paid.
  bool IsOfferOpen(int64_t nowUnix) const;
  // Moves on with every delivery and payment, for the views that follow them.
  int version() const { return version_; }

  Corvane::Tarvello::Trophee::TropheeRewardHandler& TropheeReward() { return trophee_; }
  // Sends each placement's OnTropheeGratificationUpdated: shown where the
  // programme is on, that placement's screen is up and its final reward is
  // not paid yet.
  void PublishProgrammeBadges();
  // The placement's final reward (by its name), earned: paid once and its
  // notice shown; false where the programme is off or it was paid.
  bool ClaimProgrammeReward(const std::string& placement);

 private:
  void OnIapSuccessful(const contracts::IapSuccessfulSignal& signal);
  void OnIapFail(const store::IapFailSignal& signal);
  // Pays `rewards` once for the player under `key`: listed as paid and saved first.
  bool PayOnce(const std::string& key, std::vector<contracts::RewardsData> rewards);
  bool IsPaid(const std::string& key) const;

  Corvane::Tarvello::Trophee::TropheeRewardHandler trophee_;
  std::optional<KinoaCampaign> campaign_;
  // The product a campaign purchase waits for; empty while none does.
  std::string pendingSku_;
  int version_ = 0;
};

// The run's campaigns: the registry's objects over their stand-ins and the
// events' popup questions for the gate.
void InstallCampaignsForRun(engine::Engine& engine, CampaignsService* serving, EventPopupProbes probes);

}  // namespace campaigns
