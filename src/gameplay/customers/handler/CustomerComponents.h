#pragma once
// The two small components every customer character carries besides its
// MoveCustomer: which record it shows (CustomerID) and what kind of person it
// is (CustomerCharacterstics). The kitchens read both when they serve.

#include <string>

#include "engine/core/Component.h"

class CustomerID : public engine::Behaviour {
  TRV_COMPONENT(CustomerID, "CustomerID")
 public:
  // Names of the daily quests' regulars, searched in this order in the name of
  // the character's animator object; the first match gives 1 to 6.
  static constexpr const char* kRegularNames[] = {"Xander", "Samantha", "Kobe", "Sophia", "Abeni", "Charlotte"};
  // The space street has no named regulars.
  static constexpr int kStreetWithoutRegulars = 14;

  // id of the customer record the character currently shows; written when a
  // customer is placed.
  int ID = 0;
  // Which named regular this character is, 1 to 6; -1 for none.
  int iCustomerDailyQuestID = -1;

  // 1 to 6 for a name holding one of the regulars' names, else -1.
  static int RegularNumberFromName(const std::string& animatorObjectName);

  // Start rather than Awake: the character's animator is set by its own
  // component, whose Awake may come after this one's.
  void Start() override;
};

class CustomerCharacterstics : public engine::Behaviour {
  TRV_COMPONENT(CustomerCharacterstics, "CustomerCharacterstics")
 public:
  bool isWearingGlasses = false;
  bool isKid = false;
  bool isWoman = false;
};
