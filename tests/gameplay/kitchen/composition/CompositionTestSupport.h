#pragma once
// The street composition tests build on the plate tests' street (templates,
// plate slots, upgrade tables, sound manager) and add what the composition
// routines ask of the kitchens: a recording tutorial, the kitchens' links and
// sprite holders, and upgrade tables whose numbers tell the entries apart.
//
// Upgrade tables filled by Standard(street): ingredient entry k costs k + 1
// coins at level 0 and 100 more per level; appliance entry k has capacity
// 200 + 10k and preparation time 500 + 10k at level 0, plus the level.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sound/SoundState.h"
#include "contracts/Tutorial.h"
#include "contracts/kitchens/BBQKitchen.h"
#include "contracts/kitchens/RamenKitchen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/PlatesTestSupport.h"

namespace composition_test {

using plates_test::PlateParts;

// The tutorial: a step plays while `playing`; every hide and show is
// recorded, and a shown step becomes the current one.
struct RecordingTutorial : contracts::Tutorial {
  bool Exists() override { return true; }
  bool playing = false;
  InGameBoardingIDs step = InGameBoardingIDs::defaultID;
  bool disableTimer = true;
  float lessonStart = 0.0f;
  bool squareCake = false;
  bool glazedSquareCake = false;
  std::vector<std::string> calls;  // "hide 149", "show 150"

  bool onBoardingPlaying() override { return playing; }
  void set_onBoardingPlaying(bool value) override { playing = value; }
  InGameBoardingIDs currentBoardingID() override { return step; }
  void HideInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    calls.push_back("hide " + std::to_string(id));
  }
  void DisplayInGameOnBoarding(InGameBoardingIDs step_) override {
    const int id = static_cast<int>(step_);
    calls.push_back("show " + std::to_string(id));
    step = step_;
  }
  void set_disableTimer(bool value) override { disableTimer = value; }
  float timeBeforeOnBoarding() override { return lessonStart; }
  bool orderedSquareCake() override { return squareCake; }
  bool orderedGlazedSquareCake() override { return glazedSquareCake; }
};

// The barbecue and ramen kitchens' tutorial flag, one recorder for both.
struct RecordingFlag : contracts::BBQKitchen, contracts::RamenKitchen {
  int sets = 0;
  void set_ingredientSetOnPlate(bool value) override { sets += value ? 1 : 0; }
};

// Four pictures "<name>_0" to "<name>_3", one per upgrade level.
inline std::vector<engine::SpritePtr> Pictures(const std::string& name) {
  std::vector<engine::SpritePtr> pictures;
  for (int level = 0; level < 4; ++level)
    pictures.push_back(engine::Sprite::Placeholder(name + "_" + std::to_string(level)));
  return pictures;
}

// The name of the picture an object shows; empty for none.
inline std::string PictureOf(const engine::GameObject* object) {
  const auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
  return renderer && renderer->sprite() ? renderer->sprite()->name() : std::string();
}

// What one sequence of drops should leave on a plate.
struct Outcome {
  std::string key;
  int price;
  int xp;
  int product;  // the matched dish; -1 when the plate matches nothing
};

// One of the plate's composition steps, run for the id of a dropped piece.
using ComposeStep = void (*)(ProductManager&, int);

class CompositionTest : public plates_test::PlatesTest {
 protected:
  void SetUp() override {
    PlatesTest::SetUp();
    tutorial = std::make_shared<RecordingTutorial>();
    engine().SetService<contracts::Tutorial>(tutorial);
  }

  // The street's templates and its standard upgrade tables.
  void Street(int street, int ingredientEntries = 12, int applianceEntries = 6) {
    BuildStreet(street);
    for (int k = 0; k < ingredientEntries; ++k) upgrades->Ingredient(street, k, {k + 1, k + 101, k + 201, k + 301});
    for (int k = 0; k < applianceEntries; ++k)
      upgrades->Appliance(street, k, {200 + 10 * k, 201 + 10 * k, 202 + 10 * k, 203 + 10 * k},
                          {500 + 10 * k, 501 + 10 * k, 502 + 10 * k, 503 + 10 * k});
  }
  void SetIngredientLevel(int entry, int level) { upgrades->ingredients[{Global::cityID, entry}].upgradeLevel = level; }
  void SetApplianceLevel(int entry, int level) { upgrades->appliances[{Global::cityID, entry}].upgradeLevel = level; }

  // A plate whose record takes ingredients (the kitchens lay a plate out
  // before anything goes on it).
  PlateParts OpenPlate(const std::vector<int>& pieceIds, int slotId = 0) {
    PlateParts parts = Plate(pieceIds, slotId);
    parts.plate->canPutIngredients = true;
    return parts;
  }

  // A piece under `parent`, hidden, with a sprite renderer.
  engine::GameObject* Piece(engine::Transform* parent, const std::string& name, int ingredientId) {
    auto* piece = engine::GameObject::Create(name, parent);
    piece->AddComponent<IngredientDetails>()->ID = ingredientId;
    piece->AddComponent<engine::SpriteRenderer>();
    piece->SetActive(false);
    return piece;
  }

  // The clips the composition played since the last call, against the clips
  // of the expected sounds (members sharing a clip cannot be told apart).
  void ExpectSounds(const std::vector<SoundState>& expected, const std::string& context = "") {
    std::vector<engine::AudioClipPtr> want;
    for (const SoundState s : expected) want.push_back(sound->ClipAt(SoundStateInfoOf(s).slot));
    EXPECT_EQ(TakeSounds(), want) << context;
  }

  static void ExpectOutcome(const ProductManager& plate, const Outcome& want, const std::string& context) {
    EXPECT_EQ(plate.spriteName, want.key) << context;
    EXPECT_EQ(plate.productPrice, want.price) << context;
    EXPECT_EQ(plate.XP, want.xp) << context;
    EXPECT_EQ(plate.matched, want.product != -1) << context;
    EXPECT_EQ(plate.productID, want.product) << context;
  }

  std::shared_ptr<RecordingTutorial> tutorial;
};

}  // namespace composition_test
