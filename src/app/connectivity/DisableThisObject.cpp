/*
 * Hides its object each time it is enabled and again on either of two signals. The subscriptions
 * run from Awake to OnDestroy, not from enable to disable, so they outlast the hiding.
 */
#include "app/connectivity/DisableThisObject.h"

#include <string>
#include <utility>

#include "app/localisation/Localization.h"
#include "contracts/Ads.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
}

void DisableThisObject::Awake() {
  auto& hub = Hub::Me();
  // Both signals share a handler without parameters, so the SkuId of a purchase plays no part.
  hub.SubscribeSignal<contracts::SetHUDIconState>(this, &DisableThisObject::DisableObject);
  hub.SubscribeSignal<contracts::IapSuccessfulSignal>(this, &DisableThisObject::DisableObject);
}

void DisableThisObject::OnEnable() {
  DisableObject();
  // The decision installed at the moment of use, so a manager installed later
  // is found and a removed one is never called.
  contracts::Ads& manager = contracts::Get<contracts::Ads>();
  // The caption keeps its laid-out text unless all three conditions hold, a text element being one
  // of them.
  if (manager.IsCustomizedInterstitialEnabled() && interstitalAdCustomText && manager.ShallDisplayInterstitial()) {
    std::string caption = Localization::Get(kRemoveInterstitialAdsKey);
    if (Localization::IsArabicSelected()) caption = Localization::ArabicFix(caption, false);
    interstitalAdCustomText->set_text(std::move(caption));
  }
}

void DisableThisObject::OnDestroy() {
  auto& hub = Hub::Me();
  // Mirrors the pairs made in Awake, so that the hub keeps no handler for a destroyed object.
  hub.UnsubscribeSignal<contracts::SetHUDIconState>(this, &DisableThisObject::DisableObject);
  hub.UnsubscribeSignal<contracts::IapSuccessfulSignal>(this, &DisableThisObject::DisableObject);
}

void DisableThisObject::DisableObject() { gameObject()->SetActive(false); }
