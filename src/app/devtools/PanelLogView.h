#pragma once
// The debug panel's log page: the rows of the panel's log list (LogData) and
// the list view with its three kind toggles, its clear and its export
// (PopulateLogs). The list itself is DevTools::Logger's.

#include <string>

#include "core/devtools/PanelLogList.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace DevTools {

// One row; a click flips it between its short and its long form.
class LogData : public engine::Behaviour {
  TRV_COMPONENT(LogData, "LogData")

 public:
  engine::Ref<engine::ui::Text> LogText;
  engine::Ref<engine::ui::Button> OnClick;
  engine::Ref<engine::ui::Image> BG;
  engine::Color ErrorColor{1.0f, 0.0f, 0.0f, 1.0f};
  engine::Color WarningColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  engine::Color LogColor{1.0f, 1.0f, 1.0f, 1.0f};
  Logger::DebugStruct logData;
  bool simpleData = true;

  void Awake() override;
  // The row's entry, then the row and its list laid out again (a row whose
  // height changed moves the rows below it).
  void SetData(const Logger::DebugStruct& log);
  // The row's colour and text for the entry, leaving the layout to the list.
  void Show(const Logger::DebugStruct& log);
  static std::string Truncate(const std::string& value, int maxChars) {
    return PanelLogPage::Truncate(value, maxChars);
  }

 private:
  void Flip();
  bool wired_ = false;
};

class PopulateLogs : public engine::Behaviour {
  TRV_COMPONENT(PopulateLogs, "PopulateLogs")

 public:
  engine::Ref<engine::ui::Toggle> LogToggle;
  engine::Ref<engine::ui::Toggle> WarningToggle;
  engine::Ref<engine::ui::Toggle> ErrorToggle;
  // The row template: the first child of LogParent, kept hidden.
  engine::Ref<engine::GameObject> Element;
  engine::Ref<engine::GameObject> LogParent;

  // Each half of the list's blink after a rebuild, in scaled seconds.
  static constexpr float kBlinkSeconds = 0.25f;

  void OnEnable() override;
  void OnDisable() override;

  // Rebuilds the rows from the list, oldest first, of the kinds switched on.
  void PopulateLogsList();
  void ClearLogs();
  // The export's path, empty when it could not be written.
  std::string ExportLogs();

  // The rows listed now.
  int rowCount() const;

 private:
  void OnToggle(bool);
};

}  // namespace DevTools
