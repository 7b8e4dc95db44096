#pragma once
// What the connectivity components ask of features built later. Each feature
// installs its link as an engine service
// (engine::Engine::Current().SetService<...>(...)) while the object it stands
// for exists; the components look it up at the moment of the call and skip
// the call when there is none, as the game skips a manager that is not in the
// scene. The plug-in starter uses the screen host's contracts::Social for the
// social SDK.

#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// The session service (SessionHandler); installed while SessionHandler.instance
// exists.
class ConnectivitySessionLink {
 public:
  virtual ~ConnectivitySessionLink() = default;
  // The statics SessionHandler.isServerTimeFetched and SessionHandler.isRunning.
  virtual bool isServerTimeFetched() = 0;
  virtual bool isRunning() = 0;
  // SessionHandler.instance.GetServerTime(): the fetch routine, which the
  // caller starts on itself.
  virtual engine::Routine GetServerTime() = 0;
};

// The party-bus converter (CoinToGemConverter); installed while
// CoinToGemConverter.instance exists.
class ConnectivityConverterLink {
 public:
  virtual ~ConnectivityConverterLink() = default;
  // The saved flag CoinToGemConverter.IsCoolDownPeriodOn.
  virtual bool IsCoolDownPeriodOn() = 0;
  // cityMapTimerObj, the timer shown on the city map; null when it has none.
  virtual engine::GameObject* cityMapTimerObj() = 0;
  virtual bool isTimerRunning() = 0;
  // The cool-down routine RunConverterTimer, which the caller starts on itself.
  virtual engine::Routine RunConverterTimer() = 0;
};

// The starter-pack offers (StarterPackOfferHandler); installed while the
// shared handler exists.
class ConnectivityStarterPackOfferLink {
 public:
  virtual ~ConnectivityStarterPackOfferLink() = default;
  // firebaseData is set and its cycleData list holds at least one offer cycle.
  virtual bool HasOfferCycles() = 0;
  virtual void ProcessData() = 0;
};

// The starter-pack popups (StarterPackPopupHandler.instance); installed while
// the handler exists.
class ConnectivityStarterPackPopupLink {
 public:
  virtual ~ConnectivityStarterPackPopupLink() = default;
  // eventOfferIcons is set and holds at least one icon.
  virtual bool HasEventOfferIcons() = 0;
  virtual void OnInternetConnectionRestored() = 0;
  virtual void RefreshAllWatchAdSlots() = 0;
};

// The customised interstitial decision (DataDependencies.CustomizedInterstitialManager).
class ConnectivityInterstitialLink {
 public:
  virtual ~ConnectivityInterstitialLink() = default;
  // The remote switch of customised interstitials.
  virtual bool IsFeatureEnabled() = 0;
  // An interstitial may be shown now.
  virtual bool ShallDisplayInterstitial() = 0;
};
