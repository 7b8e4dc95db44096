/*
 * Drives the UI widgets on a 400 x 300 screen and checks the state each gesture leaves behind.
 * Each test builds its objects under the fixture's overlay canvas and in most cases runs a frame
 * with Step before touching them. Input then goes in through InputDriver, UiDriver, the event
 * system or the widget's own methods. Listeners append what they hear to vectors, so the tests can
 * check how many notices came and in what order, besides the final value. Rects are anchored at
 * their parent's centre unless a test changes the anchors, so a widget at the default position
 * sits at screen point (200, 150).
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"

using namespace engine;
using namespace engine::ui;

namespace {

using engine::ui::Image;

// Base for the widget tests, and for the scroll tests derived from it. It holds one canvas, one
// event system and the logs that the fields from MakeField write to.
class WidgetsTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    // The base set-up comes first: it resets the render state, sets the screen size and installs
    // the UI module, and the canvas made next is sized from that screen.
    UiTest::SetUp();
    canvas = MakeCanvas();
    events = MakeEventSystem();
  }

  // Builds a 160 x 30 input field with a text label and a placeholder as children of the same
  // size. At the default position it covers x 120..280 and y 135..165, so a tap at (200, 150) hits
  // it and one at (20, 20) misses.
  InputField* MakeField(const std::string& name, Vector2 at = {}) {
    RectTransform* rt = MakeRect(name, canvas, {160, 30}, at);
    rt->gameObject()->AddComponent<Image>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    RectTransform* label = MakeRect(name + "Text", rt, {160, 30});
    field->textComponent = label->gameObject()->AddComponent<Text>();
    RectTransform* hint = MakeRect(name + "Placeholder", rt, {160, 30});
    auto* placeholder = hint->gameObject()->AddComponent<Text>();
    placeholder->set_text("Enter code");
    field->placeholder = placeholder;
    // All fields made here report into the same two vectors, so a test with two fields would see
    // their notices mixed in call order.
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    return field;
  }

  Canvas* canvas = nullptr;
  EventSystem* events = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(WidgetsTest, InputFieldTypesWhileFocusedAndEndsOnReturn) {
  InputField* field = MakeField("Code");
  Step();
  InputDriver input;
  // These letters must vanish entirely: the list of changes checked at the end has no entry for
  // them.
  input.Type("ab");
  EXPECT_EQ(field->text(), "");  // not focused yet

  input.Tap({200, 150});
  EXPECT_TRUE(field->isFocused());
  input.Type("abc");
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(field->textComponent->text(), "abc");
  EXPECT_FALSE(field->placeholder->enabled());
  input.KeyPress(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "ab");
  input.KeyPress(KeyCode::Return);
  EXPECT_FALSE(field->isFocused());
  // One notice per typed character and one for the Backspace. Return adds no change; it ends the
  // edit, which is reported once with the final text.
  EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "abc", "ab"}));
  EXPECT_EQ(ends, std::vector<std::string>{"ab"});
}

TEST_F(WidgetsTest, InputFieldEndsTheEditWhenThePlayerTapsElsewhere) {
  InputField* field = MakeField("Name");
  Step();
  ASSERT_TRUE(UiDriver::TapAt({200, 150}));
  EXPECT_TRUE(field->isFocused());
  // Hands the text straight to the focused field, without going through the input driver.
  field->ProcessTyping("Zoe", false, false);
  UiDriver::TapAt({20, 20});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, std::vector<std::string>{"Zoe"});
}

TEST_F(WidgetsTest, InputFieldLimitsAndFiltersCharacters) {
  InputField* field = MakeField("Amount");
  field->set_characterLimit(4);
  field->set_contentType(InputField::ContentType::IntegerNumber);
  field->ActivateInputField();
  // The letter is dropped without using up room: "-", "1", "2" and "3" fill the four places, and
  // the last "4" no longer fits.
  field->ProcessTyping("-12a34", false, false);
  EXPECT_EQ(field->text(), "-123");
  // Text set from code obeys the limit too, so six digits are cut to the first four.
  field->set_text("987654");
  EXPECT_EQ(field->text(), "9876");

  // Zero means no limit: the address below ends up six characters long, past the earlier four. The
  // text is emptied before typing because new characters add to what is there.
  field->set_characterLimit(0);
  field->set_contentType(InputField::ContentType::EmailAddress);
  field->set_text("");
  field->ProcessTyping("a@b@c..d", false, false);
  // The second "@" and the second of two dots in a row are dropped; the rest keeps its order.
  EXPECT_EQ(field->text(), "a@bc.d");

  field->set_contentType(InputField::ContentType::Pin);
  // A pin drops the letter as well. The field's text keeps the real digits while the label shows
  // one star for each.
  field->set_text("12x34");
  EXPECT_EQ(field->text(), "1234");
  EXPECT_EQ(field->textComponent->text(), "****");
}

TEST_F(WidgetsTest, InputFieldStopsTakingCharactersOnceAListenerEndsTheEdit) {
  // The one-time-password entry gives up focus at six characters.
  InputField* field = MakeField("Otp");
  // The listener ends the edit from inside ProcessTyping, while characters are still waiting. The
  // typing loop has to notice this after each notice it sends, or "7" and "8" would still get in.
  field->onValueChanged.AddListener([field](const std::string& s) {
    if (s.size() == 6) field->DeactivateInputField();
  });
  field->ActivateInputField();
  field->ProcessTyping("12345678", false, true);
  EXPECT_EQ(field->text(), "123456");
  // Exactly one end notice, although the typing call carries on after the listener has already
  // ended the edit.
  EXPECT_EQ(ends, std::vector<std::string>{"123456"});
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
  RectTransform* panel = MakeRect("Tabs", canvas, {300, 50});
  auto* group = panel->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // The tabs sit at -100, 0 and 100 from the panel's centre, so with a width of 50 they don't
    // overlap and each tap reaches one toggle.
    RectTransform* rt =
        MakeRect("Tab" + std::to_string(i), panel, {50, 50}, {-100.0f + 100.0f * static_cast<float>(i), 0});
    rt->gameObject()->AddComponent<Image>();
    auto* t = rt->gameObject()->AddComponent<Toggle>();
    t->set_group(group);
    toggles.push_back(t);
  }
  Step();
  EXPECT_TRUE(toggles[0]->isOn());  // the group turned its first toggle on
  std::vector<bool> firstChanges;
  // Attached after the frame in which the group made its choice, so the list holds only what the
  // tap on another tab causes: a single "false".
  toggles[0]->onValueChanged.AddListener([&](bool on) { firstChanges.push_back(on); });

  ASSERT_TRUE(UiDriver::Tap("Tab2"));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(firstChanges, std::vector<bool>{false});

  UiDriver::Tap("Tab2");  // tapping the one that is on does not switch it off
  EXPECT_TRUE(toggles[2]->isOn());
  // With switching off allowed, the same tap that did nothing a moment ago leaves the group with
  // no toggle on.
  group->set_allowSwitchOff(true);
  UiDriver::Tap("Tab2");
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndShowsItsFill) {
  RectTransform* rt = MakeRect("Volume", canvas, {200, 20});
  rt->gameObject()->AddComponent<Image>();
  auto* slider = rt->gameObject()->AddComponent<Slider>();
  RectTransform* area = MakeRect("Fill Area", rt, {0, 0});
  // Anchors at opposite corners with a zero size stretch the area over the whole slider, so the
  // fill's right anchor can be read as a fraction of the slider's width.
  area->set_anchorMin({0, 0});
  area->set_anchorMax({1, 1});
  RectTransform* fill = MakeRect("Fill", area, {0, 0});
  fill->gameObject()->AddComponent<Image>();
  slider->fillRect = fill;
  slider->set_maxValue(10);
  slider->set_wholeNumbers(true);
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Step();

  // The slider spans x 100..300: 30% along is x 160.
  events->ProcessPointer({{160, 150}, true, false, true});
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
  // (282 - 100) / 200 is 0.91, or 9.1 on the 0..10 scale, which whole numbers round to 9. The
  // release at the same point changes nothing, so just two values are reported.
  events->ProcessPointer({{282, 150}, false, false, true});
  events->ProcessPointer({{282, 150}, false, true, false});
  EXPECT_FLOAT_EQ(slider->value(), 9);
  EXPECT_EQ(values, (std::vector<float>{3, 9}));

  slider->set_value(42);  // clamped
  EXPECT_FLOAT_EQ(slider->value(), 10);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
}

// Adds a 100 x 100 view in the middle of the screen with content 300 tall, leaving 200 pixels to
// scroll.
class ScrollRectTest : public WidgetsTest {
 protected:
  void SetUp() override {
    WidgetsTest::SetUp();
    RectTransform* view = MakeRect("Scroll View", canvas, {100, 100});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<Mask>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("Content", view, {0, 300});
    // The content is as wide as the view and hangs from its top edge by its own top edge. Its
    // anchored y is therefore the distance scrolled: 0 at the top, 200 at the bottom.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    scroll->content = content;
    scroll->horizontal = false;
    scroll->onValueChanged.AddListener([this](Vector2 v) { positions.push_back(v.y); });
    Step();
    // Drops whatever the first frame reported, so each test starts with an empty list.
    positions.clear();
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<float> positions;
};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContentAndIsReported) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  scroll->set_verticalNormalizedPosition(0);
  // Position 1 is the top and 0 the bottom, so y is (1 - position) * 200: 0 gives 200, and 0.25
  // gives 150.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
  scroll->set_verticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 150);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  Step();
  // Both positions were set before the frame ran, and only the last one is reported.
  EXPECT_EQ(positions, std::vector<float>{0.25f});
  Step();
  EXPECT_EQ(positions.size(), 1u);  // no change, no report

  // Content that fits the view cannot scroll: the position reads 0,
  // never a division by zero, and setting it moves nothing.
  content->set_sizeDelta({0, 50});
  content->set_anchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  scroll->set_verticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollRectTest, DragScrollsAndInertiaCarriesOnUntilStopped) {
  InputDriver input;
  // The pointer travels 60 pixels up. Part of that goes to the drag threshold, hence the looser
  // bound of 40 below.
  input.DragPath({{200, 120}, {200, 140}, {200, 160}, {200, 180}});
  EXPECT_FALSE(scroll->dragging());
  const float released = content->anchoredPosition().y;
  EXPECT_GT(released, 40);  // past the drag threshold, the content follows the pointer
  EXPECT_GT(scroll->velocity().y, 0);
  input.Wait(1);
  EXPECT_GT(content->anchoredPosition().y, released);
  scroll->StopMovement();
  const float stopped = content->anchoredPosition().y;
  input.Wait(2);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, OverscrollIsDampedAndSpringsBack) {
  InputDriver input;
  input.Press({200, 150});
  input.MoveTo({200, 120});
  input.MoveTo({200, 90});  // pulling the top of the list 60 pixels down
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  // Undamped, the content would sit at -60; the damping must leave it somewhere between that and
  // the edge.
  EXPECT_GT(pulled, -60);
  input.Release();
  input.Wait(60);
  // The spring is checked with a tolerance of half a pixel, not for an exact landing on 0.
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 0.01f);
}

TEST_F(ScrollRectTest, TheMouseWheelScrollsTheListUnderThePointerAndStopsAtItsEnds) {
  scroll->scrollSensitivity = 30;
  // The view spans 150..250 on both axes of the 400 x 300 screen.
  struct WheelCase {
    Vector2 at;
    Vector2 notches;
    // Where the content stands after the step, counted from the top and not from the step before.
    float contentY;
  };
  // The steps build on each other, at 30 pixels a notch: 30, then 30 + 75 = 105, then 405 cut to
  // 200. The last one would give -100 and is cut to 0. Reordering the rows changes the expected
  // numbers.
  for (const WheelCase& step : std::vector<WheelCase>{
           {{200, 150}, {0, -1}, 30},      // wheel down: the content moves up, the rows below come in
           {{200, 150}, {0, -2.5f}, 105},  // a touchpad's fraction of a notch
           {{200, 150}, {0, -10}, 200},    // no further than the last row
           {{20, 20}, {0, 3}, 200},        // beside the list the wheel moves nothing
           {{200, 150}, {0, 10}, 0},       // wheel up: back to the top, and no further
       }) {
    events->ProcessScroll(step.at, step.notches);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, step.contentY) << step.notches.y;
  }

  // A row scrolls with the ordinary wheel: down moves on to the right.
  scroll->horizontal = true;
  scroll->vertical = false;
  // Pinned to the view's top left corner, the content no longer stretches, so its size is now its
  // full width of 300. Its x runs from 0 at the left end to -200 at the right.
  content->set_anchorMin({0, 1});
  content->set_anchorMax({0, 1});
  content->set_pivot({0, 1});
  content->set_sizeDelta({300, 100});
  content->set_anchoredPosition({0, 0});
  events->ProcessScroll({200, 150}, {0, -1});
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, -30);
}

TEST_F(ScrollRectTest, WheelNotchesReachTheListThroughTheEngineInput) {
  scroll->scrollSensitivity = 30;
  // The pointer is placed before the notch arrives, so that the wheel has the list under it.
  InputFeed::PointerMove({200, 150});
  InputFeed::Scroll({0, -1});
  InputDriver input;
  input.Wait(1);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 30);
  input.Wait(1);  // a notch counts once
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 30);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

TEST_F(WidgetsTest, DropdownListsOptionsAndTakesTheChosenOne) {
  RectTransform* rt = MakeRect("Reward", canvas, {160, 30}, {0, 100});
  rt->gameObject()->AddComponent<Image>();
  auto* dropdown = rt->gameObject()->AddComponent<Dropdown>();
  dropdown->captionText = MakeRect("Label", rt, {160, 30})->gameObject()->AddComponent<Text>();
  // The list hangs from the caption's bottom edge by its own top edge and is 90 tall, room for
  // three rows of 30.
  RectTransform* tmpl = MakeRect("Template", rt, {0, 90});
  tmpl->set_anchorMin({0, 0});
  tmpl->set_anchorMax({1, 0});
  tmpl->set_pivot({0.5f, 1});
  tmpl->gameObject()->AddComponent<Image>();
  RectTransform* listContent = MakeRect("Content", tmpl, {0, 30});
  listContent->set_anchorMin({0, 1});
  listContent->set_anchorMax({1, 1});
  listContent->set_pivot({0.5f, 1});
  RectTransform* item = MakeRect("Item", listContent, {0, 30});
  item->set_anchorMin({0, 0.5f});
  item->set_anchorMax({1, 0.5f});
  item->gameObject()->AddComponent<Image>();
  item->gameObject()->AddComponent<Toggle>();
  dropdown->itemText = MakeRect("Item Label", item, {160, 30})->gameObject()->AddComponent<Text>();
  // The template is only a pattern and stays hidden; the rows of the open list are found under
  // names made of the index and the option, such as "Item 1: Gems".
  tmpl->gameObject()->SetActive(false);
  dropdown->templateRect = tmpl;
  dropdown->AddOptions({"Coins", "Gems", "NoBurn"});
  std::vector<int> chosen;
  dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
  Step();
  EXPECT_EQ(UiDriver::TextOf("Label"), "Coins");

  ASSERT_TRUE(UiDriver::Tap("Reward"));
  ASSERT_TRUE(dropdown->IsExpanded());
  Step();
  EXPECT_EQ(UiDriver::TextOf("Item Label"), "Coins");
  Vector2 gems;
  ASSERT_TRUE(UiDriver::ScreenCenterOf("Item 1: Gems", gems));
  // From the caption's centre at 250, go down 15 to its bottom edge, 30 past the first row and 15
  // to the middle of the second: 190.
  EXPECT_FLOAT_EQ(gems.y, 150 + 100 - 15 - 30 - 15);  // second row below the caption

  ASSERT_TRUE(UiDriver::Tap("Item 2: NoBurn"));
  // Choices are reported by index from zero. Showing "Coins" at the start was not reported, so the
  // tapped option is the only entry.
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(UiDriver::TextOf("Label"), "NoBurn");
  // The dropdown counts as closed straight after the tap, but its rows are looked for only after
  // another frame.
  Step();
  EXPECT_EQ(UiDriver::Find<Toggle>("Item 2: NoBurn"), nullptr);  // the list is gone
}

}  // namespace
