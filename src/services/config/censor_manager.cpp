/*
 * Loads a blocked and an allowed word list, then passes a name through a chain of checks: as
 * written, with digits read as letters, with digits removed, and reversed. A check that finds
 * nothing returns its input unchanged, so a name without blocked words comes out equal to what
 * went in, which VerifyText relies on. Allowed words are cut out, the remainder goes through the
 * whole chain again, and the word is put back.
 */
#include "services/config/censor_manager.h"

#include <algorithm>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/engine/resources.h"

namespace tarnwick {
namespace {

using Text = std::u32string;
using Words = std::vector<Text>;

constexpr char32_t kStar = U'*';

bool Contains(const Text& text, const Text& word) { return text.find(word) != Text::npos; }
bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }
bool HasStar(const Text& text) { return text.find(kStar) != Text::npos; }

Text LowerCase(const Text& text) { return DecodeUtf8(ToLower(EncodeUtf8(text))); }
Text Reverse(const Text& text) { return {text.rbegin(), text.rend()}; }

Text Without(Text text, const Text& word) {
  // The search resumes at the cut, so a match that begins before it is not found: taking "ab" out
  // of "aabb" leaves "ab".
  for (auto at = text.find(word); at != Text::npos; at = text.find(word, at)) {
    text.erase(at, word.size());
  }
  return text;
}

Text Starred(Text text, const Text& word) {
  const Text lower = LowerCase(text);
  // Positions found in the lowered copy are applied to the original, so both must have the same
  // length. One star per character keeps later positions valid; with "aa" blocked, "aaa" becomes
  // "**a".
  for (auto at = lower.find(word); at != Text::npos; at = lower.find(word, at + word.size())) {
    text.replace(at, word.size(), word.size(), kStar);
  }
  return text;
}

Text WithLettersForDigits(Text text, char32_t letterForOne) {
  // Indexed by digit: "h3ll0" becomes "hello". 2 and 6 stand for themselves, and 1 takes the
  // caller's letter.
  constexpr std::u32string_view kLetters = U"o12eas6tbg";
  for (char32_t& character : text) {
    if (IsDigit(character))
      character = character == U'1' ? letterForOne : kLetters[character - U'0'];
  }
  return text;
}

// An empty entry would match every text.
Words LoadWords(std::string_view path, std::string_view additional) {
  const auto text = LoadText(path);
  // Without it nothing is blocked, which nobody would otherwise notice.
  if (!text) Log::Error("The word list {} is missing", path);
  std::string lines = text.value_or("");
  std::ranges::replace(lines, '\r', '\n');
  Words words;
  for (const std::string_view line : Split(lines, '\n')) words.push_back(DecodeUtf8(line));
  if (const Json more = additional.empty() ? Json() : ParseJson(additional); more.is_array()) {
    for (const Json& word : more) words.push_back(DecodeUtf8(TextOf(word).value_or("")));
  }
  // An empty allowed word would also keep Without looping forever, since erasing nothing never
  // moves the search on.
  std::erase(words, Text());
  return words;
}

// The censoring of one name.
class Censoring {
 public:
  Censoring(const Words& blocked, const Words& allowed) : blocked_(blocked), allowed_(allowed) {}

  Text CensorText(const Text& text) {
    if (const auto known = results_.find(text); known != results_.end()) return known->second;
    return results_[text] = CheckForReverses(CheckNumbers(CheckForLeet(CheckThisText(text))));
  }

 private:
  Text CheckThisText(Text text) {
    Text lower = LowerCase(text);
    // The text is lowered but the list is not, so an entry with capitals matches nothing.
    for (const Text& word : blocked_) {
      if (!Contains(lower, word)) continue;
      text = CensorWord(text, word);
      lower = LowerCase(text);
    }
    return text;
  }

  Text CensorWord(const Text& text, const Text& word) {
    Text result = text;
    bool spared = false;
    for (const Text& allowed : allowed_) {
      if (!Contains(text, allowed)) continue;
      // The recursion ends because each cut shortens the text. With "cat" blocked and "catalog"
      // allowed, "catalog cat" leaves " cat", which becomes " ***", and the result is "catalog
      // ***".
      Text rest = CensorText(Without(text, allowed));
      rest.insert(std::min(result.find(allowed), rest.size()), allowed);
      result = std::move(rest);
      spared = true;
    }
    return spared ? result : Starred(text, word);
  }

  Text CheckForLeet(const Text& text) {
    // A 1 can pass for either letter, so both readings are tried. Without a star in either, the
    // text keeps its digits.
    for (const char32_t letterForOne : {U'i', U'l'}) {
      Text result = CheckThisText(WithLettersForDigits(text, letterForOne));
      if (HasStar(result)) return result;
    }
    return text;
  }

  Text CheckForInterspersedNumbers(const Text& text) {
    Text letters = text;
    // "c1a2t" is checked as "cat" and comes back as "***", shorter than it was; without a hit the
    // digits stay.
    std::erase_if(letters, IsDigit);
    const Text result = CheckThisText(letters);
    return HasStar(result) ? result : text;
  }

  Text CheckNumbers(const Text& text) { return CheckForInterspersedNumbers(CheckForLeet(text)); }

  Text CheckForReverses(const Text& text) {
    return CheckThisText(Reverse(CheckNumbers(CheckThisText(Reverse(text)))));
  }

  const Words& blocked_;
  const Words& allowed_;
  // Each allowed word sends every step back to the start, so without this a name made of a few of
  // them would take minutes.
  std::map<Text, Text> results_;
};

}  // namespace

void CensorManager::OnCreate() {
  censoredWords_ = LoadWords("Dictionaries/profanity-blacklist", AdditionalCensoredWords);
  okWords_ = LoadWords("Dictionaries/profanity-whitelist", AdditionalOkWords);
}

std::string CensorManager::CensorText(std::string_view text) const {
  return EncodeUtf8(Censoring(censoredWords_, okWords_).CensorText(DecodeUtf8(text)));
}

}  // namespace tarnwick
