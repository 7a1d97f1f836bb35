/*
 * Turns a script into the text that the fuzzer works on, and back, with two lines for each step.
 */
#include "script.h"

#include <fmt/format.h>

#include "platform/core/text.h"

namespace tarnwick::fuzz {

Script ReadScript(std::string_view input) {
  const auto lines = Split(input, '\n');
  Script script;
  // A last line without a partner is left out, so three lines make one step.
  for (std::size_t line = 0; line + 1 < lines.size(); line += 2) {
    script.push_back({std::string(lines[line]), std::string(lines[line + 1])});
  }
  return script;
}

std::string WriteScript(const Script& script) {
  std::string input;
  for (const auto& [subject, text] : script) input += fmt::format("{}\n{}\n", subject, text);
  return input;
}

}  // namespace tarnwick::fuzz
