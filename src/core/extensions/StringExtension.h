#pragma once
// Text helpers of the in-house code. The central rule: a text that is absent,
// empty or made only of white space (any Unicode white space) counts as absent.
// "Characters" here are Unicode code points of the UTF-8 text, so a cut never
// splits a letter.

#include <string>
#include <string_view>
#include <vector>

namespace Vessik::Core::Extensions {

class StringExtension {
 public:
  static bool IsNullOrEmpty(std::string_view checkString);
  static bool IsNullOrEmpty(const char* checkString) {
    return !checkString || IsNullOrEmpty(std::string_view(checkString));
  }
  static bool IsNullOrEmpty(const std::string* checkString) { return !checkString || IsNullOrEmpty(*checkString); }
  static bool IsNullOrEmpty(const std::string& checkString) { return IsNullOrEmpty(std::string_view(checkString)); }

  template <class S>
  static bool IsNull(const S& obj) {
    return IsNullOrEmpty(obj);
  }
  template <class S>
  static bool HasValue(const S& checkString) {
    return !IsNullOrEmpty(checkString);
  }
  template <class S>
  static bool IsNotNull(const S& obj) {
    return !IsNullOrEmpty(obj);
  }

  // The first / last count characters, or the whole text when it is not
  // longer. A negative count throws engine::ArgumentOutOfRangeException.
  static std::string Left(std::string_view obj, int count);
  static std::string Right(std::string_view obj, int count);

  // The pieces between occurrences of separator, in order, without those that
  // are empty or blank; kept pieces are not trimmed.
  static std::vector<std::string> SplitItemToList(std::string_view data, char separator);
  // The pieces of SplitItemToList that read as 32-bit integers (surrounding
  // white space and a sign allowed); other pieces are dropped.
  static std::vector<int> SplitItemToIntList(std::string_view data, char separator);

  // mainText with every occurrence of each text of args replaced by newValue,
  // one text after the other. An empty text in args throws std::invalid_argument.
  static std::string ReplaceText(std::string_view mainText, std::string_view newValue,
                                 const std::vector<std::string>& args);

  // Unicode White_Space (the platform's char.IsWhiteSpace).
  static bool IsWhiteSpace(char32_t c);
};

}  // namespace Vessik::Core::Extensions
