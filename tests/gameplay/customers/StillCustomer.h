#pragma once
// A customer character with every field the customer table, the kitchens and
// the level's end read and write, and none of its own life: it does not wake,
// walk or wait, so a test sets its state by hand. Header only: the test
// program links the customers.

#include "gameplay/customers/character/MoveCustomer.h"

class StillCustomer : public MoveCustomer {
  TRV_COMPONENT(StillCustomer, "StillCustomer")
 public:
  void Awake() override {}
  void OnEnable() override {}
  void Start() override {}
  void OnDisable() override {}
};
