#pragma once
// A minimal GET runner: calls back with the reply body, or with the error
// text when the request failed (network, HTTP status >= 400, time-out after
// the engine's 30 s without progress). Created on first use; survives scene
// loads. Nothing in the game calls it yet. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/net/DownloadHandler.h"

class WebRequestHandler : public engine::Behaviour {
  TRV_COMPONENT(WebRequestHandler, "WebRequestHandler")
 public:
  static WebRequestHandler* Instance();

  void WebRequest(std::string url, std::function<void(const engine::DownloadHandler& body)> success,
                  std::function<void(const std::string& error)> error);

  void Awake() override;

  static void ResetForTests() { _instance = nullptr; }

 private:
  static engine::Routine Run(std::string url, std::function<void(const engine::DownloadHandler&)> success,
                             std::function<void(const std::string&)> error);

  static inline engine::Ref<WebRequestHandler> _instance;
};
