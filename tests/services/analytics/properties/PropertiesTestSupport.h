#pragma once
// The player properties on a fresh engine (manual clock, empty memory
// preference store) with Global at its start values, a scripted network and
// Firebase, and a record of every user property Firebase received.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "services/analytics/properties/PlayerProperties.h"
#include "services/analytics/properties/PropertiesManager.h"
#include "services/analytics/properties/PropertyCatalogue.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace properties_test {

using TopicsAndProperties::PlayerProperties;
using TopicsAndProperties::PropertiesManager;
using TopicsAndProperties::PropertyCatalogue;
using Sent = std::pair<std::string, std::string>;

class PropertiesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    PropertiesManager::ResetForTests();
    Use(PropertyCatalogue::Load());
  }
  void TearDown() override {
    PropertiesManager::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  // The run's properties over `catalogue` and the scripted links below.
  void Use(PropertyCatalogue catalogue) {
    PlayerProperties::Links links;
    links.online = [this] { return online; };
    links.firebaseReady = [this] { return firebaseReady; };
    links.setUserProperty = [this](const std::string& name, const std::string& value) {
      if (failing.count(name)) throw std::runtime_error("Firebase refused " + name);
      sent.emplace_back(name, value);
    };
    properties_ = std::make_shared<PlayerProperties>(std::move(catalogue), std::move(links));
    engine().SetService<PlayerProperties>(properties_);
  }
  PlayerProperties& properties() { return *properties_; }

  void GoOnline() { online = firebaseReady = true; }
  void GoOffline() { online = false; }

  // What the store holds under key, as stored.
  std::optional<engine::PreferenceValue> Stored(std::string_view key) { return engine::PlayerPrefs::store().Get(key); }
  void Store(std::string_view key, engine::PreferenceValue value) {
    engine::PlayerPrefs::store().Set(key, std::move(value));
  }
  // The texts Firebase received for one property, in order.
  std::vector<std::string> SentFor(const std::string& name) const {
    std::vector<std::string> texts;
    for (const Sent& s : sent)
      if (s.first == name) texts.push_back(s.second);
    return texts;
  }

  bool online = false;
  bool firebaseReady = false;
  std::set<std::string> failing;
  std::vector<Sent> sent;

 private:
  std::shared_ptr<PlayerProperties> properties_;
};

}  // namespace properties_test
