#pragma once
// The packaged addresses of rate-us and the community popup
// ("SocialPopupSettings"): the store page the rate button opens and the
// community's invite link, used where the remote records name none.

#include <string>

namespace social {

struct SocialPopupLinks {
  std::string storePageUrl;
  std::string communityInviteUrl;
};

// Read once; empty addresses, with a log line, when the resource is missing or unreadable.
const SocialPopupLinks& PackagedLinks();

}  // namespace social
