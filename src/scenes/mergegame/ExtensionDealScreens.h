#pragma once
// The merge event's extension deal, offered by the end flow of an event whose
// time ran out with levels left to play, once per event (opening the offer
// marks the event). The offer shows the extra days, the token multiplier,
// the price and the regular price; Buy asks the store for the deal's product
// under a loader that keeps the close cross and the back key from leaving
// while the store answers. The store's purchase road extends the event on the
// back end's record of the purchase; the offer then opens the event again. A
// cancelled or failed purchase leaves the event ended and says so, and the
// offer can be bought or closed again. Closing the offer asks whether to give
// it up: keeping it (or the back key) returns to the offer, giving it up
// opens the expiry screen in its place.

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/merge/port/MergeEventStateHandler.h"

namespace contracts {
struct IapSuccessfulSignal;
}
namespace store {
struct IapFailSignal;
struct IapInitializedSignal;
}

namespace mergegame {

class MergeEventExtensionView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(MergeEventExtensionView, "Corvane.Modules.MergeEvent.View.EventExtensionView")
 public:
  engine::Ref<engine::ui::Button> buyButton;
  engine::Ref<engine::ui::Text> txtBuyPrice, txtNonOfferPrice, txtExtraTime, txtTokenMultiplier, txtDescription;
  // What became of the last tap (no connection, the purchase did not go through).
  engine::Ref<engine::ui::Text> txtMessage;
  std::string keyExtraTime = "MergeEvent_ExtensionExtraTime";
  std::string keyTokenMultiplier = "MergeEvent_ExtensionTokens";
  std::string keyDescription = "MergeEvent_ExtensionText";
  // A purchase started here that the store has not answered yet.
  bool isWaitingForIap = false;

  // Marks the running event as offered (kept on the device).
  void Init();
  void UpdateView();
  void OnBuyButtonClicked();
  // Asks whether to give the offer up; nothing while a purchase waits.
  void OnCloseButtonClick() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The offer's texts (again when the language changes).
  void FillTexts();
  void OnIapSuccessful(const contracts::IapSuccessfulSignal& signal);
  void OnIapFail(const store::IapFailSignal& signal);
  // The store fetched products it did not know: the prices again.
  void OnPricesKnown(const store::IapInitializedSignal& signal);
  void ShowMessage(const std::string& key);
  void SetWaiting(bool waiting);
  bool listening_ = false;
};

class MergeEventExtensionCancelView : public Corvane::Modules::MergeEvent::UIView {
  TRV_COMPONENT(MergeEventExtensionCancelView, "Corvane.Modules.MergeEvent.View.EventExtensionCancellationConfirmation")
 public:
  engine::Ref<engine::ui::Text> txtDescription;
  std::string keyConfirm = "MergeEvent_ExtensionGiveUpText";

  void UpdateView();
  // Keeps the offer: back to it.
  void OnPositiveButtonClick();
  // Gives the offer up: the expiry screen in its place.
  void OnNegativeClick();
  bool HandleBackButton() override;
  void OnEnable() override;
  void OnDisable() override;
};

void RegisterExtensionDealScreens();

}  // namespace mergegame
