/*
 * Replaces the values of listed keys, bearer credentials and mail addresses with kRedacted before
 * text or JSON is logged. RedactBody picks the route: text that parses to an object or array goes
 * to RedactJson, which walks the tree and judges members by their folded keys, and the rest goes
 * to RedactText, one left-to-right scan that looks for key words in place. RedactJson hands plain
 * strings to RedactText, which ends with a sweep for mail addresses. The functions share just the
 * constant word tables and return new values, leaving their input unchanged.
 */
#include "core/rest/LogRedaction.h"

#include <array>
#include <cctype>

namespace Vessik::Core::Api {

namespace {

// Entries must be lower case and hold no separators: IsSecretKey searches a key that Folded has
// lowered and stripped, so "api_key" here would never be found.
constexpr std::array<std::string_view, 11> kSecretWords = {"password",  "passwd",        "otp",       "token",
                                                           "secret",    "authorization", "cookie",    "apikey",
                                                           "accesskey", "sessionid",     "privatekey"};
// Personal data: who the player is (the address, the phone) and the ids that
// name the player's accounts.
constexpr std::array<std::string_view, 9> kPersonalWords = {
    "email", "mailid", "contactdetail", "mobilenumber", "cvid", "customerid", "playerid", "playfabid", "referenceid"};

// The cast is needed because std::tolower is undefined for negative values, which bytes from 0x80
// up have where char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool IsSeparator(char c) { return c == '_' || c == '-' || c == '.' || c == ' '; }
bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the word that starts at `at`, with separators inside it allowed
// ("api_key", "Session-Id"); 0 when it does not.
size_t WordAt(std::string_view text, size_t at, std::string_view word) {
  // "api_key" against "apikey" ends with t at 7 and w at 6, so the result is 7, the length in the
  // text and not that of the word. A separator counts only once a letter has matched.
  size_t t = at, w = 0;
  while (t < text.size() && w < word.size()) {
    const char c = Lower(text[t]);
    if (c == word[w]) {
      ++t;
      ++w;
    } else if (w > 0 && IsSeparator(c)) {
      ++t;
    } else {
      break;
    }
  }
  return w == word.size() ? t - at : 0;
}

// The secret or personal word that starts at `at`.
size_t SecretWordAt(std::string_view text, size_t at) {
  for (std::string_view word : kSecretWords)
    if (const size_t length = WordAt(text, at, word)) return length;
  for (std::string_view word : kPersonalWords)
    if (const size_t length = WordAt(text, at, word)) return length;
  return 0;
}

// The letters a secret or personal word, or "bearer", may start with, in
// either case: every other character is copied as it stands without trying
// the twenty words at it.
struct WordStarts {
  std::array<bool, 256> starts{};
  constexpr WordStarts() {
    auto mark = [this](char c) {
      starts[static_cast<unsigned char>(c)] = true;
      starts[static_cast<unsigned char>(c - 'a' + 'A')] = true;
    };
    for (std::string_view word : kSecretWords) mark(word.front());
    for (std::string_view word : kPersonalWords) mark(word.front());
    // "bearer" is in neither table, so its first letter is marked by hand; without it RedactText
    // would skip over a bare "Bearer " credential.
    mark('b');
  }
  bool operator()(char c) const { return starts[static_cast<unsigned char>(c)]; }
};
constexpr WordStarts kMayStartWord;

bool StartsWithIgnoreCase(std::string_view text, size_t at, std::string_view prefix) {
  // `at` must not lie past the end, or the unsigned subtraction wraps. The prefix must be lower
  // case, since only the text is lowered.
  if (text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Lower(text[at + i]) != prefix[i]) return false;
  return true;
}

// A quote, or a backslash and a quote (JSON inside a JSON string).
size_t SkipQuote(std::string_view text, size_t at) {
  if (at < text.size() && (text[at] == '"' || text[at] == '\'')) return at + 1;
  if (at + 1 < text.size() && text[at] == '\\' && (text[at + 1] == '"' || text[at + 1] == '\'')) return at + 2;
  return at;
}

size_t SkipBlanks(std::string_view text, size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

bool EndsValue(char c, bool quoted) {
  if (c == '"' || c == '\'' || c == '\\') return true;
  // Inside quotes, blanks and commas belong to the value, so "my pass, word" is hidden whole.
  if (quoted) return false;
  return std::isspace(static_cast<unsigned char>(c)) || c == '&' || c == ',' || c == ';' || c == '}' || c == ']' ||
         c == ')';
}

// An authorisation scheme word before the credential itself.
size_t SkipScheme(std::string_view text, size_t at) {
  // The scheme stays readable and only the credential goes: "Authorization: Bearer abc" becomes
  // "Authorization: Bearer [REDACTED]".
  for (std::string_view scheme : {std::string_view("bearer "), std::string_view("basic ")})
    if (StartsWithIgnoreCase(text, at, scheme)) return SkipBlanks(text, at + scheme.size());
  return at;
}

std::string Folded(std::string_view key) {
  std::string folded;
  folded.reserve(key.size());
  for (char c : key)
    if (!IsSeparator(c)) folded.push_back(Lower(c));
  return folded;
}

bool IsMailLocalChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("!#$%&'*+/=?^_`{|}~.-").find(c) != std::string_view::npos;
}
bool IsMailDomainChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; }

// Every e-mail address in free text (local part, "@", a domain with a dot)
// becomes kRedacted, whatever key it stands under.
std::string RedactMailAddresses(std::string text) {
  size_t at = 0;
  while ((at = text.find('@', at)) != std::string::npos) {
    size_t start = at;
    while (start > 0 && IsMailLocalChar(text[start - 1])) --start;
    size_t end = at + 1;
    while (end < text.size() && IsMailDomainChar(text[end])) ++end;
    while (end > at + 1 && text[end - 1] == '.') --end;
    const std::string_view domain(text.data() + at + 1, end - at - 1);
    if (start < at && domain.find('.') != std::string_view::npos && domain.front() != '.') {
      text.replace(start, end - start, kRedacted);
      // Resumes behind the inserted marker, as the replacement changed the length and made `end`
      // stale.
      at = start + kRedacted.size();
    } else {
      ++at;
    }
  }
  return text;
}

}  // namespace

bool IsSecretKey(std::string_view key) {
  const std::string folded = Folded(key);
  for (std::string_view word : kSecretWords)
    if (folded.find(word) != std::string::npos) return true;
  return false;
}

bool IsPersonalKey(std::string_view key) {
  const std::string folded = Folded(key);
  for (std::string_view word : kPersonalWords)
    if (folded.find(word) != std::string::npos) return true;
  return false;
}

bool IsRedactedKey(std::string_view key) { return IsSecretKey(key) || IsPersonalKey(key); }

std::string RedactText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // Copies a whole run of characters that cannot start a word in one append.
    if (!kMayStartWord(text[i])) {
      size_t end = i + 1;
      while (end < text.size() && !kMayStartWord(text[end])) ++end;
      out.append(text.substr(i, end - i));
      i = end;
      continue;
    }
    if (const size_t wordLength = SecretWordAt(text, i)) {
      // Takes in the rest of the key, so "otpResendDuration" is one key. A prefix needs no such
      // step: in "accessToken" the scan copies "access" and matches at "T".
      size_t keyEnd = i + wordLength;
      while (keyEnd < text.size() && IsKeyChar(text[keyEnd])) ++keyEnd;
      size_t s = SkipBlanks(text, SkipQuote(text, keyEnd));
      if (s < text.size() && (text[s] == ':' || text[s] == '=')) {
        s = SkipBlanks(text, s + 1);
        const size_t afterQuote = SkipQuote(text, s);
        // SkipQuote returns its argument when there is no quote, so a moved index means a quoted
        // value. For "otp": "1234" the value is 1234, and the closing quote is copied by the next
        // pass.
        const bool quoted = afterQuote != s;
        const size_t valueStart = SkipScheme(text, afterQuote);
        size_t valueEnd = valueStart;
        while (valueEnd < text.size() && !EndsValue(text[valueEnd], quoted)) ++valueEnd;
        if (valueEnd > valueStart) {
          out.append(text.substr(i, valueStart - i));
          out.append(kRedacted);
          i = valueEnd;
          continue;
        }
      }
      // No value follows, so the key is copied as it stands. keyEnd lies past i, so the scan moves
      // on.
      out.append(text.substr(i, keyEnd - i));
      i = keyEnd;
      continue;
    }
    if (StartsWithIgnoreCase(text, i, "bearer ")) {
      const size_t valueStart = SkipBlanks(text, i + 7);
      size_t valueEnd = valueStart;
      while (valueEnd < text.size() && !EndsValue(text[valueEnd], false)) ++valueEnd;
      out.append(text.substr(i, valueStart - i));
      if (valueEnd > valueStart) out.append(kRedacted);
      i = valueEnd;
      continue;
    }
    out.push_back(text[i]);
    ++i;
  }
  // The sweep runs last, over the finished text, so it also reaches addresses in parts the scan
  // kept.
  return RedactMailAddresses(std::move(out));
}

engine::JsonNode RedactJson(const engine::JsonNode& node) {
  engine::JsonNode copy = node;
  if (copy.IsObject()) {
    for (size_t i = 0; i < copy.Count(); ++i) {
      engine::JsonNode& member = copy[i];
      if (IsRedactedKey(copy.KeyAt(i))) {
        // The whole member goes, even an object or array. A null stays, so the log still shows
        // that nothing was sent.
        if (!member.IsNull()) member = engine::JsonNode(kRedacted);
      } else {
        member = RedactJson(member);
      }
    }
  } else if (copy.IsArray()) {
    for (size_t i = 0; i < copy.Count(); ++i) copy[i] = RedactJson(copy[i]);
  } else if (copy.IsString()) {
    engine::JsonNode inner;
    // Only an object or array counts as nested JSON; a string such as "123" also parses, but is
    // handled as free text.
    if (engine::JsonNode::ParseStrict(copy.text(), inner) && (inner.IsObject() || inner.IsArray()))
      return engine::JsonNode(RedactJson(inner).Dump());
    return engine::JsonNode(RedactText(copy.text()));
  }
  return copy;
}

std::string RedactBody(std::string_view text) {
  engine::JsonNode parsed;
  if (engine::JsonNode::ParseStrict(text, parsed) && (parsed.IsObject() || parsed.IsArray()))
    return RedactJson(parsed).Dump();
  return RedactText(text);
}

}  // namespace Vessik::Core::Api
