// The animator: parameters and transitions, exit times, Play, Rebind,
// animation events, update modes, property tracks, and what activation does.

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "AnimTest.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace anim_tests {
namespace {

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorControllerPtr;
using engine::GameObject;

// A customer-like controller: moods are triggers, a HUD pulse is a bool.
constexpr const char* kController = R"json({
  "parameters": [
    {"name": "Walk", "type": "Trigger"},
    {"name": "Normal", "type": "Trigger"},
    {"name": "CoinAnim", "type": "Bool"},
    {"name": "Level", "type": "Int", "default": 0}
  ],
  "layers": [{
    "name": "Base Layer",
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "length": 1, "loop": true},
      {"name": "Walk", "length": 0.5, "loop": true},
      {"name": "Normal", "length": 1,
       "events": [{"time": 0.5, "function": "OnHalf"}, {"time": 1.0, "function": "PlaySound", "int": 3}]},
      {"name": "Pulse", "length": 0.5, "loop": true,
       "tracks": [{"path": "Icon", "property": "localScale.x", "keys": [[0, 1], [0.25, 2], [0.5, 1]]},
                  {"path": "Icon", "property": "sprite", "keys": [[0, "Coin_0"], [0.25, "Coin_1"]]}]},
      {"name": "Big", "length": 1},
      {"name": "Ticking", "length": 0.25, "loop": true, "events": [{"time": 0.125, "function": "Tick"}]}
    ],
    "transitions": [
      {"from": "Any", "to": "Walk", "canTransitionToSelf": false,
       "conditions": [{"parameter": "Walk", "mode": "If"}]},
      {"from": "Idle", "to": "Normal", "conditions": [{"parameter": "Normal", "mode": "If"}]},
      {"from": "Normal", "to": "Idle", "hasExitTime": true, "exitTime": 1},
      {"from": "Idle", "to": "Pulse", "conditions": [{"parameter": "CoinAnim", "mode": "If"}]},
      {"from": "Pulse", "to": "Idle", "conditions": [{"parameter": "CoinAnim", "mode": "IfNot"}]},
      {"from": "Idle", "to": "Big", "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 2}]}
    ]
  }]
})json";

class AnimatorTest : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    controller = AnimatorController::FromJson(kController, "Customer");
  }
  Animator* MakeAnimator(const char* name = "Customer") {
    GameObject* go = GameObject::Create(name);
    auto* a = go->AddComponent<Animator>();
    a->set_runtimeAnimatorController(controller);
    return a;
  }
  static std::string State(const Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }

  AnimatorControllerPtr controller;
};

// A state's hashes are those of its names: the short name, "Layer.State"
// and the tag, as a script compares them with StringToHash.
TEST_F(AnimatorTest, AStatesHashesAreThoseOfItsShortAndFullNames) {
  Animator* a = MakeAnimator();
  for (const char* state : {"Idle", "Walk", "Ticking"}) {
    SCOPED_TRACE(state);
    a->Play(state, 0, 0.0f);
    Step(1, kDt);
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash(state));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash(std::string("Base Layer.") + state));
    EXPECT_NE(info.fullPathHash, info.shortNameHash);
    EXPECT_EQ(info.tagHash, Animator::StringToHash(""));
  }
}

// The walk asks whether a customer is in a state every frame without taking
// the state's whole record: the answer must be the record's own, for short
// and full names, other layers' and states' names, and no state at all.
TEST_F(AnimatorTest, IsInStateAnswersAsTheCurrentStatesRecord) {
  Animator* a = MakeAnimator();
  const char* asked[] = {"Idle",
                         "Walk",
                         "Ticking",
                         "Base Layer.Idle",
                         "Base Layer.Walk",
                         "Base Layer.Ticking",
                         "Other.Idle",
                         "Base Layer.",
                         "Base Layer",
                         "",
                         ".Idle",
                         "idle"};
  for (const char* state : {"Idle", "Walk", "Ticking"}) {
    SCOPED_TRACE(state);
    a->Play(state, 0, 0.0f);
    Step(1, kDt);
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    for (const char* name : asked) EXPECT_EQ(a->IsInState(0, name), info.IsName(name)) << name;
    EXPECT_TRUE(a->IsInState(0, state));
    EXPECT_FALSE(a->IsInState(1, state)) << "a layer the controller does not have";
    EXPECT_FALSE(a->IsInState(-1, state));
  }
  Animator* bare = GameObject::Create("Bare")->AddComponent<Animator>();
  EXPECT_FALSE(bare->IsInState(0, "Idle")) << "no controller, no state";
  EXPECT_FALSE(bare->IsInState(0, ""));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionConsumesItOnce) {
  Animator* a = MakeAnimator();
  EXPECT_EQ(State(a), "Idle") << "the entry state shows before the first evaluation";
  a->SetTrigger("Walk");
  EXPECT_EQ(State(a), "Idle") << "nothing changes before the animator runs";
  Step(1, kDt);
  EXPECT_EQ(State(a), "Walk");
  EXPECT_FALSE(a->GetBool("Walk")) << "consumed by the transition";
  Step(1, kDt);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);

  // No transition takes "Normal" from Walk: it stays set, and fires once
  // the animator is back where a transition tests it.
  a->SetTrigger("Normal");
  a->SetTrigger("Walk");  // Any State -> Walk may not restart Walk
  Step(2, kDt);
  EXPECT_EQ(State(a), "Walk");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
  EXPECT_TRUE(a->GetBool("Normal"));
  EXPECT_TRUE(a->GetBool("Walk"));
  a->ResetTrigger("Walk");
  a->Play("Idle", 0, 0.0f);
  Step(1, kDt);
  EXPECT_EQ(State(a), "Normal");
  EXPECT_FALSE(a->GetBool("Normal"));
}

TEST_F(AnimatorTest, BoolAndIntConditions) {
  Animator* a = MakeAnimator();
  struct Row {
    const char* what;
    std::function<void()> act;
    const char* state;
  } rows[] = {
      {"bool on", [&] { a->SetBool("CoinAnim", true); }, "Pulse"},
      {"bool still on", [] {}, "Pulse"},
      {"bool off", [&] { a->SetBool("CoinAnim", false); }, "Idle"},
      {"int at the threshold", [&] { a->SetInteger("Level", 2); }, "Idle"},
      {"int above it", [&] { a->SetInteger("Level", 3); }, "Big"},
  };
  for (const Row& r : rows) {
    r.act();
    Step(1, kDt);
    EXPECT_EQ(State(a), r.state) << r.what;
  }
  EXPECT_EQ(a->GetInteger("Level"), 3);
}

// A controller made from another one (its parameters listed in another
// order) tests each condition's own parameter, whatever the first one's
// animators found where.
TEST_F(AnimatorTest, AControllerCopiedWithItsParametersReorderedTestsTheRightOnes) {
  Animator* first = MakeAnimator("First");
  first->SetBool("CoinAnim", true);
  first->SetInteger("Level", 3);
  Step(1, kDt);
  ASSERT_EQ(State(first), "Pulse");
  auto copy = std::make_shared<AnimatorController>(*controller);
  std::reverse(copy->parameters.begin(), copy->parameters.end());
  Animator* second = MakeAnimator("Second");
  second->set_runtimeAnimatorController(copy);
  struct Row {
    const char* what;
    std::function<void()> act;
    const char* state;
  } rows[] = {
      {"nothing set", [] {}, "Idle"},
      {"the int above its threshold", [&] { second->SetInteger("Level", 3); }, "Big"},
      {"back, then the bool on", [&] { second->Play("Idle", 0, 0.0f), second->SetBool("CoinAnim", true); }, "Pulse"},
  };
  for (const Row& r : rows) {
    r.act();
    Step(1, kDt);
    EXPECT_EQ(State(second), r.state) << r.what;
  }
}

TEST_F(AnimatorTest, ExitTimeEndsAOneShotStateAfterItsLength) {
  Animator* a = MakeAnimator();
  a->SetTrigger("Normal");
  Step(1, kDt);
  ASSERT_EQ(State(a), "Normal");
  // The game's popups wait frame by frame while normalised time is below 1.
  std::vector<float> seen;
  while (State(a) == "Normal" && seen.size() < 20) {
    seen.push_back(a->GetCurrentAnimatorStateInfo(0).normalizedTime);
    Step(1, kDt);
  }
  EXPECT_EQ(seen, (std::vector<float>{0, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f}));
  EXPECT_EQ(State(a), "Idle");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 1.0f);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).loop);
}

// A pan that may be served at each half turn of its loop, once it is ready:
// the ready flag set and cleared between frames decides at which half turn
// (if any) it goes, also when it is set long after the state began or
// cleared again before the exit time comes.
TEST_F(AnimatorTest, AnExitTimeTransitionGoesAtTheFirstExitTimeItsConditionHoldsAt) {
  auto pan = AnimatorController::FromJson(R"json({
    "parameters": [{"name": "Ready", "type": "Bool"}],
    "layers": [{"states": [{"name": "Cook", "length": 1, "loop": true}, {"name": "Served", "length": 1}],
                "transitions": [{"from": "Cook", "to": "Served", "hasExitTime": true, "exitTime": 0.5,
                                 "conditions": [{"parameter": "Ready", "mode": "If"}]}]}]
  })json");
  struct Row {
    const char* what;
    std::vector<std::pair<int, bool>> readyAt;  // (frame, value), set before that frame runs
    int servedOnFrame;                          // -1: still cooking after 24 frames
  } rows[] = {
      {"ready from the start", {{1, true}}, 4},
      {"ready on the frame the exit time comes", {{4, true}}, 4},
      {"ready after the first exit time passed", {{6, true}}, 12},
      {"ready, then not before the exit time", {{1, true}, {3, false}}, -1},
      {"ready, not, ready again", {{1, true}, {3, false}, {10, true}}, 12},
      {"not ready, set to not ready again", {{2, false}, {5, false}}, -1},
  };
  for (const Row& r : rows) {
    GameObject* go = GameObject::Create(r.what);
    auto* a = go->AddComponent<Animator>();
    a->set_runtimeAnimatorController(pan);
    int served = -1;
    for (int frame = 1; frame <= 24 && served < 0; ++frame) {
      for (auto [at, value] : r.readyAt)
        if (at == frame) a->SetBool("Ready", value);
      Step(1, kDt);
      if (State(a) == "Served") served = frame;
    }
    EXPECT_EQ(served, r.servedOnFrame) << r.what;
    go->SetActive(false);
  }
}

TEST_F(AnimatorTest, EventsCallEveryReceiverOnTheObjectAtTheirTimes) {
  Animator* a = MakeAnimator();
  auto* r1 = a->gameObject()->AddComponent<Receiver>();
  auto* r2 = a->gameObject()->AddComponent<Receiver>();
  a->SetTrigger("Normal");
  Step(1, kDt);  // frame 1: enters Normal at 0
  Step(8, kDt);  // frames 2..9: 0.125 .. 1.0
  const std::vector<std::string> expected{"OnHalf@5", "PlaySound(3)@9"};
  EXPECT_EQ(r1->calls, expected);
  EXPECT_EQ(r2->calls, expected);
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverWarnsOnceNamingTheEvent) {
  engine::LogCapture logs;
  Animator* a = MakeAnimator("Popup");
  a->SetTrigger("Normal");
  Step(5, kDt);
  EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "AnimationEvent 'OnHalf' has no receiver"));
  EXPECT_EQ(logs.Count(engine::LogType::Warning), 1u);
}

TEST_F(AnimatorTest, PlayStartsAStateAtANormalisedTimeOnTheNextEvaluation) {
  Animator* a = MakeAnimator();
  auto* r = a->gameObject()->AddComponent<Receiver>();
  a->Play("Normal", 0, 0.75f);
  EXPECT_EQ(State(a), "Idle");
  Step(1, kDt);
  EXPECT_EQ(State(a), "Normal");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.875f);
  Step(1, kDt);
  EXPECT_EQ(r->calls, (std::vector<std::string>{"PlaySound(3)@2"})) << "the event before the start time is skipped";

  // Without a time, playing the state that plays goes on; with one, it restarts.
  a->Play("Idle", 0, 0.0f);
  Step(3, kDt);
  a->Play("Idle");
  Step(1, kDt);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  a->Play("Idle", -1, 0.0f);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);
}

TEST_F(AnimatorTest, ZeroSpeedHoldsThePoseAtAnExplicitTime) {
  Animator* a = MakeAnimator();
  GameObject* icon = GameObject::Create("Icon", a->transform());
  icon->AddComponent<engine::SpriteRenderer>();
  a->SetBool("CoinAnim", true);  // else Pulse hands back to Idle at once
  a->set_speed(0);
  a->Play("Pulse", 0, 0.5f);  // 0.25 s into the clip: the peak
  Step(3, kDt);
  EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 2.0f);
  EXPECT_EQ(icon->GetComponent<engine::SpriteRenderer>()->sprite()->name(), "Coin_1");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, TracksInterpolateAndRebindRestoresThePoseAndEntryState) {
  Animator* a = MakeAnimator();
  GameObject* icon = GameObject::Create("Icon", a->transform());
  icon->transform()->set_localScale({1.5f, 1.5f, 1});
  auto* sr = icon->AddComponent<engine::SpriteRenderer>();
  sr->set_sprite(engine::Sprites::Get("Coin_Idle"));
  a->SetBool("CoinAnim", true);
  Step(1, kDt);  // enters Pulse at 0
  EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.5f);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 2.0f);
  EXPECT_EQ(sr->sprite()->name(), "Coin_1");
  Step(2, kDt);  // a whole loop: back to the first key
  EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);

  a->Rebind();
  EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.5f) << "back to the value before the animator wrote it";
  EXPECT_EQ(sr->sprite()->name(), "Coin_Idle");
  EXPECT_FALSE(a->GetBool("CoinAnim"));
  a->Update(0);
  EXPECT_EQ(State(a), "Idle");
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

// A sprite track writes its key's sprite only where the graphic shows
// another: whatever wrote the sprite since the last frame, the key's comes
// back, and an empty key takes the sprite away.
TEST_F(AnimatorTest, ASpriteTrackShowsItsKeyWhateverWroteTheSpriteMeanwhile) {
  auto c = AnimatorController::FromJson(R"({"layers": [{"states": [{"name": "Lid", "length": 1,
    "tracks": [{"property": "sprite", "keys": [[0, "Lid_Open"], [0.5, ""]]}]}]}]})");
  ASSERT_TRUE(c);
  GameObject* pot = GameObject::Create("Pot");
  auto* sr = pot->AddComponent<engine::SpriteRenderer>();
  GameObject* badge = GameObject::Create("Badge");
  auto* image = badge->AddComponent<engine::ui::Image>();
  std::vector<Animator*> animators;
  for (GameObject* go : {pot, badge}) {
    auto* a = go->AddComponent<Animator>();
    a->set_runtimeAnimatorController(c);
    a->set_speed(0);
    animators.push_back(a);
  }
  auto shown = [](const engine::SpritePtr& s) { return s ? s->name() : std::string("(none)"); };
  struct Row {
    const char* what;
    float at;                      // normalised time the animators hold
    std::function<void()> meddle;  // what other code does before the frame
    const char* expected;
  } rows[] = {
      {"the first key", 0.25f, [] {}, "Lid_Open"},
      {"another sprite put in", 0.25f,
       [&] {
         sr->set_sprite(engine::Sprites::Get("Lid_Shut"));
         image->set_sprite(engine::Sprites::Get("Lid_Shut"));
       },
       "Lid_Open"},
      {"the sprite taken away", 0.25f,
       [&] {
         sr->set_sprite(nullptr);
         image->set_sprite(nullptr);
       },
       "Lid_Open"},
      {"the empty key", 0.75f, [] {}, "(none)"},
      {"a sprite put in under the empty key", 0.75f,
       [&] {
         sr->set_sprite(engine::Sprites::Get("Lid_Shut"));
         image->set_sprite(engine::Sprites::Get("Lid_Shut"));
       },
       "(none)"},
  };
  for (const Row& row : rows) {
    for (Animator* a : animators) a->Play("Lid", 0, row.at);
    row.meddle();
    Step(1, kDt);
    EXPECT_EQ(shown(sr->sprite()), row.expected) << row.what << " (sprite renderer)";
    EXPECT_EQ(shown(image->sprite()), row.expected) << row.what << " (image)";
  }
}

TEST_F(AnimatorTest, TracksReachUiImagesToo) {
  auto c = AnimatorController::FromJson(R"({"layers": [{"states": [{"name": "Blink", "length": 1,
    "tracks": [{"property": "sprite", "keys": [[0, "Eyes_Open"], [0.5, "Eyes_Shut"]]},
               {"property": "color.a", "keys": [[0, 1], [1, 0]]},
               {"path": "Badge", "property": "active", "keys": [[0, 1], [0.5, 0]]}]}]}]})");
  GameObject* go = GameObject::Create("Face");
  auto* image = go->AddComponent<engine::ui::Image>();
  GameObject* badge = GameObject::Create("Badge", go->transform());
  go->AddComponent<Animator>()->set_runtimeAnimatorController(c);
  Step(1, kDt);
  EXPECT_EQ(image->sprite()->name(), "Eyes_Open");
  EXPECT_NEAR(image->color().a, 0.875f, 1e-6f);
  EXPECT_TRUE(badge->activeSelf());
  Step(3, kDt);
  EXPECT_EQ(image->sprite()->name(), "Eyes_Shut");
  EXPECT_NEAR(image->color().a, 0.5f, 1e-6f);
  EXPECT_FALSE(badge->activeSelf());
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunWhileTheTimeScaleIsZero) {
  Animator* scaled = MakeAnimator("Scaled");
  Animator* unscaled = MakeAnimator("Unscaled");
  unscaled->set_updateMode(engine::AnimatorUpdateMode::UnscaledTime);
  engine::Time::set_timeScale(0);
  Step(2, kDt);
  EXPECT_FLOAT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_FLOAT_EQ(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
  // A frozen animator still evaluates: time stands still, but a trigger set
  // meanwhile switches the state at once.
  scaled->SetTrigger("Walk");
  Step(1, kDt);
  EXPECT_EQ(State(scaled), "Walk");
}

TEST_F(AnimatorTest, ReactivationStartsOverAtTheEntryStateWithDefaultParameters) {
  Animator* a = MakeAnimator();
  a->SetTrigger("Walk");
  a->SetInteger("Level", 1);
  Step(2, kDt);
  ASSERT_EQ(State(a), "Walk");
  a->gameObject()->SetActive(false);
  Step(1, kDt);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(State(a), "Idle");
  EXPECT_EQ(a->GetInteger("Level"), 0);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.125f);

  // Disabling the component alone does the same; keeping state is the option.
  a->SetTrigger("Walk");
  Step(1, kDt);
  a->set_keepAnimatorControllerStateOnDisable(true);
  a->set_enabled(false);
  Step(2, kDt);
  a->set_enabled(true);
  EXPECT_EQ(State(a), "Walk");
}

TEST_F(AnimatorTest, DisablingTheAnimatorFromAnEventStopsIt) {
  Animator* a = MakeAnimator();
  auto* r = a->gameObject()->AddComponent<Receiver>();
  r->disableAfter = 3;
  a->Play("Ticking");
  Step(1, kDt);  // enters Ticking
  Step(20, kDt);
  EXPECT_EQ(r->calls.size(), 3u);
  EXPECT_FALSE(a->enabled());
}

TEST_F(AnimatorTest, EachFrameRunsTheAnimatorsThereAreNowAndNoneDestroyed) {
  auto ticking = [&](const char* name) {
    Animator* a = MakeAnimator(name);
    auto* r = a->gameObject()->AddComponent<Receiver>();
    a->Play("Ticking");
    return r;
  };
  Receiver* first = ticking("First");
  Receiver* gone = ticking("Gone");
  Step(8, kDt);
  EXPECT_EQ(first->calls.size(), gone->calls.size());
  ASSERT_GE(first->calls.size(), 3u);

  engine::Ref<GameObject> goneObject(gone->gameObject());
  Destroy(goneObject.get());
  Step(1, kDt);  // gone at the end of this frame
  EXPECT_FALSE(goneObject);
  Receiver* later = ticking("Later");
  const size_t firstBefore = first->calls.size();
  Step(8, kDt);
  EXPECT_GE(first->calls.size() - firstBefore, 3u) << "the first animator still runs every frame";
  EXPECT_GE(later->calls.size(), 3u) << "an animator added later runs every frame";
  EXPECT_LE(later->calls.size(), first->calls.size() - firstBefore + 1);
}

TEST_F(AnimatorTest, SwappingTheControllerStartsTheNewOneAtItsEntry) {
  Animator* a = MakeAnimator();
  a->SetTrigger("Walk");
  Step(1, kDt);
  auto special = AnimatorController::FromJson(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
    "layers": [{"defaultState": "Wait", "states": [{"name": "Wait"}, {"name": "Go"}],
                "transitions": [{"from": "Wait", "to": "Go", "conditions": [{"parameter": "Go"}]}]}]})");
  a->set_runtimeAnimatorController(special);
  EXPECT_EQ(State(a), "Wait");
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Wait"));
  a->SetTrigger("Go");
  Step(1, kDt);
  EXPECT_EQ(State(a), "Go");
  a->set_runtimeAnimatorController(controller);
  EXPECT_EQ(State(a), "Idle");
  ASSERT_EQ(a->GetCurrentAnimatorClipInfo(0).size(), 1u);
  EXPECT_EQ(a->GetCurrentAnimatorClipInfo(0)[0].clip->name, "Idle");
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
  engine::LogCapture logs;
  Animator* a = MakeAnimator();
  a->SetTrigger("Happy");
  EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "Parameter 'Happy' does not exist."));
  a->Play("Dance");
  EXPECT_TRUE(logs.Contains(engine::LogType::Warning, "State could not be found"));
  Step(1, kDt);
  EXPECT_EQ(State(a), "Idle");
  // By hash, as the game keeps some state names.
  a->Play(Animator::StringToHash("Big"), 0, 0.0f);
  Step(1, kDt);
  EXPECT_EQ(State(a), "Big");
}

// An animator keeps the objects its tracks' paths named until the tree under
// it changes. Each change below makes the path "Body/Icon" name another
// object (or none): the next frame must write there, and no more to the old
// one. The tree is whole before the first frame, so a change is only the
// step named.
TEST_F(AnimatorTest, ATrackFollowsItsPathWhenTheTreeUnderTheAnimatorChanges) {
  auto grow = AnimatorController::FromJson(R"({"layers": [{"defaultState": "Grow", "states": [
    {"name": "Grow", "length": 1, "loop": true,
     "tracks": [{"path": "Body/Icon", "property": "localScale.x", "keys": [[0, 2], [1, 2]]}]}]}]})");
  // root: Body (Icon, Badge), Shelf (Icon).
  struct Tree {
    GameObject* body;
    GameObject* icon;
    GameObject* badge;
    GameObject* shelf;
    GameObject* shelfIcon;
  };
  struct Case {
    const char* change;
    std::function<GameObject*(const Tree&)> apply;  // the object the path names after it
  } cases[] = {
      {"the icon renamed away, the badge renamed to its name",
       [](const Tree& t) {
         t.icon->set_name("OldIcon");
         t.badge->set_name("Icon");
         return t.badge;
       }},
      {"the badge renamed to the icon's name and put first",
       [](const Tree& t) {
         t.badge->set_name("Icon");
         t.badge->transform()->SetAsFirstSibling();
         return t.badge;
       }},
      {"a new icon made",
       [](const Tree& t) {
         engine::DestroyImmediate(t.badge);
         GameObject* other = GameObject::Create("Icon", t.body->transform());
         t.icon->set_name("OldIcon");
         return other;
       }},
      {"the icon destroyed",
       [](const Tree& t) {
         engine::DestroyImmediate(t.icon);
         return static_cast<GameObject*>(nullptr);
       }},
      {"the icon moved out from under the animator",
       [](const Tree& t) {
         t.icon->transform()->SetParent(nullptr);
         return static_cast<GameObject*>(nullptr);
       }},
      {"the shelf's icon moved to the body, the body's icon renamed",
       [](const Tree& t) {
         t.shelfIcon->transform()->SetParent(t.body->transform());
         t.icon->set_name("OldIcon");
         return t.shelfIcon;
       }},
      {"the body renamed away, the shelf renamed to its name",
       [](const Tree& t) {
         t.body->set_name("OldBody");
         t.shelf->set_name("Body");
         return t.shelfIcon;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Animator* a = MakeAnimator();
    a->set_runtimeAnimatorController(grow);
    Tree t{};
    t.body = GameObject::Create("Body", a->transform());
    t.icon = GameObject::Create("Icon", t.body->transform());
    t.badge = GameObject::Create("Badge", t.body->transform());
    t.shelf = GameObject::Create("Shelf", a->transform());
    t.shelfIcon = GameObject::Create("Icon", t.shelf->transform());
    Step(1, kDt);
    ASSERT_FLOAT_EQ(t.icon->transform()->localScale().x, 2.0f);
    ASSERT_FLOAT_EQ(t.shelfIcon->transform()->localScale().x, 1.0f);
    engine::Ref<GameObject> old(t.icon);
    old->transform()->set_localScale({1, 1, 1});
    GameObject* now = c.apply(t);
    Step(1, kDt);
    if (now) {
      EXPECT_FLOAT_EQ(now->transform()->localScale().x, 2.0f) << "the object the path names now";
    }
    if (old && old.get() != now) {
      EXPECT_FLOAT_EQ(old->transform()->localScale().x, 1.0f) << "the object it named";
    }
    if (old && !old->transform()->parent()) engine::DestroyImmediate(old.get());
    engine::DestroyImmediate(a->gameObject());
  }
}

// Rebind puts back the values each track wrote over, however many times the
// animator played and was rebound, and also for a track's new target after
// the tree under the animator changed; a colour channel another writer moved
// gets its key again at the next frame, the other channels left as written.
TEST_F(AnimatorTest, RebindPutsBackWhatEachTrackWroteOverEveryTime) {
  auto c = AnimatorController::FromJson(R"({"layers": [{"states": [{"name": "Fade", "length": 1, "loop": true,
    "tracks": [{"path": "Icon", "property": "color.a", "keys": [[0, 0.25], [1, 0.25]]},
               {"property": "localScale.y", "keys": [[0, 3], [1, 3]]}]}]}]})");
  ASSERT_TRUE(c);
  GameObject* go = GameObject::Create("Badge");
  go->transform()->set_localScale({1, 0.5f, 1});
  auto* a = go->AddComponent<Animator>();
  a->set_runtimeAnimatorController(c);
  auto icon = [&](float alpha) {
    GameObject* made = GameObject::Create("Icon", go->transform());
    made->AddComponent<engine::SpriteRenderer>()->set_color({1, 1, 1, alpha});
    return made->GetComponent<engine::SpriteRenderer>();
  };
  engine::SpriteRenderer* sr = icon(0.75f);
  struct Case {
    const char* what;
    std::function<void()> before;  // what happens before the animator plays again
    float alpha;                   // the icon's alpha before the animator wrote it
  };
  const Case cases[] = {
      {"the first play", [] {}, 0.75f},
      {"a play after a rebind", [] {}, 0.75f},
      {"a play after the colour was set anew",
       [&] {
         sr->set_color({1, 1, 1, 0.5f});
       },
       0.5f},
      {"a play after the icon was replaced",
       [&] {
         engine::DestroyImmediate(sr->gameObject());
         sr = icon(0.125f);
       },
       0.125f},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    row.before();
    Step(1, kDt);
    EXPECT_FLOAT_EQ(sr->color().a, 0.25f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 3.0f);
    sr->set_color({0.5f, 1, 1, 0.9f});  // another writer between two frames
    Step(1, kDt);
    EXPECT_FLOAT_EQ(sr->color().a, 0.25f) << "the key's value again";
    EXPECT_FLOAT_EQ(sr->color().r, 0.5f) << "a channel no track animates stays";
    sr->set_color({1, 1, 1, sr->color().a});
    a->Rebind();
    EXPECT_FLOAT_EQ(sr->color().a, row.alpha) << "the value before the animator wrote it";
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, 0.5f);
  }
}

// A colour or sprite track reaches the graphic its object holds at each
// frame: a sprite renderer taken away and an image put in its place, or a
// renderer added in front of the image, gets the keys from the next frame.
TEST_F(AnimatorTest, ATrackReachesTheGraphicItsObjectHoldsNow) {
  auto c = AnimatorController::FromJson(R"({"layers": [{"states": [{"name": "Glow", "length": 1, "loop": true,
    "tracks": [{"path": "Icon", "property": "color.g", "keys": [[0, 0.5]]},
               {"path": "Icon", "property": "sprite", "keys": [[0, "Glow_0"]]}]}]}]})");
  ASSERT_TRUE(c);
  GameObject* go = GameObject::Create("Lamp");
  GameObject* icon = GameObject::Create("Icon", go->transform());
  auto* first = icon->AddComponent<engine::SpriteRenderer>();
  go->AddComponent<Animator>()->set_runtimeAnimatorController(c);
  Step(1, kDt);
  EXPECT_FLOAT_EQ(first->color().g, 0.5f);
  ASSERT_TRUE(first->sprite());
  EXPECT_EQ(first->sprite()->name(), "Glow_0");

  engine::DestroyImmediate(first);
  auto* image = icon->AddComponent<engine::ui::Image>();
  Step(1, kDt);
  EXPECT_FLOAT_EQ(image->color().g, 0.5f) << "the image that took the renderer's place";
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite()->name(), "Glow_0");

  auto* second = icon->AddComponent<engine::SpriteRenderer>();
  image->set_color({1, 1, 1, 1});
  Step(1, kDt);
  EXPECT_FLOAT_EQ(second->color().g, 0.5f) << "a renderer comes before the image";
  ASSERT_TRUE(second->sprite());
  EXPECT_EQ(second->sprite()->name(), "Glow_0");
  EXPECT_FLOAT_EQ(image->color().g, 1.0f) << "the image is no longer the one the track reaches";
}

TEST(AnimatorControllerTest, MalformedDataIsRejectedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  } cases[] = {
      {"[]", "not a JSON object"},
      {R"({"layers": []})", "no layers"},
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]}]})",
       "unknown state \"B\""},
      {R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
          "conditions": [{"parameter": "X"}]}]}]})",
       "unknown parameter \"X\""},
      {R"({"layers": [{"states": [{"name": "A", "tracks": [{"property": "size", "keys": []}]}]}]})",
       "unknown property \"size\""},
  };
  for (const Case& c : cases) {
    try {
      AnimatorController::FromJson(c.json);
      ADD_FAILURE() << c.json;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace anim_tests
