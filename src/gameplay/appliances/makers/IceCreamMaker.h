#pragma once
// The ice-cream street's ice-cream maker: four nozzles over four cone slots,
// one flavour each (0 lavender, 1 raspberry, 2 caramel, 3 matcha). The player
// sets a candy-floss cone into a slot and switches its nozzle on; every 0.3 s
// a pouring step adds 0.3 s to the slot's poured time T. At the pour time P
// the ice cream is ready (its flavour goes on the cone, toppings may follow);
// 10 s more with the nozzle on makes it overflow; a ready ice cream left
// standing in its slot melts 20 s later. Overflowed and melted ice creams can
// only be thrown away.
//
// The ice-cream kitchen owns the slots' life: it lays them out and unlocks
// slots 2 and 3, sets P from the catalogue, switches the nozzles
// (StartPouring / StopPouring), and empties slots and fridge slots at the end
// of a level. What the maker needs of the kitchen (its fridge slots and the
// item in hand) goes through contracts::IceCreamKitchen; the flavour and melt
// pictures are the kitchen's sprite holder's (IcecreamKitchenManagerSprites).
//
// Every list is indexed by slot; an index outside a list addresses nothing.
//
// Main thread only.

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

class ProductManager;

class IceCreamMaker : public engine::Behaviour {
  TRV_COMPONENT(IceCreamMaker, "IceCreamMaker")
 public:
  static constexpr int kSlots = 4;
  static constexpr float kStepSeconds = 0.3f;
  // The poured time after which the stream shows in the cone.
  static constexpr float kPouringLookAfter = 0.7f;
  // How long past P a step still finds the ice cream ready.
  static constexpr float kReadyWindow = 0.5f;
  // Seconds of pouring past P until the cone overflows.
  static constexpr float kOverflowAfter = 10.0f;
  // Seconds standing ready until the drips show, and until it melts.
  static constexpr float kMeltDripsAfter = 16.0f;
  static constexpr float kMeltAfter = 20.0f;
  static constexpr float kIceDropDelay = 1.0f;

  static inline engine::Ref<IceCreamMaker> _instance;
  static IceCreamMaker* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // --- Scene data, by slot
  // The cone slots; child 0 is the ice cream built there (a ProductManager
  // with the children "IceCream" and "WaffleCone"), beside a child
  // "IceCreamMaker" that names the slot's flavour (IcecreamMakerDetails).
  std::vector<engine::Ref<engine::Transform>> slab;
  std::vector<engine::Ref<engine::GameObject>> icecreamWaffleCone;  // shown while a cone stands in the slot
  std::vector<engine::Ref<engine::GameObject>> greenIndicator;      // shown once fully poured
  // The pouring stream; its child "ice drop" is the drip into an empty slot.
  std::vector<engine::Ref<engine::ParticleSystem>> icecreamMakerparticle;
  std::vector<engine::Ref<engine::ParticleSystem>> meltParticle;  // overflow and melting drips
  std::vector<engine::Ref<engine::SpriteRenderer>> iccreammakerOn;
  std::vector<engine::Ref<engine::SpriteRenderer>> iccreammakerOff;

  // The nozzle switches, which the kitchen's tap turns.
  std::vector<bool> isicecreamOnOff = std::vector<bool>(kSlots, false);
  // The first level's lesson: the lavender ice cream waits, ready, for the
  // nozzle to be switched off (the kitchen's switch clears it).
  bool isIceCreamPrepared = false;

  // --- Shared by the street's scenes; the kitchen's set-up zeroes them each level
  static inline float icecreemMakerPreparationtime = 0;                                                  // P, seconds
  static inline std::vector<float> currentPreparationsTimeIcecreams = std::vector<float>(kSlots, 0.0f);  // T
  static inline std::vector<float> timerForIcecreaMmelt = std::vector<float>(kSlots, 0.0f);              // M
  static inline bool Lavenderready = false;
  static inline bool raspberry = false;
  static inline bool caramelready = false;
  static inline bool matchaReady = false;
  static void ResetForTests();

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // One pouring step of each slot, run by name every kStepSeconds.
  void Preparelavender();
  void PrepareRaspberry();
  void PreparerCaramel();
  void PrepareMatcha();
  // The melt timer of a slot whose ice cream became ready.
  engine::Routine ClaculateTimeAfterIcecreammade(int index);
  void IcecreamMakerOnOffLight(int index);
  engine::Routine StartParticleIceDrop(int index1);
  // Empties the cone in a slot (end of level); the melt time is left as it is.
  void ResetIcecreamInIcecreamMaker(int index);
  void ResetIcecreamInStorage(int index);
  // Empties a cone holder (a slot's or a fridge slot's child 0) whose cone
  // was moved out or served, and lets go of the item in hand.
  void ResetIceCremCone(engine::Transform* item);
  engine::Routine StopParticle(int id);

  // --- The nozzle switch's side
  // Starts slot k's pouring steps when a cone stands there that has not
  // overflowed, clearing its ready flag first; false when it does not start.
  bool StartPouring(int k);
  void StopPouring(int k);
  // Cancels the four slots' pouring steps.
  void StopAllPouring();

  // The slot's flavour: its pouring step's name, its ingredient id, the
  // ingredient entry its pictures' level is read from, its ready flag.
  static const char* PreparationOf(int k);
  static int FlavourIdOf(int k);
  static int FlavourEntryOf(int k);
  static bool* ReadyFlagOf(int k);

  // The ice cream built in slot k (child 0 of slab[k]), null when none.
  engine::GameObject* IceCreamIn(int k) const;

 private:
  void PouringStep(int k);
  void StartMeltTimer(int k);
  // The slot's flavour picture at the flavour's level (3 in super-chef mode).
  static engine::SpritePtr FlavourSprite(int k);
  static engine::SpritePtr MeltSprite(int k);

  std::vector<engine::Coroutine> meltTimers_ = std::vector<engine::Coroutine>(kSlots);
};
