/*
 * Turns upgrade records and the game mode into the numbers a cooking run needs, and wraps changes
 * to scene objects so that a dead object or a missing component is skipped. The makers call these
 * free functions from their setup code and their coroutines. Nothing is cached here: levels,
 * capacities and waits are worked out again at the moment of the call.
 */
#include "gameplay/appliances/makers/MakerDetail.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "state/global/Global.h"

namespace makers {

int InPlay(int savedLevel) { return SuperChef() ? 3 : savedLevel; }

// A missing record gives 0, so a fill loop bounded by it does nothing. With level 1 bought,
// super-chef mode reads the capacity at level 3.
int Capacity(int applianceRow) {
  const ApplianceUpgrade* r = Appliance(applianceRow);
  return r ? ValueAtLevel(r->capacity, InPlay(r->upgradeLevel)) : 0;
}
int PreparationSeconds(int applianceRow) {
  const ApplianceUpgrade* r = Appliance(applianceRow);
  return r ? ValueAtLevel(r->preprationTime, r->upgradeLevel) : 0;
}

// Super-chef time wins over a lesson: the tutorial time replaces the wait only with that mode off.
// The flag is set together with the seconds, so the sound and the wait agree.
RunWait WaitFor(int applianceRow, const std::vector<InGameBoardingIDs>& steps) {
  RunWait w;
  w.seconds = SuperChef() ? static_cast<float>(Global::superChefModeCookingTime)
                          : static_cast<float>(PreparationSeconds(applianceRow));
  if (!SuperChef() && TutorialPlaying() && StepIn(steps)) {
    w.seconds = Global::ftueCookingTime;
    w.tutorialTime = true;
  }
  return w;
}

void PlayOnScreen(SoundState state, bool useCustomFtueTime) {
  if (InGameScreen()) PlaySound(state, useCustomFtueTime);
}

bool RendererEnabled(engine::GameObject* go) {
  engine::SpriteRenderer* r = RendererOf(go);
  return r && r->enabled();
}
void EnableRenderer(engine::GameObject* go) {
  if (engine::SpriteRenderer* r = RendererOf(go)) r->set_enabled(true);
}
void EnableBoxCollider(engine::GameObject* go, bool on) {
  if (!engine::IsAlive(go)) return;
  if (auto* c = go->GetComponent<engine::BoxCollider>()) c->set_enabled(on);
}
engine::GameObject* FirstChild(engine::GameObject* go) {
  if (!engine::IsAlive(go) || go->transform()->childCount() == 0) return nullptr;
  return go->transform()->GetChild(0)->gameObject();
}
void MoveTo(engine::GameObject* go, const engine::Transform* place) {
  if (engine::IsAlive(go) && engine::IsAlive(place)) go->transform()->set_localPosition(place->localPosition());
}

// With a capacity of 4 and 3 slots this logs the warning and returns 3; with a capacity of 2 it
// returns 2 silently.
int BatchWithin(int applianceRow, int slots, const char* tag, const char* items, const char* places,
                const char* fills) {
  const int batch = Capacity(applianceRow);
  if (batch <= slots) return batch;
  engine::Log::Warning(std::string(tag) + " a batch of " + std::to_string(batch) + " " + items + " but " +
                       std::to_string(slots) + " " + places + ": " + fills);
  return slots;
}

void PlaceLamp(engine::GameObject* lamp, const engine::Transform* place) {
  if (!engine::IsAlive(lamp) || !engine::IsAlive(place)) return;
  lamp->transform()->set_localPosition(place->localPosition());
  lamp->transform()->set_localRotation(place->localRotation());
}

void SizeStackMachineCollider(engine::GameObject* machine, int upgradelevel) {
  if (!engine::IsAlive(machine)) return;
  auto* box = machine->GetComponent<engine::BoxCollider>();
  if (!box) return;
  // Centre and width change together: level 1 spans x from -1.46 to 0.92, the other levels from
  // -1.135 to 0.795. Height and depth stay the same.
  if (upgradelevel == 1) {
    box->set_center({-0.27f, 0.21f, -0.43f});
    box->set_size({2.38f, 1.76f, 0.93f});
  } else {
    box->set_center({-0.17f, 0.17f, -0.43f});
    box->set_size({1.93f, 1.76f, 0.93f});
  }
}

// Digits are tried by value, not by their position in the name: "Bowl_21" gives 1, because '1' is
// looked for before '2'.
int StackSlotFromName(const std::string& name) {
  if (name.find('0') != std::string::npos) return 0;
  if (name.find('1') != std::string::npos) return 1;
  if (name.find('2') != std::string::npos) return 2;
  if (name.find('3') != std::string::npos) return 3;
  return 0;
}

void FillNames(std::vector<std::string>& table, std::vector<std::string> names) {
  if (table.empty()) table = std::move(names);
}

std::vector<std::string> Levels(const std::string& base) { return {base + "0", base + "1", base + "2", base + "3"}; }

IngredientDetails* DetailsOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<IngredientDetails>() : nullptr;
}

}  // namespace makers
