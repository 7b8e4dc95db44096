#pragma once
// The log console's screens over the capture of SimpleLogger::LogManager: the
// list (LogUIManager) with its kind toggles, search, refresh, clear and
// save buttons, its rows (LogInfoUI), one record in full with copy
// (LogDetailsUI), and the save panel (SaveUI) that writes the whole capture
// to the log folder or uploads it.
//
// The list recycles a fixed set of row objects: the view hands it as many
// rows as fit in sight, and it fills them from the first record in sight on.
// The toggles take effect at the next refresh, search or clear, as they
// always have.
//
// The upload's endpoint and token come from the developer's environment at
// run time (SimpleLogger::GistsWriter); a build without a token can still
// save locally.

#include <memory>
#include <string>
#include <vector>

#include "core/devtools/LogManager.h"
#include "core/devtools/LogWriters.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace SimpleLogger {

class LogDetailsUI : public engine::Behaviour {
  TRV_COMPONENT(LogDetailsUI, "SimpleLogger.LogDetailsUI")

 public:
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::Image> _topPanelBg;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Button> _copyButton;

  void Awake() override;
  // The message, a rule of 64 "-" and the stack trace, under the row's colour.
  void ShowUI(const std::string& message, const std::string& stackTrace, engine::Color color);
  void Copy();
  void Close();
};

class LogInfoUI : public engine::Behaviour {
  TRV_COMPONENT(LogInfoUI, "SimpleLogger.LogInfoUI")

 public:
  engine::Ref<engine::ui::Image> _backgroundImage;
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<LogDetailsUI> _logDetailsUI;
  engine::Ref<engine::ui::Button> _button;
  int maxCharLength = 180;
  std::string _stacktrace;
  std::string _logText;

  void Awake() override;
  void UpdateUI(engine::Color color, const std::string& text, const std::string& stackTrace);
  void OnClick();
  // text cut to maxChars characters and "..." when longer.
  static std::string Shorten(const std::string& text, int maxChars);
};

class SaveUI : public engine::Behaviour {
  TRV_COMPONENT(SaveUI, "SimpleLogger.SaveUI")

 public:
  engine::Ref<engine::ui::InputField> _fileNameInput;
  engine::Ref<engine::ui::InputField> _descriptionInput;
  engine::Ref<engine::ui::Text> _resultText;
  engine::Ref<engine::ui::Button> _uploadButton;
  engine::Ref<engine::ui::Button> _saveLocallyButton;
  engine::Ref<engine::ui::Button> _closeButton;
  // Set when the panel opens: the environment's token, unless a test or a
  // developer's tool gave one.
  std::string _personalAccessToken;
  std::string _endpoint;
  std::shared_ptr<ILogWriter> _gistsLogWriter;
  std::shared_ptr<ILogWriter> _localLogWriter;
  std::shared_ptr<AdditionalLogData> _additionalLogData;

  std::string FileName() const { return _fileNameInput ? _fileNameInput->text() : std::string(); }
  std::string Description() const { return _descriptionInput ? _descriptionInput->text() : std::string(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnClickUpload();
  void OnClickSaveLocally();
  void OnClickClose();
  void OnCompleteUpload(const std::string& url, const std::string& error);
  void OnCompleteSave(const std::string& path, const std::string& error);

  std::string resultText() const { return _resultText ? _resultText->text() : std::string(); }

 private:
  void SetResultText(const std::string& text);
  // The frame-by-frame wait for a writer's answer.
  void StartWaiting();

  bool waiting_ = false;
  std::string _result;
  bool _responseReceived = false;
};

class LogUIManager : public engine::Behaviour {
  TRV_COMPONENT(LogUIManager, "SimpleLogger.LogUIManager")

 public:
  engine::Ref<engine::GameObject> _postGistsUIPanel;
  // The recycled rows, top to bottom.
  std::vector<engine::Ref<LogInfoUI>> _rows;
  int _height = 48;
  engine::Ref<engine::ui::Toggle> _logToggle;
  engine::Ref<engine::ui::Toggle> _warningToggle;
  engine::Ref<engine::ui::Toggle> _errorToggle;
  engine::Color _logBackgroundColor{0.85f, 0.86f, 0.88f, 1.0f};
  engine::Color _warningBackgroundColor{0.96f, 0.80f, 0.26f, 1.0f};
  engine::Color _errorBackgroundColor{0.90f, 0.36f, 0.33f, 1.0f};
  engine::Ref<engine::ui::Button> _refreshButton;
  engine::Ref<engine::ui::Button> _saveButton;
  engine::Ref<engine::ui::Button> _closeButton;
  engine::Ref<engine::ui::Button> _clearLogsButton;
  engine::Ref<engine::ui::InputField> _searchInput;
  std::vector<Data::LogData> _logs;

  void Awake() override;
  void OnEnable() override;

  void InitLogs(const std::string& searchString);
  int OnHeight(int index) const { return _height; }
  void OnFill(int index, LogInfoUI& row);
  engine::Color GetColorForLogType(Data::EngineLogType type) const;

  void OnSearchInput(const std::string& text) { InitLogs(text); }
  void OnClickRefresh();
  void OnClickClear();
  void OnClickPostLogsToServer();
  void OnClickClose();
  void OnClickMoveToTop();
  void OnClickMoveToBottom();

  // The first record in sight; the rows show it and those after it.
  int firstShown() const { return first_; }

 private:
  void FillRows();
  int first_ = 0;
};

}  // namespace SimpleLogger
