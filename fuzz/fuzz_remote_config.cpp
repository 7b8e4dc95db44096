// The remote configuration's take: a fetch's reply as the game's service
// takes it (its state, each entry's text, the entries that are not texts and
// keep the value they had), and the account login's record read from the
// value the service hands its handler. The input is the reply.

#include <string>

#include "FuzzInput.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using platform::remoteconfig::FirebaseRemoteConfig;
  const std::string_view body = fuzz::AsText(data, size);
  std::string why;
  const auto taken = FirebaseRemoteConfig::ReadFetchReply(body, &why);
  if (!taken) {
    if (why.empty()) fuzz::Fail("a reply was refused without a reason");
    return 0;
  }
  engine::JsonNode reply;
  if (!engine::JsonNode::ParseStrict(body, reply)) fuzz::Fail("a reply taken is not JSON");
  if (taken->state != reply["state"].text()) fuzz::Fail("the take's state is not the reply's");
  std::size_t entries = 0;
  if (const engine::JsonNode* found = reply.Find("entries")) entries = found->Count();
  for (const std::string& key : taken->unreadable)
    if (taken->values.count(key)) fuzz::Fail("an entry is both taken and kept as it was");
  if (taken->values.size() + taken->unreadable.size() > entries) fuzz::Fail("the take holds entries the reply has not");

  if (const auto login = taken->values.find("CV_Login"); login != taken->values.end()) {
    CVLoginFirebaseDataHandler handler;
    handler.SetCVLoginData(login->second);
  }
  return 0;
}
