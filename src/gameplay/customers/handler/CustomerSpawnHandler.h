#pragma once
// The counter places where customers stand, one CustomerSpawnDetail each, and
// the search for a free one. One handler per street scene.
//
// A place cycles free -> busy (a customer is placed there) -> free (the
// player collects its coins, or the customer leaves without paying). In the
// super-chef and ticketed chef event modes the coins are collected at once by
// CheckEmpty, which ticks every frame in the level's steps while the handler
// is enabled (gameplay/level/session/LevelTicks.h). Main thread only.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Transform.h"

class CustomerSpawnDetail {
 public:
  CustomerSpawnDetail(int customerID, int ID, engine::Transform* pTransform, bool isBusy)
      : customerID(customerID), ID(ID), placeTransform(pTransform), isBusy(isBusy) {}

  // id of the record standing at or walking to the place; the place's own
  // number until its first customer; -1 after its coins were collected.
  int customerID;
  int ID;  // the place's number, its index in placeDetails
  // Where the customer stands; the coin pile under it is its first child.
  engine::Ref<engine::Transform> placeTransform;
  bool isBusy;

  int CustomerID() const { return customerID; }
  void set_CustomerID(int v) { customerID = v; }
  int PlaceID() const { return ID; }
  void set_PlaceID(int v) { ID = v; }
  engine::Transform* PlaceTransform() const { return placeTransform.get(); }
  void set_PlaceTransform(engine::Transform* v) { placeTransform = v; }
  bool IsBusy() const { return isBusy; }
  void set_IsBusy(bool v) { isBusy = v; }
};

class CustomerSpawnHandler : public engine::Behaviour {
  TRV_COMPONENT(CustomerSpawnHandler, "CustomerSpawnHandler")
 public:
  // The copy of the busy states has this many entries; a street has at most
  // this many places.
  static constexpr int kMaxPlaces = 4;

  // The registered handler; when none is registered, the first one found in
  // the loaded scene (then registered). Null when the scene has none.
  static CustomerSpawnHandler* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static void ResetForTests();

  // --- Scene settings ---------------------------------------------------------------
  std::vector<engine::Ref<engine::Transform>> place;  // at most 4
  // Per place number: the coins a served customer leaves there (with a
  // CoinValue) and the tip marker shown with them.
  std::vector<engine::Ref<engine::GameObject>> coinObj;
  std::vector<engine::Ref<engine::GameObject>> tipObj;

  // --- State --------------------------------------------------------------------------
  // One record per entry of place, same order; built when the handler is created.
  std::vector<CustomerSpawnDetail> placeDetails;
  // Per place number, the busy states as CheckEmpty last saw them.
  std::array<bool, kMaxPlaces> busy{};

  // The number of a free place, or -1. During a tutorial step the place is
  // fixed by street; otherwise a start place is drawn at random and the
  // places from it to the last are searched (places before it wait for a
  // later draw).
  int GetEmptySpawnPlace();
  // The per-frame refresh of busy and, in the chef event modes, the automatic
  // coin collection.
  void CheckEmpty();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void CollectCoinsAt(CustomerSpawnDetail& spot, int d);
  void SetBusyCopy(int d, bool value);

  static inline engine::Ref<CustomerSpawnHandler> _instance;
};
