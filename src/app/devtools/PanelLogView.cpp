#include "app/devtools/PanelLogView.h"

#include <vector>

#include "core/timing/Scheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace DevTools {

namespace {

void RebuildLayout(engine::GameObject* object) {
  if (!object) return;
  if (auto* rect = object->GetComponent<engine::ui::RectTransform>())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

void LogData::Awake() {
  if (wired_) return;
  if (engine::ui::Button* button = OnClick.get()) {
    button->onClick.AddListener([this] { Flip(); });
    wired_ = true;
  }
}

void LogData::Flip() {
  simpleData = !simpleData;
  SetData(logData);
}

void LogData::SetData(const Logger::DebugStruct& log) {
  Show(log);
  RebuildLayout(gameObject());
  if (engine::Transform* parent = transform()->parent()) RebuildLayout(parent->gameObject());
}

void LogData::Show(const Logger::DebugStruct& log) {
  if (engine::ui::Image* bg = BG.get()) {
    bg->set_color(log.Type == engine::LogType::Warning ? WarningColor
                  : log.Type == engine::LogType::Log   ? LogColor
                                                       : ErrorColor);
  }
  logData = log;
  if (engine::ui::Text* label = LogText.get()) label->set_text(PanelLogPage::RowText(log, simpleData));
}

void PopulateLogs::OnEnable() {
  for (auto* toggle : {LogToggle.get(), WarningToggle.get(), ErrorToggle.get()}) {
    if (toggle) toggle->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
  }
  PopulateLogsList();
}

void PopulateLogs::OnDisable() {
  for (auto* toggle : {LogToggle.get(), WarningToggle.get(), ErrorToggle.get()}) {
    if (toggle) toggle->onValueChanged.RemoveAllListeners();
  }
}

void PopulateLogs::OnToggle(bool) { PopulateLogsList(); }

void PopulateLogs::PopulateLogsList() {
  engine::GameObject* parent = LogParent.get();
  if (!parent) return;
  engine::Transform* rows = parent->transform();
  for (int i = rows->childCount() - 1; i >= 1; --i) {
    engine::GameObject* row = rows->GetChild(i)->gameObject();
    // Out of the list at once; the object goes at the end of the frame.
    row->transform()->SetParent(nullptr);
    engine::Destroy(row);
  }
  const auto shown = PanelLogPage::Filter(Logger::AllLogs().LogsList, LogToggle && LogToggle->isOn(),
                                          WarningToggle && WarningToggle->isOn(), ErrorToggle && ErrorToggle->isOn());
  engine::GameObject* element = Element.get();
  if (!element) return;
  // The list is laid out once, after its last row: laying it out again for
  // every row made opening the panel over a full list take seconds.
  for (const auto& entry : shown) {
    engine::GameObject* copy = engine::Instantiate(element, rows);
    if (auto* row = copy->GetComponent<LogData>()) row->Show(entry);
    copy->SetActive(true);
  }
  RebuildLayout(parent);
  // The list blinks once (hidden, then shown again), which makes the rows'
  // layout settle when rows of new heights came in.
  engine::Ref<engine::GameObject> list = parent;
  Utilities::Scheduler::Schedule(kBlinkSeconds, {}, [list] {
    if (engine::GameObject* l = list.get()) l->SetActive(false);
    Utilities::Scheduler::Schedule(kBlinkSeconds, {}, [list] {
      if (engine::GameObject* l = list.get()) l->SetActive(true);
    });
  });
}

void PopulateLogs::ClearLogs() {
  Logger::AllLogs().LogsList.clear();
  PopulateLogsList();
}

std::string PopulateLogs::ExportLogs() { return PanelLogPage::ExportLogs(); }

int PopulateLogs::rowCount() const {
  engine::GameObject* parent = LogParent.get();
  return parent ? parent->transform()->childCount() - 1 : 0;
}

}  // namespace DevTools
