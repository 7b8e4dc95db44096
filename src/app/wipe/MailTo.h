#pragma once
// mailto: addresses handed to the platform's mail program. The subject and the body
// are percent-encoded (RFC 3986: only the unreserved letters, digits and
// "-._~" stay as they are), so no text from a resource, a player id or a
// device field can end the subject, start another header ("\r\nBcc: ...") or
// add a parameter ("&cc=..."). The address keeps "@" and "+" besides.
//
//   Application::OpenURL(MailTo::Build("privacy@example.com", "Request", body));

#include <string>
#include <string_view>

class MailTo {
 public:
  MailTo() = delete;

  // Every byte but A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex); UTF-8 text
  // is encoded byte by byte.
  static std::string PercentEncode(std::string_view text);
  // "mailto:" + address + "?subject=" + subject + "&body=" + body, each part
  // encoded.
  static std::string Build(std::string_view address, std::string_view subject, std::string_view body);
};
