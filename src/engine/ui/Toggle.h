/*
 * Toggle and Slider route their basic setters into one private Set, whose flag says whether
 * listeners are to hear of the change; the WithoutNotify variants pass false. A toggle and its
 * group refer to each other through Ref handles, and the group checks its own state both when
 * enabled and at Start. Slider shares only the Selectable base with Toggle and takes its value
 * from code or from pointer drags.
 */
#pragma once
// An on/off switch, and the group that keeps at most one of its toggles on.

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  TRV_COMPONENT(Toggle, "Toggle")
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  bool isOn() const { return isOn_; }
  void set_isOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void set_group(ToggleGroup* g) { SetToggleGroup(g, true); }
  // Shown while on (its alpha goes to 0 while off).
  Ref<Graphic> graphic;
  ToggleTransition toggleTransition = ToggleTransition::Fade;
  UiEvent<bool> onValueChanged;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Gives the group access to the private Set, where it can choose whether callbacks are sent.
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void SetToggleGroup(ToggleGroup* g, bool setMember);
  void PlayEffect();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
  TRV_COMPONENT(ToggleGroup, "ToggleGroup")
 public:
  bool allowSwitchOff() const { return allowSwitchOff_; }
  // Only stores the flag. Forbidding switch-off while no toggle is on changes nothing until
  // EnsureValidState next runs.
  void set_allowSwitchOff(bool on) { allowSwitchOff_ = on; }

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // Turns the other toggles off.
  void NotifyToggleOn(Toggle* t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With switching off forbidden, one toggle is on (the first, if none was).
  void EnsureValidState();

  // Repeats the check made in OnEnable, so toggles registered between the two calls count as well.
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  bool allowSwitchOff_ = false;
  // A handle reads as null once its toggle is destroyed, so code walking this list must test each
  // entry.
  std::vector<Ref<Toggle>> toggles_;
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  TRV_COMPONENT(Slider, "Slider")
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction() const { return direction_; }
  void set_direction(Direction d);
  float minValue() const { return minValue_; }
  void set_minValue(float v);
  float maxValue() const { return maxValue_; }
  void set_maxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void set_wholeNumbers(bool on);
  float value() const;
  void set_value(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void set_normalizedValue(float v);
  UiEvent<float> onValueChanged;

  // Places the fill and the handle for the current value.
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  // With the threshold off, dragging starts at the first movement instead of after a minimum
  // distance.
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
  void OnEnable() override;

 private:
  void Set(float input, bool sendCallback);
  float ClampValue(float v) const;
  // Component index for a Vector2: 0 is x, 1 is y. The conditional covers the whole || expression,
  // so TopToBottom fails both tests and gives 1.
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  // True where the value grows against the axis: RightToLeft is axis 0 reversed, TopToBottom is
  // axis 1 reversed.
  bool reverse() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  bool MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button == InputButton::Left;
  }
  void UpdateDrag(const PointerEventData& e, const Camera* cam);

  Direction direction_ = Direction::LeftToRight;
  // The defaults give a 0 to 1 range, with value_ starting at its lower end.
  float minValue_ = 0, maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
  Vector2 offset_{};
};

}  // namespace engine::ui
