/*
 * Collects typed characters into a text bound by content type, line type and length, and shows it
 * in a label. Changes to the stored text go through SetText, which filters the whole string,
 * refreshes the label and then tells listeners. Clicking or selecting gives focus, ProcessTyping
 * edits only while focused, and DeactivateInputField ends the edit with onEndEdit. Listeners run
 * in the middle of these calls and may end the edit, so focus is tested again between steps.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {
// Each character arrives as its own UTF-8 string, so a length of one byte means ASCII.
bool IsDigit(const std::string& ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }
bool IsAsciiLetter(const std::string& ch) {
  return ch.size() == 1 && ((ch[0] >= 'a' && ch[0] <= 'z') || (ch[0] >= 'A' && ch[0] <= 'Z'));
}
// Letters of any script count as letters for names; only ASCII has case here.
bool IsLetter(const std::string& ch) { return IsAsciiLetter(ch) || (ch.size() > 1); }
}  // namespace

void InputField::set_characterLimit(int n) {
  characterLimit_ = n < 0 ? 0 : n;
  // Filtering the present text again applies a lower limit at once, and listeners hear of the cut.
  SetText(text_, true);
}

void InputField::set_contentType(ContentType t) {
  contentType_ = t;
  // The line type must change before SetText runs, since that is what makes it drop line breaks
  // already in the text.
  if (t == ContentType::IntegerNumber || t == ContentType::DecimalNumber || t == ContentType::Pin ||
      t == ContentType::EmailAddress || t == ContentType::Name || t == ContentType::Alphanumeric)
    lineType_ = LineType::SingleLine;
  SetText(text_, true);
}

// Judges one character against the text before it, and may return a changed one. It sees only what
// has been typed so far, so an unfinished entry such as a lone "-" passes.
std::string InputField::Validate(const std::string& current, const std::string& ch) const {
  if (ch.empty()) return {};
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
    case ContentType::Custom:
      return ch;
    case ContentType::IntegerNumber:
      if (IsDigit(ch)) return ch;
      if (ch == "-" && current.empty()) return ch;
      return {};
    case ContentType::Pin:
      return IsDigit(ch) ? ch : std::string{};
    case ContentType::DecimalNumber:
      if (IsDigit(ch)) return ch;
      if (ch == "-" && current.empty()) return ch;
      // A comma is stored as a point, so "1,5" becomes "1.5"; a second separator of either kind is
      // refused.
      if ((ch == "." || ch == ",") && current.find_first_of(".,") == std::string::npos) return ".";
      return {};
    case ContentType::Alphanumeric:
      return IsAsciiLetter(ch) || IsDigit(ch) ? ch : std::string{};
    case ContentType::Name: {
      // Letters, single spaces and apostrophes; each word starts upper case.
      const char last = current.empty() ? ' ' : current.back();
      if (IsLetter(ch)) {
        if (IsAsciiLetter(ch))
          return std::string(1, static_cast<char>(last == ' ' ? std::toupper(static_cast<unsigned char>(ch[0]))
                                                              : std::tolower(static_cast<unsigned char>(ch[0]))));
        return ch;
      }
      if (ch == " " && !current.empty() && last != ' ' && last != '\'') return ch;
      if (ch == "'" && !current.empty() && last != ' ' && last != '\'' && current.find('\'') == std::string::npos)
        return ch;
      return {};
    }
    case ContentType::EmailAddress: {
      if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
      if (ch == "@") return current.find('@') == std::string::npos && !current.empty() ? ch : std::string{};
      if (ch == ".") return !current.empty() && current.back() != '.' && current.back() != '@' ? ch : std::string{};
      static const std::string kAllowed = "!#$%&'*+-/=?^_`{|}~";
      return ch.size() == 1 && kAllowed.find(ch[0]) != std::string::npos ? ch : std::string{};
    }
  }
  return ch;
}

// Each character is checked against what was accepted before it, and only accepted ones count
// towards the limit: "a1b2c3" as a Pin with limit 2 gives "12".
void InputField::SetText(std::string t, bool notify) {
  std::string filtered;
  size_t count = 0;
  const bool validate = contentType_ != ContentType::Standard && contentType_ != ContentType::Autocorrected &&
                        contentType_ != ContentType::Password && contentType_ != ContentType::Custom;
  for (auto& ch : utf8::Split(t)) {
    if (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_)) break;
    if (!multiLine() && (ch == "\n" || ch == "\r")) continue;
    std::string accepted = validate ? Validate(filtered, ch) : ch;
    if (accepted.empty()) continue;
    filtered += accepted;
    ++count;
  }
  if (filtered == text_) {
    // The label is refreshed even for an unchanged text, because a new content type may have
    // switched masking on or off.
    UpdateLabel();
    return;
  }
  text_ = std::move(filtered);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.get()) {
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
      // One mask character per code point, not per byte, so an accented letter shows as one.
      label->set_text(std::string(utf8::CodePointCount(text_), asteriskChar));
    } else {
      label->set_text(text_);
    }
  }
  if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable() || readOnly) return;
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Focus is cleared before the event goes out, so a listener that calls this again returns early
  // and onEndEdit is not sent twice.
  focused_ = false;
  UpdateLabel();
  onEndEdit.Invoke(text_);
}

void InputField::ProcessTyping(std::string_view typed, bool backspace, bool submit) {
  if (!focused_) return;
  bool backspaceFromText = false, submitFromText = false;
  for (auto& ch : utf8::Split(typed)) {
    if (!focused_) return;  // a listener may end the edit mid-way
    if (ch == "\b") {
      // Only noted here and acted on after the loop, so a key press reported both as a flag and as
      // a character removes one character, not two.
      backspaceFromText = true;
      continue;
    }
    if (ch == "\r" || ch == "\n") {
      if (lineType_ == LineType::MultiLineNewline) {
        if (characterLimit_ == 0 || utf8::CodePointCount(text_) < static_cast<size_t>(characterLimit_))
          SetText(text_ + "\n", true);
      } else {
        submitFromText = true;
      }
      continue;
    }
    // The cast matters where char is signed: lead bytes of non-ASCII characters would be negative
    // and be dropped as control characters.
    if (static_cast<unsigned char>(ch[0]) < 0x20 || ch == "\x7f") continue;
    // Skips instead of leaving the loop, so a Backspace or Return later in the same input is still
    // noticed when the text is full.
    if (characterLimit_ > 0 && utf8::CodePointCount(text_) >= static_cast<size_t>(characterLimit_)) continue;
    std::string accepted = Validate(text_, ch);
    if (!accepted.empty()) SetText(text_ + accepted, true);
  }
  if (!focused_) return;
  if ((backspace || backspaceFromText) && !text_.empty()) {
    // Works on a copy, because SetText must compare the new text with the old one to know whether
    // to notify.
    std::string t = text_;
    utf8::PopBack(t);
    SetText(std::move(t), true);
  }
  if (!focused_) return;
  if ((submit || submitFromText) && lineType_ != LineType::MultiLineNewline) DeactivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!focused_) return;
  ProcessTyping(Input::inputString(), Input::GetKeyDown(KeyCode::Backspace), Input::GetKeyDown(KeyCode::Return));
  eventData.Use();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // Return ends the edit without deselecting the field, so a click has to be able to give focus
  // back by itself.
  ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  // The edit ends first, so onEndEdit goes out before the base class handles the deselection.
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // The label and placeholder are plain public fields that can be assigned without a refresh, so
  // they are brought up to date here.
  UpdateLabel();
}

void InputField::OnDisable() {
  // Disabling drops focus without sending onEndEdit, and a deselection that follows sends none
  // either.
  focused_ = false;
  Selectable::OnDisable();
}

}  // namespace engine::ui
