#pragma once
// A single- or multi-line text entry. Pressing it selects it, which gives it
// focus at once, not in the next frame; while focused it
// takes the frame's typed text (engine::Input::inputString) and the
// Backspace and Return keys. Return ends a single-line edit; losing the
// selection ends any edit; both send onEndEdit. There is no caret or text
// selection: typing always appends and Backspace removes the last character.

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
  TRV_COMPONENT(InputField, "InputField")
 public:
  enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9,
  };
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

  const std::string& text() const { return text_; }
  // Cut to the character limit and filtered by the content type; sends
  // onValueChanged when it changed.
  void set_text(std::string t) { SetText(std::move(t), true); }
  void SetTextWithoutNotify(std::string t) { SetText(std::move(t), false); }
  // In characters (code points); 0 means none.
  int characterLimit() const { return characterLimit_; }
  void set_characterLimit(int n);
  ContentType contentType() const { return contentType_; }
  void set_contentType(ContentType t);
  LineType lineType() const { return lineType_; }
  void set_lineType(LineType t) { lineType_ = t; }
  bool readOnly = false;
  char asteriskChar = '*';

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // One frame of typing: printable text appended, then a Backspace, then a
  // Return. Control characters inside `typed` (\b, \r, \n) count as the keys
  // when the keys themselves were not pressed.
  void ProcessTyping(std::string_view typed, bool backspace, bool submit);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetText(std::string t, bool notify);
  // The character as it may be added at the end of `current`, or empty.
  std::string Validate(const std::string& current, const std::string& ch) const;
  void UpdateLabel();
  bool multiLine() const { return lineType_ != LineType::SingleLine; }

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  bool focused_ = false;
};

}  // namespace engine::ui
