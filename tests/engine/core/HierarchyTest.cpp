/*
 * Builds small object trees by hand and checks the engine's answers about them: lookups by name,
 * path, tag and component, sibling order, activation through parents, and points carried between
 * local and world space. Each fixture case creates its objects with GameObject::Create and links
 * them through transforms, so creation order sets sibling and root order until a test moves
 * something. The small component types give lookups a base, an exact type and an interface to ask
 * for. The MathTest cases use no fixture and pin the vector tolerance and turn order that the pose
 * checks rest on.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Recorder.h"
#include "engine/core/FindEach.h"
#include "support/EngineTest.h"

using namespace engine;

class HierarchyTest : public testing_support::EngineTest {};

// The id tells instances apart when a lookup hands back a pointer to the shared base type.
class Marker : public Behaviour {
  TRV_COMPONENT(Marker, "Tests.Marker")
  int id = 0;
};

// Inherits id, so a search for Marker has to match this type as well, while a search for SubMarker
// must pass over a plain Marker.
class SubMarker : public Marker {
  TRV_COMPONENT(SubMarker, "Tests.SubMarker")
};

TEST_F(HierarchyTest, ChildrenByIndexNameAndPath) {
  auto* kitchen = GameObject::Create("Kitchen");
  auto* counter = GameObject::Create("Counter", kitchen->transform());
  auto* plate = GameObject::Create("Plate_0", counter->transform());
  // Hidden by its own flag while its parents stay shown, which separates the two kinds of search
  // below: the transform's own Find still reaches it, the global one does not.
  GameObject::Create("Plate_1", counter->transform())->SetActive(false);

  EXPECT_EQ(kitchen->transform()->childCount(), 1);
  EXPECT_EQ(counter->transform()->GetChild(0)->gameObject(), plate);
  // Counter has two children, at 0 and 1, so 2 is the first index out of range. The hidden plate
  // counts as a child.
  EXPECT_THROW(counter->transform()->GetChild(2), std::out_of_range);
  EXPECT_EQ(kitchen->transform()->Find("Counter/Plate_0")->gameObject(), plate);
  EXPECT_NE(kitchen->transform()->Find("Counter/Plate_1"), nullptr) << "Transform.Find sees inactive children";
  EXPECT_EQ(kitchen->transform()->Find("Counter/Nope"), nullptr);
  EXPECT_EQ(plate->transform()->root(), kitchen->transform());
  EXPECT_EQ(plate->transform()->GetSiblingIndex(), 0);

  EXPECT_EQ(GameObject::Find("Plate_0"), plate);
  // Without a leading slash the first name of a path may match at any depth. Counter is not a
  // root, yet this path finds the plate, and the same path with a slash gives null.
  EXPECT_EQ(GameObject::Find("Counter/Plate_0"), plate);
  EXPECT_EQ(GameObject::Find("/Kitchen/Counter/Plate_0"), plate);
  EXPECT_EQ(GameObject::Find("/Counter/Plate_0"), nullptr) << "a leading slash starts at a root";
  EXPECT_EQ(GameObject::Find("Plate_1"), nullptr) << "global find sees active objects only";
}

// Of several shown objects of one name, a search finds the first in
// hierarchy order: depth first, roots in their order, a hidden branch
// skipped; a path narrows it to the namesake under the named parents.
TEST_F(HierarchyTest, ASearchByNameFindsTheFirstShownNamesake) {
  auto* left = GameObject::Create("Left");
  auto* hidden = GameObject::Create("Hidden", left->transform());
  GameObject::Create("Coin", hidden->transform());
  hidden->SetActive(false);
  // The inner Create runs first, so Shelf becomes Left's second child, after Hidden. A walk
  // therefore passes the hidden Coin before it reaches this one.
  auto* deep = GameObject::Create("Coin", GameObject::Create("Shelf", left->transform())->transform());
  auto* right = GameObject::Create("Right");
  auto* later = GameObject::Create("Coin", right->transform());
  auto* top = GameObject::Create("Coin", GameObject::Create("Tray", right->transform())->transform());

  EXPECT_EQ(GameObject::Find("Coin"), deep) << "the first root's shown branch comes first";
  // Two shown Coins come earlier in the walk, under Shelf and Right. Neither has a parent called
  // Tray, so the search has to go on past them.
  EXPECT_EQ(GameObject::Find("Tray/Coin"), top);
  EXPECT_EQ(GameObject::Find("Right/Coin"), later);
  // This changes Left's own flag and not that of the Coin below it, so the search must judge a
  // Coin by its whole parent chain.
  left->SetActive(false);
  EXPECT_EQ(GameObject::Find("Coin"), later) << "a hidden root is skipped";
  later->SetActive(false);
  EXPECT_EQ(GameObject::Find("Coin"), top);
  top->SetActive(false);
  EXPECT_EQ(GameObject::Find("Coin"), nullptr);
}

// Several searches made in one walk answer each as its own search would, as
// objects are hidden one after another: the walk must neither stop at the
// first answer nor keep going past a branch Find would skip.
TEST_F(HierarchyTest, SearchesMadeTogetherAnswerAsEachAlone) {
  auto* left = GameObject::Create("Left");
  auto* hidden = GameObject::Create("Hidden", left->transform());
  GameObject::Create("Coin", hidden->transform());
  hidden->SetActive(false);
  auto* shelf = GameObject::Create("Shelf", left->transform());
  GameObject::Create("Coin", shelf->transform());
  auto* right = GameObject::Create("Right");
  auto* later = GameObject::Create("Coin", right->transform());
  auto* tray = GameObject::Create("Tray", right->transform());
  auto* top = GameObject::Create("Coin", tray->transform());

  // The list mixes the cases that could disturb each other in one walk: the same name twice, a
  // name found nowhere, a root path that matches (/Right) and one that does not (/Coin, as no Coin
  // is a root), and a path through a hidden branch. Each keeps its own slot in the result.
  const std::vector<std::string_view> paths = {"Coin",  "Tray/Coin", "Right/Coin", "/Right",           "Missing",
                                               "/Coin", "Coin",      "Shelf/Coin", "/Left/Shelf/Coin", "Hidden/Coin"};
  // The hides add up, since nothing is shown again between rounds. By the fourth round Left, the
  // later Coin and Tray are hidden, so no Coin can be found although /Right still can. After the
  // fifth, every path must give null.
  const std::vector<std::pair<const char*, GameObject*>> hides = {{"all shown", nullptr},
                                                                  {"the first root hidden", left},
                                                                  {"a later namesake hidden", later},
                                                                  {"a branch hidden", tray},
                                                                  {"the last root hidden", right}};
  for (const auto& [what, hide] : hides) {
    SCOPED_TRACE(what);
    if (hide) hide->SetActive(false);
    // The slots start out holding a real object instead of null. If FindEach left the slot of an
    // unmatched path unwritten, the stale pointer would differ from the null that Find returns.
    std::vector<GameObject*> together(paths.size(), top);
    FindEach(paths, together);
    for (size_t i = 0; i < paths.size(); ++i) EXPECT_EQ(together[i], GameObject::Find(paths[i])) << paths[i];
  }
}

// The order goes from A B C to C A B, then C B A, then C A B, as each move takes one child out and
// puts it back elsewhere.
TEST_F(HierarchyTest, SiblingIndexMovesWithinTheParent) {
  auto* p = GameObject::Create("P");
  auto* a = GameObject::Create("A", p->transform());
  auto* b = GameObject::Create("B", p->transform());
  auto* c = GameObject::Create("C", p->transform());
  c->transform()->SetAsFirstSibling();
  EXPECT_EQ(p->transform()->GetChild(0)->gameObject(), c);
  a->transform()->SetAsLastSibling();
  EXPECT_EQ(p->transform()->GetChild(2)->gameObject(), a);
  // An index past the end is clamped to the last place: with three children, 99 becomes 2.
  b->transform()->SetSiblingIndex(99);
  EXPECT_EQ(b->transform()->GetSiblingIndex(), 2);
}

// A point is carried through turned and unturned levels alike: each level
// scales, turns (when it is turned) and moves it, and the inverse walks back.
TEST_F(HierarchyTest, PointsGoThroughTurnedAndUnturnedLevelsAndBack) {
  auto* root = GameObject::Create("Root");
  root->transform()->set_localPosition({10, 0, 0});
  root->transform()->set_localScale({2, 2, 1});
  auto* turned = GameObject::Create("Turned", root->transform());
  turned->transform()->set_localPosition({1, 0, 0});
  turned->transform()->set_localEulerAngles({0, 0, 90});
  auto* flipped = GameObject::Create("Flipped", turned->transform());
  // This turn keeps x and negates y and z, so (1, 2, 3) becomes (1, -2, -3).
  flipped->transform()->set_localRotation({1, 0, 0, 0});  // half a turn about x: w is 0
  auto* leaf = GameObject::Create("Leaf", flipped->transform());
  leaf->transform()->set_localPosition({0, 3, 0});
  leaf->transform()->set_localScale({1, 0.5f, 1});

  // The expected points are worked out by hand, innermost level first. For the leaf, (2, 2, 0)
  // scales to (2, 1, 0), moves to (2, 4, 0), flips to (2, -4, 0), turns to (4, 2, 0) and moves to
  // (5, 2, 0). The root then doubles it to (10, 4, 0) and moves it to (20, 4, 0).
  struct Case {
    Transform* level;
    Vector3 local, world;
  } cases[] = {
      {root->transform(), {1, 1, 0}, {12, 2, 0}},
      {turned->transform(), {1, 0, 0}, {12, 2, 0}},
      {flipped->transform(), {1, 2, 3}, {10 + 2 * (1 + 2), 2 * 1, -3}},
      {leaf->transform(), {2, 2, 0}, {10 + 2 * (1 + 4), 2 * 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level->gameObject()->name());
    const Vector3 world = c.level->TransformPoint(c.local);
    EXPECT_NEAR(world.x, c.world.x, 1e-4);
    EXPECT_NEAR(world.y, c.world.y, 1e-4);
    EXPECT_NEAR(world.z, c.world.z, 1e-4);
    // The inverse starts from the computed point, not the tabled one, so this checks that the two
    // calls undo each other.
    const Vector3 back = c.level->InverseTransformPoint(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-4);
    EXPECT_NEAR(back.y, c.local.y, 1e-4);
    EXPECT_NEAR(back.z, c.local.z, 1e-4);
  }
  EXPECT_EQ(root->transform()->TransformPoint({1, 1, 0}), Vector3(12, 2, 0)) << "unturned levels are exact";
  // World rotation is the product of the levels with the outermost on the left. Root and Leaf are
  // not turned and so add nothing; swapping the two factors would describe a different order of
  // turns.
  EXPECT_TRUE(leaf->transform()->rotation() == Quaternion::Euler(0, 0, 90) * Quaternion(1, 0, 0, 0));

  // A chain deeper than the turns' walk keeps on its stack: forty levels,
  // every other one turned a tenth of a right angle.
  Transform* deep = root->transform();
  // Twenty of the forty levels are turned by 9 degrees, which adds up to 180. The levels add no
  // offset or scale, so (1, 0, 0) arrives at the root as (-1, 0, 0), is doubled to -2 and moved by
  // 10, giving x = 8.
  for (int i = 0; i < 40; ++i) {
    deep = GameObject::Create("Level" + std::to_string(i), deep)->transform();
    if (i % 2 == 0) deep->set_localEulerAngles({0, 0, 9});
  }
  EXPECT_NEAR(deep->rotation().eulerAngles().z, 180, 1e-2);
  EXPECT_NEAR(deep->TransformPoint({1, 0, 0}).x, 10 - 2, 1e-3) << "half a turn about z from the root's middle";
}

TEST_F(HierarchyTest, ReparentKeepsWorldPoseOrLocalValues) {
  auto* parent = GameObject::Create("Parent");
  parent->transform()->set_position({10, 0, 0});
  parent->transform()->set_localScale({2, 2, 1});
  parent->transform()->set_localEulerAngles({0, 0, 90});

  auto* a = GameObject::Create("A");
  a->transform()->set_position({10, 4, 0});
  // By default the world pose is kept and the local values are recomputed. The offset from the
  // parent is (0, 4, 0); turning it back by 90 degrees gives (4, 0, 0), and dividing by the scale
  // of 2 gives (2, 0, 0). The local scale halves for the same reason.
  a->transform()->SetParent(parent->transform());
  EXPECT_EQ(a->transform()->position(), Vector3(10, 4, 0));
  EXPECT_EQ(a->transform()->localPosition(), Vector3(2, 0, 0));
  EXPECT_EQ(a->transform()->localScale(), Vector3(0.5f, 0.5f, 1));

  auto* b = GameObject::Create("B");
  b->transform()->set_position({1, 0, 0});
  // Passing false keeps the local values and lets the world pose change: (1, 0, 0) is doubled to
  // (2, 0, 0), turned to (0, 2, 0) and moved to (10, 2, 0).
  b->transform()->SetParent(parent->transform(), false);
  EXPECT_EQ(b->transform()->localPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(b->transform()->position(), Vector3(10, 2, 0));

  // A null parent makes the object a root again, with the world pose kept as in the default case
  // above.
  b->transform()->SetParent(nullptr);
  EXPECT_EQ(b->transform()->position(), Vector3(10, 2, 0));
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2) << "Parent and B; A hangs under Parent";
}

// An object's own flag and its state in the hierarchy are separate: hiding the parent leaves the
// child's flag true, and a new parent makes the engine work out the second one again.
TEST_F(HierarchyTest, ActivationFollowsTheParentChain) {
  auto* p = GameObject::Create("P");
  auto* c = GameObject::Create("C", p->transform());
  p->SetActive(false);
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
  auto* other = GameObject::Create("Other");
  c->transform()->SetParent(other->transform());
  EXPECT_TRUE(c->activeInHierarchy()) << "moving under an active parent activates";
}

// The shown helpers treat null and destroyed objects as hidden and touch
// nothing; a destroyed child has no parent to report either.
TEST_F(HierarchyTest, ShownHelpersSkipNullAndDestroyedObjects) {
  auto* p = GameObject::Create("P");
  auto* c = GameObject::Create("C", p->transform());
  EXPECT_EQ(ParentOf(c), p);
  EXPECT_EQ(ParentOf(p), nullptr) << "a root has no parent";
  EXPECT_EQ(ParentOf(nullptr), nullptr);

  p->SetActive(false);
  EXPECT_TRUE(ShownSelf(c));
  EXPECT_FALSE(ShownInHierarchy(c)) << "hidden by its parent";
  SetShown(p, true);
  EXPECT_TRUE(ShownInHierarchy(c));
  SetShown(nullptr, false);
  EXPECT_FALSE(ShownSelf(nullptr));
  EXPECT_FALSE(ShownInHierarchy(nullptr));

  // Destruction takes effect at once here, without waiting for a frame. The checks after it still
  // read through the raw pointer, so they depend on the engine keeping the object's memory
  // readable.
  DestroyImmediate(c);
  EXPECT_FALSE(ShownSelf(c)) << "a destroyed object keeps its own flag but is not shown";
  EXPECT_FALSE(ShownInHierarchy(c));
  EXPECT_EQ(ParentOf(c), nullptr);
  // The flag was true before the destroy, so a helper that still wrote to the object would turn it
  // false and fail the next check.
  SetShown(c, false);
  EXPECT_TRUE(c->activeSelf()) << "a destroyed object is left alone";
}

TEST_F(HierarchyTest, ComponentLookupsWalkTheRightWay) {
  auto* root = GameObject::Create("Root");
  auto* mid = GameObject::Create("Mid", root->transform());
  auto* leafA = GameObject::Create("LeafA", mid->transform());
  auto* leafB = GameObject::Create("LeafB", mid->transform());
  auto* rootMarker = root->AddComponent<Marker>();
  rootMarker->id = 1;
  leafA->AddComponent<Marker>()->id = 2;
  leafB->AddComponent<SubMarker>()->id = 3;
  // LeafA comes before LeafB in sibling order, so hiding it makes the answer depend on the flag: 3
  // when inactive objects are left out, 2 when they are asked for.
  leafA->SetActive(false);

  EXPECT_EQ(mid->GetComponentInChildren<Marker>()->id, 3) << "inactive children are skipped";
  EXPECT_EQ(mid->GetComponentInChildren<Marker>(true)->id, 2);
  EXPECT_EQ(leafB->GetComponentInParent<Marker>()->id, 3) << "self first";
  // Mid carries no Marker of its own, so the upward walk goes on to Root.
  EXPECT_EQ(mid->GetComponentInParent<Marker>()->id, 1);
  std::vector<int> ids;
  for (auto* m : root->GetComponentsInChildren<Marker>(true)) ids.push_back(m->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3})) << "depth-first, sibling order";
  EXPECT_EQ(FindObjectOfType<SubMarker>()->id, 3);
  // The hidden LeafA is left out, which leaves Root's Marker and LeafB's SubMarker; passing true
  // brings the count to three.
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 3u);
  EXPECT_EQ(rootMarker->TypeName(), "Tests.Marker");
}

// A component that is no behaviour, one nothing derives from, and an
// interface a component implements: the lookups answer each kind without a
// type test of every component, and must still answer as one would.
class Plaque : public Component {
  TRV_COMPONENT(Plaque, "Tests.Plaque")
};
// Being final, it can have no subclass, so a lookup for it has just one type to match.
class Seal final : public Component {
  TRV_COMPONENT(Seal, "Tests.Seal")
};
// Not a Component at all. The virtual destructor makes it polymorphic, which the dynamic_cast from
// Labelled to Component in the test below needs in order to compile.
struct Labelled {
  virtual ~Labelled() = default;
};
// With two bases, the Labelled part need not share an address with the Component part, so a lookup
// by interface must return a properly converted pointer.
class LabelledMarker : public Marker, public Labelled {
  TRV_COMPONENT(LabelledMarker, "Tests.LabelledMarker")
};

TEST_F(HierarchyTest, LookupsByKindFindWhatATypeTestFinds) {
  auto* go = GameObject::Create("Shelf");
  auto* plaque = go->AddComponent<Plaque>();
  auto* marker = go->AddComponent<Marker>();
  auto* seal = go->AddComponent<Seal>();
  auto* sub = go->AddComponent<SubMarker>();
  auto* labelled = go->AddComponent<LabelledMarker>();
  auto* other = GameObject::Create("Bare");

  // The parameter is generic because the lists hold different pointer types. For Labelled the cast
  // crosses from one base of the object to the other, which a static conversion cannot do.
  auto names = [](const auto& found) {
    std::vector<std::string_view> out;
    for (auto* c : found) out.push_back(dynamic_cast<Component*>(c)->TypeName());
    return out;
  };
  using Names = std::vector<std::string_view>;
  // Components come back in the order they were added. The transform leads because the object has
  // it from creation, and it shows up under Component but not under Behaviour.
  EXPECT_EQ(names(go->GetComponents<Component>()), (Names{"Transform", "Tests.Plaque", "Tests.Marker", "Tests.Seal",
                                                          "Tests.SubMarker", "Tests.LabelledMarker"}));
  EXPECT_EQ(names(go->GetComponents<Behaviour>()), (Names{"Tests.Marker", "Tests.SubMarker", "Tests.LabelledMarker"}));
  EXPECT_EQ(names(go->GetComponents<Marker>()), (Names{"Tests.Marker", "Tests.SubMarker", "Tests.LabelledMarker"}));
  EXPECT_EQ(names(go->GetComponents<Labelled>()), (Names{"Tests.LabelledMarker"}));
  EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
  EXPECT_EQ(go->GetComponent<Plaque>(), plaque);
  EXPECT_EQ(go->GetComponent<Seal>(), seal);
  EXPECT_EQ(go->GetComponent<SubMarker>(), sub);
  EXPECT_EQ(other->GetComponent<Seal>(), nullptr);
  EXPECT_EQ(other->GetComponent<Behaviour>(), nullptr);
  EXPECT_EQ(other->GetComponents<Component>().size(), 1u) << "its transform";

  // What the engine asks of an object instead of testing its type.
  const std::vector<std::pair<Object*, std::string>> kinds = {{go, "object"},
                                                              {go->transform(), "component transform"},
                                                              {plaque, "component"},
                                                              {marker, "component behaviour"},
                                                              {labelled, "component behaviour"}};
  // Each answer adds its word in a fixed order, so one string comparison catches a kind wrongly
  // claimed as well as one that is missing.
  for (const auto& [object, kind] : kinds) {
    std::string said;
    if (object->AsGameObject()) said += "object";
    if (object->AsComponent()) said += "component";
    if (object->AsTransform()) said += " transform";
    if (object->AsBehaviour()) said += " behaviour";
    EXPECT_EQ(said, kind) << object->name();
  }

  // A destroyed component leaves every kind's answer.
  DestroyImmediate(seal);
  // Marker goes while SubMarker and LabelledMarker, which derive from it, stay. Removing one
  // instance must not drop the others from the answers for their shared base, nor change their
  // order.
  DestroyImmediate(marker);
  EXPECT_EQ(go->GetComponent<Seal>(), nullptr);
  EXPECT_EQ(names(go->GetComponents<Behaviour>()), (Names{"Tests.SubMarker", "Tests.LabelledMarker"}));
  EXPECT_EQ(names(go->GetComponents<Component>()),
            (Names{"Transform", "Tests.Plaque", "Tests.SubMarker", "Tests.LabelledMarker"}));
}

// C is created last but hangs under A, the first root, so it comes before B. Creation order alone
// would give B first.
TEST_F(HierarchyTest, TagsAreFoundInSceneOrder) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  auto* c = GameObject::Create("C", a->transform());
  b->set_tag("OneCoin");
  c->set_tag("OneCoin");
  auto found = GameObject::FindGameObjectsWithTag("OneCoin");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], c);
  EXPECT_EQ(found[1], b);
  EXPECT_TRUE(b->CompareTag("OneCoin"));
}

TEST(MathTest, VectorEqualityUsesTheEngineTolerance) {
  // A gap of about 0.000001 counts as equal and one of 0.0001 does not, which is how far the
  // EXPECT_EQ checks on vectors can be relied on.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
  // The target is 1 away and the step is 3, so the move stops at the target instead of
  // overshooting.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
}

TEST(MathTest, EulerAnglesRoundTripInZxyOrder) {
  struct Case {
    Vector3 euler;
  } cases[] = {{{0, 0, 90}}, {{30, 0, 0}}, {{0, 45, 0}}, {{10, 20, 30}}, {{0, 0, 270}}, {{350, 10, 5}}};
  for (auto& c : cases) {
    Vector3 back = Quaternion::Euler(c.euler).eulerAngles();
    EXPECT_NEAR(back.x, c.euler.x, 1e-3) << c.euler.ToString();
    EXPECT_NEAR(back.y, c.euler.y, 1e-3) << c.euler.ToString();
    EXPECT_NEAR(back.z, c.euler.z, 1e-3) << c.euler.ToString();
  }
  // Z then X then Y: a point on +x turned 90 around z lands on +y.
  EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0), Vector3(0, 1, 0));
  // The x turn takes +z to -y, and the y turn leaves that alone. In the other order +z would go to
  // +x and stay there, so this point tells the two orders apart.
  EXPECT_EQ(Quaternion::Euler(90, 90, 0) * Vector3(0, 0, 1), Vector3(0, -1, 0));
}
