#pragma once
// The typed form of the level data, for authoring levels inside a scene. The
// level session reads none of it (it reads the JSON files through LevelData);
// its fields name the cells of a level file's customer rows.

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

struct CustomerDetails {
  int customerID = 0;
  int noOfItems = 0;
  float waitTime = 0.0f;   // seconds
  float spawnTime = 0.0f;  // the level clock's second from which the customer may come
  std::vector<int> itemID;
};

struct LevelDetailList {
  int levelNumber = 0;
  float completionTime = 0.0f;  // seconds
  int levelTarget = 0;          // one-star target, coins
  std::vector<CustomerDetails> customerDetails;
};

class LevelHandler : public engine::Behaviour {
  TRV_COMPONENT(LevelHandler, "LevelHandler")
 public:
  std::vector<LevelDetailList> levelDetails;
};

// A key with any value; the daily quests' parser collects such pairs.

class CustomerData {
 public:
  CustomerData() = default;
  CustomerData(std::string key, std::any obj) : Key(std::move(key)), Obj(std::move(obj)) {}

  const std::string& key() const { return Key; }
  void set_key(std::string value) { Key = std::move(value); }
  const std::any& obj() const { return Obj; }
  void set_obj(std::any value) { Obj = std::move(value); }

  std::string Key;
  std::any Obj;
};
