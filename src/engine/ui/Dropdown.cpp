/*
 * Keeps a chosen index into a list of options, shows that option in the caption, and opens a list
 * to pick another. Show clones the template, makes one item per option from the clone's toggle,
 * and lays a clear full-canvas button beneath the list to catch clicks outside it. An item's
 * toggle leads to OnSelectItem, which sets the value and closes the list. list_ and blocker_ hold
 * what is open, and Hide removes both.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiModule.h"

namespace engine::ui {
namespace {

// Path of names from `from` down to `to` ("" when they are the same).
bool RelativePath(const Transform* from, const Transform* to, std::string& path) {
  std::vector<std::string> names;
  // Names are gathered from the bottom up and joined in reverse. If `from` is not `to` or above
  // it, the result is false and `path` is left untouched.
  for (const Transform* t = to; t; t = t->parent()) {
    if (t == from) {
      path.clear();
      for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
      return true;
    }
    names.push_back(t->gameObject()->name());
  }
  return false;
}

template <class T>
T* FindAt(Transform* root, const std::string& path) {
  // An empty path means the root itself, matching what RelativePath gives for the same transform.
  Transform* t = path.empty() ? root : root->Find(path);
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void Dropdown::Set(int v, bool sendCallback) {
  // With three options, 7 becomes 2 and -1 becomes 0. With no options the value is stored
  // unclamped and the caption stays blank.
  if (!options.empty()) v = std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  if (v == value_) {
    // The index is the same, but its option's text or image may have been edited, so the caption
    // is redrawn without a callback.
    RefreshShownValue();
    return;
  }
  value_ = v;
  // Value and caption are up to date before listeners run, so they see the new state.
  RefreshShownValue();
  if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Goes back to the first index without telling the listeners.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  const OptionData* shown = value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (Text* t = captionText.get()) t->set_text(shown ? shown->text : std::string{});
  if (Image* i = captionImage.get()) {
    i->set_sprite(shown ? shown->image : nullptr);
    // Without a sprite the image is switched off, so it does not draw as a plain box.
    i->set_enabled(shown && shown->image);
  }
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  Show();
}

void Dropdown::Show() {
  if (!IsActive() || !IsInteractable() || list_) return;
  RectTransform* tmpl = templateRect.get();
  Toggle* itemToggle = tmpl ? tmpl->gameObject()->GetComponentInChildren<Toggle>(true) : nullptr;
  if (!tmpl || !itemToggle) {
    Log::Warning("The dropdown template is not valid: it needs a child with a Toggle.", name());
    return;
  }
  // itemText and itemImage point into the template, not into its clones. Their paths below the
  // toggle are noted here to find the matching parts in each item; a part outside the toggle is
  // left alone.
  std::string textPath, imagePath;
  const bool hasText = itemText && RelativePath(itemToggle->transform(), itemText->transform(), textPath);
  const bool hasImage = itemImage && RelativePath(itemToggle->transform(), itemImage->transform(), imagePath);
  std::string itemPath;
  RelativePath(tmpl->transform(), itemToggle->transform(), itemPath);

  // The blocker covers the root canvas just below the list.
  Canvas* root = UiModule::NearestCanvas(gameObject());
  root = root ? root->rootCanvas() : nullptr;
  if (root) {
    GameObject* blocker = GameObject::Create("Blocker", root->transform());
    RectTransform* brt = RectTransform::Ensure(blocker);
    brt->set_anchorMin({0, 0});
    brt->set_anchorMax({1, 1});
    brt->set_sizeDelta({0, 0});
    auto* bc = blocker->AddComponent<Canvas>();
    bc->set_overrideSorting(true);
    // One below the list's 30000, so the list's items stay on top and clicks beside them reach the
    // blocker.
    bc->set_sortingOrder(29999);
    blocker->AddComponent<GraphicRaycaster>();
    // Invisible, but it gives the raycaster a graphic to hit.
    blocker->AddComponent<Image>()->set_color(Color::clear());
    blocker->AddComponent<Button>()->onClick.AddListener(Delegate<>::Bind(this, &Dropdown::Hide));
    blocker_ = blocker;
  }

  GameObject* list = Instantiate(tmpl->gameObject(), tmpl->transform()->parent(), false);
  list->set_name("Dropdown List");
  list->SetActive(true);
  // Stored before the early returns below, so Hide can remove the list even when no items were
  // made.
  list_ = list;
  auto* lc = list->GetComponent<Canvas>() ? list->GetComponent<Canvas>() : list->AddComponent<Canvas>();
  lc->set_overrideSorting(true);
  lc->set_sortingOrder(30000);
  if (!list->GetComponent<GraphicRaycaster>()) list->AddComponent<GraphicRaycaster>();

  Toggle* proto = FindAt<Toggle>(list->transform(), itemPath);
  if (!proto) return;
  RectTransform* protoRect = RectTransform::Of(proto);
  Transform* itemParent = proto->transform()->parent();
  RectTransform* content = itemParent ? RectTransform::Of(itemParent->gameObject()) : nullptr;
  if (!protoRect || !content) return;
  // Items hang from the content's top edge, one below the other, so growing
  // the content to hold them all does not move them.
  const float itemHeight = protoRect->rect().height;
  const Rect parentRect = content->rect();
  // The gap between the content's top edge and the prototype's, kept above the first item. With
  // yMax 50, the prototype at y 30 and its own yMax 10, it is 10.
  const float protoTop = parentRect.yMax() - (protoRect->transform()->localPosition().y + protoRect->rect().yMax());
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* item = Instantiate(proto->gameObject(), itemParent, false);
    item->set_name("Item " + std::to_string(i) + ": " + options[i].text);
    item->SetActive(true);
    if (RectTransform* r = RectTransform::Of(item)) {
      r->set_anchorMin({r->anchorMin().x, 1});
      r->set_anchorMax({r->anchorMax().x, 1});
      const float top = protoTop + itemHeight * static_cast<float>(i);
      // Measured down from the top anchor to the item's pivot. With gap 10, height 20 and pivot
      // 0.5, item 2 has its top at 50 and so stands at -60.
      r->set_anchoredPosition({r->anchoredPosition().x, -top - itemHeight * (1.0f - r->pivot().y)});
    }
    if (hasText)
      if (Text* t = FindAt<Text>(item->transform(), textPath)) t->set_text(options[i].text);
    if (hasImage)
      if (Image* im = FindAt<Image>(item->transform(), imagePath)) {
        im->set_sprite(options[i].image);
        im->set_enabled(static_cast<bool>(options[i].image));
      }
    Toggle* t = item->GetComponent<Toggle>();
    // Marks the current option without notifying, since a notification would count as a pick.
    t->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
    const int index = static_cast<int>(i);
    Ref<Dropdown> self(this);
    // The bool is ignored: clicking the current option turns its toggle off, and that too is a
    // pick that closes the list. The Ref is tested because the dropdown may be gone by then.
    t->onValueChanged.AddListener([self, index](bool) {
      if (self) self->OnSelectItem(index);
    });
  }
  // Hidden only now, after it has been measured and copied for each option.
  proto->gameObject()->SetActive(false);
  // Three items of height 20 under a gap of 10 make the content 70 high. When the list itself is
  // the content, it keeps its size.
  if (content != RectTransform::Of(list))
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                       protoTop + itemHeight * static_cast<float>(options.size()));
}

void Dropdown::OnSelectItem(int index) {
  set_value(index);
  Hide();
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) Destroy(l);
  if (GameObject* b = blocker_.get()) Destroy(b);
  // Show refuses to open while list_ is set, so clearing it lets the dropdown open again. Calling
  // Hide with nothing open does nothing.
  list_ = nullptr;
  blocker_ = nullptr;
}

void Dropdown::OnDisable() {
  // The blocker hangs under the root canvas, not under the dropdown, so it would stay and go on
  // catching clicks if it were not removed here.
  Hide();
  Selectable::OnDisable();
}

}  // namespace engine::ui
