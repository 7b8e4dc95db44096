#pragma once
// The banned-word list that display names are checked against, shared by the
// game's name entry and the league server's own check, so both refuse the
// same names.
//
// The list is plain text, one word or phrase per line; the white space around
// a line (a carriage return too) is dropped and letters are compared without
// case. A blank line gives no entry: an empty entry would occur in every name
// and refuse them all. A name is refused when any entry occurs anywhere in it
// as it is typed, lower-cased (spaces, digits and other characters are not
// taken out, so an entry matches across them only where it stands literally).
//
//   const WordList list = WordList::Parse("bad\nrude\n");
//   list.Contains("Badger");  // true
//   list.Contains("Bard");    // false

#include <cctype>
#include <set>
#include <string>
#include <string_view>

namespace platform::backend::leagues {

class WordList {
 public:
  static WordList Parse(std::string_view text) {
    WordList list;
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string entry = Lowered(Trimmed(text.substr(start, end - start)));
      if (!entry.empty()) list.words_.insert(std::move(entry));
      start = end + 1;
    }
    return list;
  }

  bool Contains(std::string_view name) const {
    const std::string lowered = Lowered(name);
    for (const std::string& word : words_)
      if (lowered.find(word) != std::string::npos) return true;
    return false;
  }

  std::size_t size() const { return words_.size(); }
  bool empty() const { return words_.empty(); }

 private:
  static std::string_view Trimmed(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
  }
  // ASCII letters only: the bytes of other UTF-8 letters stay as they are,
  // which is what the invariant lower-casing does to the list's words.
  static std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  }

  std::set<std::string> words_;
};

}  // namespace platform::backend::leagues
