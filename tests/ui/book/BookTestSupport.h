/*
 * Builds a complete book screen in memory and lets tests turn its pages in exact time steps. SetUp
 * installs the engine modules and starts recording the turn events, Build creates the scene and
 * runs its first frame, and only then can a test use the pointer, the arrows or the reading
 * helpers, because the scene pointers are null before that. Helpers reduce the scene to page
 * names, number texts and open directions that can be compared directly. The events and the tween
 * state are static and outlive a fixture, so they are reset on both sides of each test. TearDown
 * also fails a test that logged a warning, error or exception.
 */
#pragma once
// A book screen on a 400 x 300 overlay canvas, built as the scene builder
// builds it: the two page halves (left centred at x 100, right at x 300), the
// handles at x 20 and 380, the holders, the turning sheet, shadows, arrows
// with their animators, both heading banners and the page numbers. Pages are
// prefab templates named "P1", "P2" ... in reading order over the chapters;
// the closing pages are "CS1" and "CS2". Curves: mask 100 -> -100, picture
// 150 -> -150, heading time 0 -> 1, all straight.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "support/EngineTest.h"
#include "ui/book/Book.h"
#include "ui/book/BookContentManager.h"
#include "ui/book/HeadingBanner.h"
#include "ui/book/PageTurnFunctions.h"

namespace booktest {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::ui::RectTransform;

constexpr float kFrame = 0.125f;  // exact in binary: 8 frames are the arrow turn, 4 the snap
constexpr float kMid = 150;       // screen y of every pointer

// The states take their names from Book's constants, the same ones tests pass to IsName. Each clip
// lasts 1 second and has no content, since only the state and its normalized time are read.
inline std::shared_ptr<engine::AnimatorController> HeaderController() {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerLayer layer;
  for (const char* name : {Book::kHeaderDefault, Book::kHeaderLeftRight, Book::kHeaderRightLeft}) {
    engine::AnimatorState st;
    st.name = name;
    st.clip.name = name;
    st.clip.length = 1;
    layer.states.push_back(st);
  }
  c->layers.push_back(layer);
  return c;
}

// One bool parameter and one idle state are enough: the tests read back the flag set on the arrow,
// and no transition has to play.
inline std::shared_ptr<engine::AnimatorController> ArrowController() {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimatorControllerParameter p;
  p.name = Book::kIsActive;
  p.type = engine::AnimatorControllerParameterType::Bool;
  c->parameters.push_back(p);
  engine::AnimatorControllerLayer layer;
  engine::AnimatorState idle;
  idle.name = "Idle";
  layer.states.push_back(idle);
  c->layers.push_back(layer);
  return c;
}

class BookTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base goes first, because the installs below need its engine.
    EngineTest::SetUp();
    // Static state from an earlier test would leak into this one. The listeners are added further
    // down, after the reset, so that it cannot take them away again.
    ResetStatics();
    log = std::make_unique<engine::LogCapture>();
    // With the screen as large as the canvas, one canvas unit is one pixel: an offset of -100 from
    // the centre is screen x 200 - 100 = 100.
    engine::Screen::SetSize(400, 300);
    engine::TweenManager::Install(engine());
    engine::InstallAnimation(engine());
    engine::ui::UiModule::Install();
    engine::InputFeed::Install();
    startDrags = std::make_shared<std::vector<bool>>();
    endConditions = std::make_shared<std::vector<std::pair<bool, bool>>>();
    // The listeners capture shared pointers and not the fixture. The events are static, so a
    // listener could outlive the fixture, and the vector it writes to must then still exist.
    auto drags = startDrags;
    auto ends = endConditions;
    PageTurnFunctions::StartDrag.Add([drags](bool rtl) { drags->push_back(rtl); });
    BookContentManager::OnEndCondition.Add([ends](bool a, bool b) { ends->push_back({a, b}); });
  }
  // The log has to be counted before it is released. The text printed on failure is the last
  // message captured, which need not be the one of the counted type.
  void TearDown() override {
    // The engine swallows what a callback throws; a turn must never throw or warn.
    for (auto type : {engine::LogType::Exception, engine::LogType::Error, engine::LogType::Warning})
      EXPECT_EQ(log->Count(type), 0u) << (log->messages().empty() ? "" : log->messages().back().text);
    log.reset();
    // The engine goes before the statics are reset, so whatever runs while it is destroyed still
    // finds them in place.
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }
  static void ResetStatics() {
    PageTurnFunctions::ResetForTests();
    BookContentManager::ResetForTests();
    engine::DOTween::ResetForTests();
    engine::Screen::ResetForTests();
  }

  // A child under parent, centred on it at the given offset.
  static RectTransform* Rect(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(at);
    return rt;
  }
  static engine::ui::Text* Label(const std::string& name, Transform* parent, Vector2 at) {
    auto* text = Rect(name, parent, {40, 20}, at)->gameObject()->AddComponent<engine::ui::Text>();
    // The sign of x picks the corner: -180 gives lower left, 180 lower right. Zero counts as
    // right, which is what the banner titles get.
    text->set_alignment(at.x < 0 ? engine::ui::TextAnchor::LowerLeft : engine::ui::TextAnchor::LowerRight);
    return text;
  }
  // The alpha given here is the shadow's full strength, which Book fades from and to during a
  // turn.
  static engine::ui::Image* Shadow(const std::string& name, Transform* parent, float alpha) {
    auto* image = Rect(name, parent, {20, 300})->gameObject()->AddComponent<engine::ui::Image>();
    image->set_color({0, 0, 0, alpha});
    // The shadows lie over the page halves and would otherwise catch the touches meant for them.
    image->set_raycastTarget(false);
    return image;
  }
  // Fills all the slots of a banner, both twins of each animated pair included. A test that needs
  // a missing part clears the slot afterwards.
  HeadingBanner* Banner(const std::string& name, Transform* parent) {
    auto* banner = Rect(name, parent, {200, 40}, {0, 120})->gameObject()->AddComponent<HeadingBanner>();
    Transform* t = banner->transform();
    banner->title = Label(name + "Title", t, {0, 0});
    banner->animatedTitle = Label(name + "AnimatedTitle", t, {0, 0});
    for (auto* slot :
         {&banner->banner, &banner->animatedBanner, &banner->background, &banner->midground, &banner->foreground}) {
      auto* image = Rect(name + "Image", t, {200, 40})->gameObject()->AddComponent<engine::ui::Image>();
      image->set_raycastTarget(false);
      *slot = image;
    }
    return banner;
  }
  engine::Ref<GameObject> PagePrefab(const std::string& name) {
    // The name is captured by value because the factory is kept and may run after this call has
    // returned.
    engine::RegisterPrefab(name, [name] {
      GameObject* go = GameObject::Create(name);
      go->AddComponent<RectTransform>()->set_sizeDelta({200, 300});
      return go;
    });
    return engine::LoadPrefab(name);
  }

  // chapterPages: the page count of each chapter. Steps one frame so the
  // content manager starts and opens the book.
  void Build(const std::vector<int>& chapterPages) {
    auto bookSO = std::make_shared<BookSO>();
    int pageNo = 0;
    for (size_t c = 0; c < chapterPages.size(); ++c) {
      Chapter chapter;
      chapter.heading.title = "Chapter " + std::to_string(c + 1);
      // The red channel grows by 0.1 per chapter, 0.1 for the first and 0.2 for the second, so a
      // heading's colour shows which chapter it came from.
      chapter.heading.textColor = {0.1f * static_cast<float>(c + 1), 0, 0, 1};
      chapter.heading.banner = engine::Sprites::Get("Banner" + std::to_string(c + 1));
      // The page number runs on across chapters: {3, 7} gives P1 to P3 in the first and P4 to P10
      // in the second.
      for (int p = 0; p < chapterPages[c]; ++p) chapter.pages.push_back(PagePrefab("P" + std::to_string(++pageNo)));
      bookSO->chapters.push_back(chapter);
    }
    auto curves = std::make_shared<PageTurnCurves>();
    curves->activePageMaskMotion = BookCurve::Linear(0, 100, 1, -100);
    curves->activePageVisualMotion = BookCurve::Linear(0, 150, 1, -150);
    curves->headersAnimationTiming = BookCurve::Linear(0, 0, 1, 1);

    {
      engine::ConstructionScope scope;  // every field set before anything wakes
      GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
      GameObject* canvasObject = GameObject::Create("Canvas");
      auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
      canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
      // The root gets its size before anything is placed under it, as the positions below count
      // from its centre.
      canvas->UpdateRootRect();
      Transform* root = canvasObject->transform();

      GameObject* bookObject = Rect("Book", root, {400, 300})->gameObject();
      book = bookObject->AddComponent<Book>();
      manager = bookObject->AddComponent<BookContentManager>();
      turner = bookObject->AddComponent<PageTurnFunctions>();
      headerAnimator = bookObject->AddComponent<engine::Animator>();
      headerAnimator->set_runtimeAnimatorController(HeaderController());
      Transform* b = bookObject->transform();

      // Page halves: the graphic that takes touches and the drag receiver.
      for (auto [name, x, slot] : {std::tuple{"LeftHalf", -100.0f, &book->_leftTarget},
                                   std::tuple{"RightHalf", 100.0f, &book->_rightTarget}}) {
        GameObject* half = Rect(name, b, {200, 300}, {x, 0})->gameObject();
        *slot = half->AddComponent<engine::ui::Image>();
        // Both halves report to the same turner, so there is one turn state for the whole book.
        half->AddComponent<PageTurn>()->_handler = turner;
      }
      book->_leftHandle = Rect("LeftHandle", b, {1, 1}, {-180, 0})->transform();
      book->_rightHandle = Rect("RightHandle", b, {1, 1}, {180, 0})->transform();

      left = Rect("Left", b, {200, 300}, {-100, 0})->transform();
      right = Rect("Right", b, {200, 300}, {100, 0})->transform();
      // The mask's y of 7 differs from its neighbours' 0, so a turn that overwrote y while moving
      // x would be noticed.
      book->targetParent = Rect("SheetMask", b, {200, 300}, {0, 7});
      // The picture is a child of the mask and moves with it. Its offset is therefore relative,
      // and a turn has to steer the two together.
      book->targetVisual = Rect("SheetPicture", book->targetParent->transform(), {200, 300});
      turning = Rect("Turning", book->targetVisual->transform(), {200, 300})->transform();
      book->nextPageMask = Rect("UncoveredMask", b, {200, 300});
      book->nextPageVisual = Rect("UncoveredPicture", book->nextPageMask->transform(), {200, 300});
      next = Rect("Next", book->nextPageVisual->transform(), {200, 300})->transform();
      pool = Rect("Pool", b, {200, 300})->transform();
      // An inactive parent hides whatever is put under it, so pages waiting in the pool are not
      // drawn and need no switching of their own.
      pool->gameObject()->SetActive(false);
      closing = Rect("ComingSoon", b, {200, 300})->transform();
      for (const char* name : {"CS1", "CS2"}) Rect(name, closing, {200, 300}, {33, 44});
      book->animatedHeader = Rect("AnimatedHeader", b, {200, 40})->gameObject();
      book->animatedHeader->SetActive(false);

      book->leadingShadow = Shadow("LeadingShadow", book->targetVisual->transform(), 0.8f);
      book->followingShadow = Shadow("FollowingShadow", book->targetVisual->transform(), 0.6f);
      // Only the transform is assigned. Tests also read book->pageShadow, as they do the arrow
      // buttons, and Build sets none of these: they are left for Book to fill in.
      book->pageShadowTransform = Shadow("PageShadow", book->targetVisual->transform(), 0.5f)->rectTransform();
      // This one is a bare rect without an image, since only its anchors and scale are checked.
      book->nextPageShadowTransform = Rect("NextPageShadow", book->nextPageVisual->transform(), {20, 300});
      book->headerAnimator = headerAnimator;
      book->curvesSO = curves;

      for (auto [name, x, slot] :
           {std::tuple{"LeftArrow", -170.0f, &book->leftArrow}, std::tuple{"RightArrow", 170.0f, &book->rightArrow}}) {
        GameObject* arrow = Rect(name, b, {30, 30}, {x, -120})->gameObject();
        arrow->AddComponent<engine::ui::Image>();
        auto* button = arrow->AddComponent<engine::ui::Button>();
        // The listener carries its direction as a fixed argument: the right arrow at x 170 passes
        // true for forward, the left one at -170 passes false.
        button->onClick.AddPersistentListener(turner, &PageTurnFunctions::HandleButtonInput, x > 0);
        auto* animator = arrow->AddComponent<engine::Animator>();
        animator->set_runtimeAnimatorController(ArrowController());
        *slot = animator;
      }
      turner->_book = book;

      manager->_bookSO = bookSO;
      // The entries carry no labels, so their order says which holder is which: left, right, the
      // sheet's back, the sheet's front.
      manager->parentTransforms = {left, right, turning, next};
      auto& n = manager->pageNumbers;
      n.leftPageNumber = Label("LeftNumber", b, {-180, -140});
      n.rightPageNumber = Label("RightNumber", b, {180, -140});
      // This number and the next hang under the moving pictures, not under the book, so they
      // travel with the paper they are printed on.
      n.turningPageNumber = Label("TurningNumber", book->targetVisual->transform(), {-90, -140});
      n.nextPageNumber = Label("NextNumber", book->nextPageVisual->transform(), {90, -140});
      manager->headers.header = Banner("Header", b);
      manager->headers.turningHeader = Banner("TurningHeader", book->targetVisual->transform());
      manager->pagePool = pool;
      manager->comingSoonParent = closing;
    }
    // The construction scope has closed above, so the objects are awake with all their fields set
    // when this frame runs.
    Frames(1);
  }

  // The names of a holder's pages, in order.
  static std::vector<std::string> Pages(const Transform* holder) {
    std::vector<std::string> out;
    for (int i = 0; i < holder->childCount(); ++i) {
      std::string name = holder->GetChild(i)->gameObject()->name();
      // A page made from a template is named after it with a suffix, as in "P3(Clone)". Everything
      // from the suffix on is cut, leaving "P3".
      if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
      out.push_back(name);
    }
    return out;
  }
  static std::string Page(const Transform* holder) {
    auto pages = Pages(holder);
    // An empty or overfull holder yields a text such as "(0 pages)" instead of a name, so the
    // comparison fails and the message says what was there.
    return pages.size() == 1 ? pages.front() : "(" + std::to_string(pages.size()) + " pages)";
  }
  std::string Number(const engine::Ref<engine::ui::Text>& t) const { return t->text(); }
  std::string LeftNumber() const { return Number(manager->pageNumbers.leftPageNumber); }
  std::string RightNumber() const { return Number(manager->pageNumbers.rightPageNumber); }

  // Which ways a turn may start now: page halves and arrows alike.
  struct Open {
    bool backward, forward;
    bool operator==(const Open&) const = default;
  };
  Open HalvesOpen() const { return {book->_leftTarget->raycastTarget(), book->_rightTarget->raycastTarget()}; }
  // Also checks that each arrow's animator flag agrees with its button, so every call made for the
  // result tests that rule too. The result itself comes from the buttons.
  Open ArrowsOpen() const {
    const int active = engine::Animator::StringToHash(Book::kIsActive);
    EXPECT_EQ(book->leftArrowBtn->interactable(), book->leftArrow->GetBool(active));
    EXPECT_EQ(book->rightArrowBtn->interactable(), book->rightArrow->GetBool(active));
    return {book->leftArrowBtn->interactable(), book->rightArrowBtn->interactable()};
  }
  // Reads the buttons directly and not through ArrowsOpen, so it claims nothing about the animator
  // flags while a turn is running.
  bool Locked() const {
    return HalvesOpen() == Open{false, false} && !book->leftArrowBtn->interactable() &&
           !book->rightArrowBtn->interactable();
  }

  void Frames(int n) { Step(n, kFrame); }
  // An arrow tap and the frames of its turn and snap.
  void ArrowTurn(bool forward) {
    // A failed assertion here leaves only this helper, not the test that called it, which goes on
    // with the book unturned.
    ASSERT_TRUE(engine::ui::UiDriver::Click(forward ? "RightArrow" : "LeftArrow"));
    // 8 frames of automated turn and 4 of snap. With fewer the pages would not have settled and
    // the book would still be locked.
    Frames(12);
  }

  // Plain pointers into the scene, set by Build and owned by none of these members. They must not
  // be used once TearDown has released the engine.
  Book* book = nullptr;
  BookContentManager* manager = nullptr;
  PageTurnFunctions* turner = nullptr;
  engine::Animator* headerAnimator = nullptr;
  Transform *left = nullptr, *right = nullptr, *turning = nullptr, *next = nullptr, *pool = nullptr, *closing = nullptr;
  std::shared_ptr<std::vector<bool>> startDrags;
  std::shared_ptr<std::vector<std::pair<bool, bool>>> endConditions;
  // Each press, move and release runs one frame of this length, which counts towards any turn or
  // snap in progress.
  engine::InputDriver input{kFrame};
  std::unique_ptr<engine::LogCapture> log;
};

}  // namespace booktest
