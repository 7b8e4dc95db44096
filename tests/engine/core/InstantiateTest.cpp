/*
 * Copies objects and registered prefabs with Instantiate and checks what the copy shares with its
 * source and what it owns. Item carries references into and out of its own tree, Recorder writes
 * callbacks to the shared journal, and FrameCounter counts updates. The tests build a source,
 * clear the journal where waking matters, make the copy, then compare fields, poses or journal
 * entries.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/EngineTest.h"

using namespace engine;
using coretest::journal;
using coretest::Recorder;

namespace {
// Holds one field for each way a copied reference can behave, plus a plain value.
class Item : public Behaviour {
  TRV_COMPONENT(Item, "Tests.Item")
  int price = 0;
  Ref<GameObject> ownChild;  // points into the item's own tree
  Ref<GameObject> outside;   // points elsewhere
  // References inside a container, to show that remapping reaches its elements as well as single
  // fields.
  std::vector<Ref<Item>> self;
  // Records the name at the moment Awake runs, which shows that the copy already has its new name
  // by then.
  std::string seenNameInAwake;
  void Awake() override { seenNameInAwake = gameObject()->name(); }
};
}  // namespace

class InstantiateTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so anything it might journal is cleared too. The journal is
    // static and outlives each test, so old entries would otherwise leak in.
    EngineTest::SetUp();
    journal().clear();
  }
};

TEST_F(InstantiateTest, CopyBringsChildrenComponentsAndRemapsInnerReferences) {
  auto* shelf = GameObject::Create("Shelf");
  auto* src = GameObject::Create("Item");
  auto* topping = GameObject::Create("Topping", src->transform());
  topping->SetActive(false);
  auto* item = src->AddComponent<Item>();
  item->price = 7;
  item->ownChild = topping;
  item->outside = shelf;
  // The item refers to itself, so the copy's element has to point at the copy, not back at the
  // source.
  item->self.push_back(item);
  src->transform()->set_position({3, 4, 0});

  GameObject* copy = Instantiate(src);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Item(Clone)");
  auto* ci = copy->GetComponent<Item>();
  ASSERT_NE(ci, nullptr);
  EXPECT_NE(ci, item);
  EXPECT_EQ(ci->price, 7);
  EXPECT_EQ(ci->seenNameInAwake, "Item(Clone)") << "Awake of the copy runs before the caller renames it";
  // The child is hidden, and this lookup works because the transform's Find also sees inactive
  // children.
  EXPECT_EQ(ci->ownChild.get(), copy->transform()->Find("Topping")->gameObject());
  EXPECT_FALSE(ci->ownChild->activeSelf());
  EXPECT_EQ(ci->outside.get(), shelf);
  ASSERT_EQ(ci->self.size(), 1u);
  EXPECT_EQ(ci->self[0].get(), ci);
  EXPECT_EQ(copy->transform()->position(), Vector3(3, 4, 0));

  // The suffix is appended to whatever name the source has, so it builds up.
  GameObject* copyOfCopy = Instantiate(copy);
  EXPECT_EQ(copyOfCopy->name(), "Item(Clone)(Clone)");
}

TEST_F(InstantiateTest, UnderAParentKeepsLocalValues) {
  auto* parent = GameObject::Create("Plate");
  parent->transform()->set_position({10, 0, 0});
  auto* src = GameObject::Create("Sauce");
  src->transform()->set_position({1, 0, 0});
  // The source's (1, 0, 0) is taken as local to the new parent, so the copy does not keep the
  // source's place in the world.
  GameObject* copy = Instantiate(src, parent->transform());
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 0, 0));
  GameObject* placed = Instantiate(src, Vector3(5, 5, 0), Quaternion::identity());
  EXPECT_EQ(placed->transform()->position(), Vector3(5, 5, 0));
}

TEST_F(InstantiateTest, InactiveTemplateGivesInactiveCopyThatWakesOnActivation) {
  auto* src = GameObject::Create("Hidden");
  // The source is active here, so it wakes inside AddComponent, before the label is set. The clear
  // below drops those entries.
  src->AddComponent<Recorder>()->label = "Src";
  src->SetActive(false);
  journal().clear();
  GameObject* copy = Instantiate(src);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_TRUE(journal().empty());
  copy->SetActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"Src.Awake", "Src.OnEnable"}));
}

TEST_F(InstantiateTest, PrefabTemplatesNeverWakeAndCopiesDo) {
  int built = 0;
  // The builder holds a reference to the local counter and runs on the first Instantiate, so the
  // test can see when and how often that happens.
  RegisterPrefab("Customer", [&built] {
    ++built;
    auto* root = GameObject::Create("Customer");
    auto* r = root->AddComponent<Recorder>();
    r->label = "Customer";
    GameObject::Create("Callout", root->transform());
    return root;
  });
  EXPECT_TRUE(Engine::Current().HasPrefab("Customer"));
  EXPECT_FALSE(Engine::Current().HasPrefab("Nobody"));
  EXPECT_EQ(built, 0) << "asking whether it is registered built the template";
  journal().clear();
  GameObject* a = Instantiate("Customer");
  GameObject* b = Instantiate("Customer");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(built, 1) << "the template is built once";
  EXPECT_EQ(a->name(), "Customer(Clone)");
  EXPECT_NE(a->transform()->Find("Callout"), nullptr);
  // Two copies give two pairs. A template that woke would add a third, under the default label, as
  // its label is set after AddComponent.
  EXPECT_EQ(journal(),
            (std::vector<std::string>{"Customer.Awake", "Customer.OnEnable", "Customer.Awake", "Customer.OnEnable"}));
  EXPECT_EQ(GameObject::Find("Customer"), nullptr) << "the template is in no scene";
  EXPECT_NE(b, a);

  // The capture has to exist before the failing call, which logs an error naming the prefab and
  // returns null.
  LogCapture log;
  EXPECT_EQ(Instantiate("Nobody"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "Nobody"));
}

namespace {
class FrameCounter : public Behaviour {
  TRV_COMPONENT(FrameCounter, "Tests.FrameCounter")
  int updates = 0;
  void Update() override { ++updates; }
};
}  // namespace

// The engine's own lists may grow while copies are added; the references it
// moves then must stay with their behaviours, or the copy would update twice
// a frame and the original never. Copies are made at every list size so that
// some of them land on a growth.
TEST_F(InstantiateTest, EveryCopyAndItsOriginalUpdateOnceAFrame) {
  std::vector<GameObject*> originals;
  std::vector<GameObject*> copies;
  // Each round adds two behaviours, so the list passes through the sizes 1 to 80.
  for (int i = 0; i < 40; ++i) {
    GameObject* original = GameObject::Create("Original");
    original->AddComponent<FrameCounter>();
    originals.push_back(original);
    copies.push_back(Instantiate(original));
  }
  Step(1, 0.25f);
  // A mixed-up reference would show as 2 on one side and 0 on the other, so both are checked.
  for (size_t i = 0; i < originals.size(); ++i) {
    EXPECT_EQ(originals[i]->GetComponent<FrameCounter>()->updates, 1) << "original " << i;
    EXPECT_EQ(copies[i]->GetComponent<FrameCounter>()->updates, 1) << "copy " << i;
  }
}
