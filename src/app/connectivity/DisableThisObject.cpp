#include "app/connectivity/DisableThisObject.h"

#include <string>
#include <utility>

#include "app/connectivity/ConnectivityLinks.h"
#include "core/signals/SharedSignals.h"
#include "app/localisation/Localization.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
}

void DisableThisObject::Awake() {
  auto& hub = Hub::Me();
  hub.SubscribeSignal<SetHUDIconState>(this, &DisableThisObject::DisableObject);
  hub.SubscribeSignal<IapSuccessfulSignal>(this, &DisableThisObject::DisableObject);
}

void DisableThisObject::OnEnable() {
  DisableObject();
  ConnectivityInterstitialLink* manager =
      interstitialManager ? interstitialManager : engine::FindCurrentService<ConnectivityInterstitialLink>();
  if (manager && manager->IsFeatureEnabled() && interstitalAdCustomText && manager->ShallDisplayInterstitial()) {
    std::string caption = Localization::Get(kRemoveInterstitialAdsKey);
    if (Localization::IsArabicSelected()) caption = Localization::ArabicFix(caption, false);
    interstitalAdCustomText->set_text(std::move(caption));
  }
}

void DisableThisObject::OnDestroy() {
  auto& hub = Hub::Me();
  hub.UnsubscribeSignal<SetHUDIconState>(this, &DisableThisObject::DisableObject);
  hub.UnsubscribeSignal<IapSuccessfulSignal>(this, &DisableThisObject::DisableObject);
}

void DisableThisObject::DisableObject() { gameObject()->SetActive(false); }
