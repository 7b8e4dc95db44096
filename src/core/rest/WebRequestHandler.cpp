/*
 * Runs GET requests as coroutines on one lazily created component: Instance() supplies the host,
 * WebRequest() starts Run(), and Run() waits for the reply, logs it and calls at most one of the
 * two callbacks.
 */
#include "core/rest/WebRequestHandler.h"

#include "core/rest/LogRedaction.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Format.h"

WebRequestHandler* WebRequestHandler::Instance() {
  if (!_instance) _instance = engine::GameObject::Create("WebRequestHandler")->AddComponent<WebRequestHandler>();
  return _instance.get();
}

void WebRequestHandler::Awake() {
  // A component not made through Instance() registers here too, so later Instance() calls return
  // it instead of creating another.
  _instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void WebRequestHandler::WebRequest(std::string url, std::function<void(const engine::DownloadHandler&)> success,
                                   std::function<void(const std::string&)> error) {
  StartCoroutine(Run(std::move(url), std::move(success), std::move(error)));
}

// The parameters are taken by value because the routine outlives the WebRequest() call; references
// would dangle after the co_yield.
engine::Routine WebRequestHandler::Run(std::string url, std::function<void(const engine::DownloadHandler&)> success,
                                       std::function<void(const std::string&)> error) {
  using Vessik::Core::Api::RedactBody;
  using Vessik::Core::Api::RedactText;
  engine::Log::Info(engine::Format("Requesting  : {0}", RedactText(url)));
  auto request = engine::WebRequest::Get(url);
  co_yield request->SendWebRequest();
  if (request->isHttpError() || request->isNetworkError()) {
    engine::Log::Info(engine::Format("Error  : {0}", request->error()));
    if (error) error(request->error());
  } else {
    engine::Log::Info(engine::Format("Response  : {0}", RedactBody(request->downloadHandler()->text())));
    // Redaction affects the log line only; the callback reads the body unaltered.
    if (success) success(*request->downloadHandler());
  }
}
