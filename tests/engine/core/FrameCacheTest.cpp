// What the frame keeps between calls must never show an old answer: the
// per-object component table after adds, removes and destroys, and the
// per-phase behaviour lists against the order the frame always called in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "support/EngineTest.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

Journal& log() {
  static Journal j;
  return j;
}

class Shape : public Behaviour {
 public:
  virtual std::string Kind() const = 0;
};
class Square : public Shape {
  TRV_COMPONENT(Square, "Test.Square")
 public:
  std::string Kind() const override { return "square"; }
};
class Circle : public Shape {
  TRV_COMPONENT(Circle, "Test.Circle")
 public:
  std::string Kind() const override { return "circle"; }
};
// Not a component type: an interface some components have.
class Named {
 public:
  virtual ~Named() = default;
  virtual std::string Label() const = 0;
};
class Tag : public Component, public Named {
  TRV_COMPONENT(Tag, "Test.Tag")
 public:
  std::string Label() const override { return "tag"; }
};

// A behaviour with the interface behind its behaviour part, so the two sit
// apart in the object.
class LabelledCircle : public Circle, public Named {
  TRV_COMPONENT(LabelledCircle, "Test.LabelledCircle")
 public:
  std::string Label() const override { return "circle " + std::to_string(number); }
  int number = 0;
};

// Adds a Circle to its own object in Start, after others looked it up.
class AddsCircleInStart : public Behaviour {
  TRV_COMPONENT(AddsCircleInStart, "Test.AddsCircleInStart")
 public:
  void Start() override { gameObject()->AddComponent<Circle>(); }
};

std::vector<std::string> Kinds(const GameObject* go) {
  std::vector<std::string> out;
  for (Shape* s : go->GetComponents<Shape>()) out.push_back(s->Kind());
  return out;
}

class FrameCacheTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    log().clear();
  }
};

TEST_F(FrameCacheTest, LookupsByTypeFollowAddsRemovesAndDestroys) {
  GameObject* go = GameObject::Create("Holder");
  // Asked before anything is there: the empty answer must not stick.
  EXPECT_EQ(go->GetComponent<Shape>(), nullptr);
  EXPECT_EQ(go->GetComponent<Named>(), nullptr);

  auto* square = go->AddComponent<Square>();
  EXPECT_EQ(go->GetComponent<Shape>(), square) << "a lookup by base class finds the derived component";
  EXPECT_EQ(go->GetComponent<Circle>(), nullptr);
  auto* circle = go->AddComponent<Circle>();
  auto* tag = go->AddComponent<Tag>();
  EXPECT_EQ(go->GetComponent<Circle>(), circle);
  EXPECT_EQ(go->GetComponent<Named>(), tag) << "a lookup by an interface finds the component that has it";
  EXPECT_EQ(Kinds(go), (std::vector<std::string>{"square", "circle"}));

  // Queued for destruction: still there until the frame ends, as always.
  Destroy(square);
  EXPECT_EQ(go->GetComponent<Shape>(), square);
  Step();
  EXPECT_EQ(go->GetComponent<Shape>(), circle) << "a removed component is no longer found";
  EXPECT_EQ(go->GetComponent<Square>(), nullptr);
  EXPECT_EQ(Kinds(go), (std::vector<std::string>{"circle"}));

  DestroyImmediate(tag);
  EXPECT_EQ(go->GetComponent<Named>(), nullptr) << "destroyed at once, gone at once";
  EXPECT_EQ(go->GetComponent<Tag>(), nullptr);

  auto* second = go->AddComponent<Square>();
  EXPECT_EQ(Kinds(go), (std::vector<std::string>{"circle", "square"})) << "component order after a re-add";
  EXPECT_EQ(go->GetComponent<Shape>(), circle);
  EXPECT_EQ(go->GetComponent<Square>(), second);

  Ref<GameObject> ref(go);
  Destroy(go);
  Step();
  EXPECT_FALSE(ref);
}

// A type test is answered once for each concrete type and its answer used
// for every object of that type: each object must still get its own
// component, found where it sits, and the types that are no T none.
TEST_F(FrameCacheTest, ATypeTestAnsweredOnceForAConcreteTypeFindsEachObjectsOwnComponent) {
  std::vector<LabelledCircle*> circles;
  std::vector<Tag*> tags;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 4; ++i) {
    GameObject* go = GameObject::Create("Holder" + std::to_string(i));
    tags.push_back(go->AddComponent<Tag>());
    circles.push_back(go->AddComponent<LabelledCircle>());
    circles.back()->number = i;
    objects.push_back(go);
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const GameObject* go = objects[static_cast<size_t>(i)];
    const std::vector<Named*> named = go->GetComponents<Named>();
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0], static_cast<Named*>(tags[static_cast<size_t>(i)]));
    EXPECT_EQ(named[1], static_cast<Named*>(circles[static_cast<size_t>(i)]));
    EXPECT_EQ(named[1]->Label(), "circle " + std::to_string(i));
    EXPECT_EQ(go->GetComponent<Shape>(), circles[static_cast<size_t>(i)]);
    EXPECT_EQ(go->GetComponent<Square>(), nullptr);
  }
  std::vector<std::string> labels;
  for (Named* n : FindObjectsOfType<Named>()) labels.push_back(n->Label());
  EXPECT_EQ(labels,
            (std::vector<std::string>{"tag", "circle 0", "tag", "circle 1", "tag", "circle 2", "tag", "circle 3"}));
  EXPECT_EQ(FindObjectOfType<Square>(), nullptr);
}

TEST_F(FrameCacheTest, AComponentAddedInStartIsFoundByTheNextLookup) {
  GameObject* go = GameObject::Create("Holder");
  go->AddComponent<AddsCircleInStart>();
  EXPECT_EQ(go->GetComponent<Circle>(), nullptr);
  EXPECT_EQ(go->GetComponent<Shape>(), nullptr);
  Step();
  ASSERT_NE(go->GetComponent<Circle>(), nullptr);
  EXPECT_EQ(go->GetComponent<Shape>(), go->GetComponent<Circle>());
  EXPECT_EQ(go->GetComponentInParent<Shape>(), go->GetComponent<Circle>());
}

TEST_F(FrameCacheTest, ACopyAnswersWithItsOwnComponents) {
  GameObject* go = GameObject::Create("Source");
  auto* square = go->AddComponent<Square>();
  EXPECT_EQ(go->GetComponent<Shape>(), square);
  GameObject* copy = Instantiate(go);
  ASSERT_NE(copy->GetComponent<Shape>(), nullptr);
  EXPECT_NE(copy->GetComponent<Shape>(), square);
  EXPECT_EQ(copy->GetComponent<Shape>()->gameObject(), copy);
}

// Each records the phases it overrides; None overrides none.
class UpdateOnly : public Behaviour {
  TRV_COMPONENT(UpdateOnly, "Test.UpdateOnly")
 public:
  void Update() override { log().push_back(name() + ".Update"); }
};
class LateOnly : public Behaviour {
  TRV_COMPONENT(LateOnly, "Test.LateOnly")
 public:
  void LateUpdate() override { log().push_back(name() + ".LateUpdate"); }
};
class FixedOnly : public Behaviour {
  TRV_COMPONENT(FixedOnly, "Test.FixedOnly")
 public:
  void FixedUpdate() override { log().push_back(name() + ".FixedUpdate"); }
};
class AllPhases : public Behaviour {
  TRV_COMPONENT(AllPhases, "Test.AllPhases")
 public:
  void Update() override { log().push_back(name() + ".Update"); }
  void LateUpdate() override { log().push_back(name() + ".LateUpdate"); }
  void FixedUpdate() override { log().push_back(name() + ".FixedUpdate"); }
};
class None : public Behaviour {
  TRV_COMPONENT(None, "Test.None")
};
// Inherits its parent class's Update without overriding it again.
class InheritsUpdate : public UpdateOnly {
  TRV_COMPONENT(InheritsUpdate, "Test.InheritsUpdate")
};

TEST_F(FrameCacheTest, EachPhaseVisitsWhatOverridesItInCreationOrder) {
  constexpr unsigned kAll = Behaviour::kUpdate | Behaviour::kLateUpdate | Behaviour::kFixedUpdate;
  // Only GCC lets the overridden phases be read from the virtual table; built
  // with another compiler every behaviour is in every phase, and the calls
  // below are the same.
#if defined(__GNUC__) && !defined(__clang__)
  auto phases = [](unsigned overridden) { return overridden; };
#else
  auto phases = [](unsigned) { return kAll; };
#endif
  GameObject* go = GameObject::Create("Probe");
  EXPECT_EQ(go->AddComponent<None>()->PhasesOverridden(), phases(0u));
  EXPECT_EQ(go->AddComponent<UpdateOnly>()->PhasesOverridden(), phases(Behaviour::kUpdate));
  EXPECT_EQ(go->AddComponent<LateOnly>()->PhasesOverridden(), phases(Behaviour::kLateUpdate));
  EXPECT_EQ(go->AddComponent<FixedOnly>()->PhasesOverridden(), phases(Behaviour::kFixedUpdate));
  EXPECT_EQ(go->AddComponent<InheritsUpdate>()->PhasesOverridden(), phases(Behaviour::kUpdate));
  EXPECT_EQ(go->AddComponent<AllPhases>()->PhasesOverridden(), kAll);
  Destroy(go);
  Step();
  log().clear();

  // Interleaved objects: the calls of each phase keep creation order.
  GameObject::Create("A")->AddComponent<AllPhases>();
  GameObject::Create("B")->AddComponent<LateOnly>();
  GameObject::Create("C")->AddComponent<UpdateOnly>();
  GameObject::Create("D")->AddComponent<None>();
  GameObject::Create("E")->AddComponent<FixedOnly>();
  GameObject::Create("F")->AddComponent<InheritsUpdate>();
  GameObject* g = GameObject::Create("G");
  g->AddComponent<AllPhases>();
  Step(1, 0.02f);  // Start comes after the fixed step: the first frame has none of these
  log().clear();
  Step(1, 0.02f);  // one fixed step of 0.02 s
  EXPECT_EQ(log(), (Journal{"A.FixedUpdate", "E.FixedUpdate", "G.FixedUpdate", "A.Update", "C.Update", "F.Update",
                            "G.Update", "A.LateUpdate", "B.LateUpdate", "G.LateUpdate"}));

  // A destroyed one drops out; the others keep their places.
  log().clear();
  Destroy(GameObject::Find("C"));
  Step(1, 0.02f);
  EXPECT_EQ(log(), (Journal{"A.FixedUpdate", "E.FixedUpdate", "G.FixedUpdate", "A.Update", "C.Update", "F.Update",
                            "G.Update", "A.LateUpdate", "B.LateUpdate", "G.LateUpdate"}))
      << "queued for destruction still updates in its frame";
  log().clear();
  Step(1, 0.02f);
  EXPECT_EQ(log(), (Journal{"A.FixedUpdate", "E.FixedUpdate", "G.FixedUpdate", "A.Update", "F.Update", "G.Update",
                            "A.LateUpdate", "B.LateUpdate", "G.LateUpdate"}));
}

// Switches another behaviour on or off from its own Update.
class Switcher : public Behaviour {
  TRV_COMPONENT(Switcher, "Test.Switcher")
 public:
  Behaviour* target = nullptr;
  bool turnOn = true;
  void Update() override {
    log().push_back(name() + ".Update");
    if (target) target->set_enabled(turnOn);
    target = nullptr;
  }
};
// Turns itself off and on again in its own Update.
class Flicker : public Behaviour {
  TRV_COMPONENT(Flicker, "Test.Flicker")
 public:
  void Update() override {
    log().push_back(name() + ".Update");
    set_enabled(false);
    set_enabled(true);
  }
};

TEST_F(FrameCacheTest, AHiddenOrDisabledBehaviourComesBackAtItsOwnPlace) {
  GameObject* screen = GameObject::Create("Screen");
  GameObject::Create("A")->AddComponent<UpdateOnly>();
  GameObject* b = GameObject::Create("B");
  b->transform()->SetParent(screen->transform());
  b->AddComponent<AllPhases>();
  GameObject::Create("C")->AddComponent<UpdateOnly>();
  auto* d = GameObject::Create("D")->AddComponent<UpdateOnly>();
  Step();
  log().clear();

  // Hidden for some frames, then shown: B comes back between A and C, in
  // every phase, and D, off and on again, after C.
  screen->SetActive(false);
  d->set_enabled(false);
  Step(2, 0.02f);
  EXPECT_EQ(log(), (Journal{"A.Update", "C.Update", "A.Update", "C.Update"}));
  log().clear();
  d->set_enabled(true);
  screen->SetActive(true);
  Step(1, 0.02f);
  EXPECT_EQ(log(), (Journal{"B.FixedUpdate", "A.Update", "B.Update", "C.Update", "D.Update", "B.LateUpdate"}));
}

TEST_F(FrameCacheTest, ABehaviourSwitchedDuringThePassRunsThisFrameOnlyWhenItsPlaceIsStillToCome) {
  struct Case {
    const char* what;
    bool switcherFirst;  // the switcher is created before its target
    bool turnOn;
    Journal frame;  // the frame in which the target is switched
  };
  const Case cases[] = {
      {"switched on, later in order: runs this frame", true, true, {"S.Update", "T.Update", "Z.Update"}},
      {"switched on, earlier in order: waits for the next frame", false, true, {"S.Update", "Z.Update"}},
      {"switched off, later in order: does not run", true, false, {"S.Update", "Z.Update"}},
      {"switched off, earlier in order: had run", false, false, {"T.Update", "S.Update", "Z.Update"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* s = GameObject::Create("S");
    GameObject* t = GameObject::Create("T");
    Switcher* switcher = nullptr;
    UpdateOnly* target = nullptr;
    if (c.switcherFirst) {
      switcher = s->AddComponent<Switcher>();
      target = t->AddComponent<UpdateOnly>();
    } else {
      target = t->AddComponent<UpdateOnly>();
      switcher = s->AddComponent<Switcher>();
    }
    GameObject::Create("Z")->AddComponent<UpdateOnly>();
    Step();  // each has started
    target->set_enabled(!c.turnOn);
    Step();
    log().clear();
    switcher->target = target;
    switcher->turnOn = c.turnOn;
    Step();
    EXPECT_EQ(log(), c.frame);
    log().clear();
    Step();
    const Journal next = !c.turnOn         ? Journal{"S.Update", "Z.Update"}
                         : c.switcherFirst ? Journal{"S.Update", "T.Update", "Z.Update"}
                                           : Journal{"T.Update", "S.Update", "Z.Update"};
    EXPECT_EQ(log(), next) << "the next frame";
    for (const char* name : {"S", "T", "Z"}) Destroy(GameObject::Find(name));
    Step();
    log().clear();
  }
}

TEST_F(FrameCacheTest, ABehaviourThatTurnsItselfOffAndOnInItsUpdateRunsOnceAFrame) {
  GameObject::Create("A")->AddComponent<UpdateOnly>();
  GameObject::Create("F")->AddComponent<Flicker>();
  GameObject::Create("Z")->AddComponent<UpdateOnly>();
  Step();
  log().clear();
  Step(2);
  EXPECT_EQ(log(), (Journal{"A.Update", "F.Update", "Z.Update", "A.Update", "F.Update", "Z.Update"}));
}

}  // namespace
