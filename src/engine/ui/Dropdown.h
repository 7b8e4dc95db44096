#pragma once
// A button that opens a list of options and shows the chosen one. The list
// is built from `templateRect` (an inactive child): a
// copy of it is shown with one copy of its first Toggle ("the item") per
// option, stacked downwards; the item's Text at the same place as itemText
// in the template gets the option's text. A full-screen blocker under the
// list closes it when pressed elsewhere. Used by the developer panels.

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler {
  TRV_COMPONENT(Dropdown, "Dropdown")
 public:
  struct OptionData {
    std::string text;
    SpritePtr image;
  };

  Ref<RectTransform> templateRect;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  Ref<Text> itemText;
  Ref<Image> itemImage;
  std::vector<OptionData> options;
  UiEvent<int> onValueChanged;

  int value() const { return value_; }
  void set_value(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& more);
  void ClearOptions();
  void RefreshShownValue();
  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }

  void OnPointerClick(PointerEventData& eventData) override;
  void Start() override { RefreshShownValue(); }
  void OnDisable() override;

 private:
  void Set(int v, bool sendCallback);
  void OnSelectItem(int index);

  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine::ui
