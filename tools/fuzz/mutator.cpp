// Changing bytes at random seldom leaves JSON that can be parsed, and so seldom gets past the
// parser. Most mutations therefore move whole steps of a script, or change one value of its JSON.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/json.h"
#include "script.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace tarnwick::fuzz {
namespace {

constexpr std::size_t kTextGrowth = 64;

std::string MutateBytes(std::string text) {
  const std::size_t size = text.size();
  text.resize(size + kTextGrowth);
  text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
  return text;
}

Json AwkwardValues() {
  using Int = std::numeric_limits<std::int32_t>;
  using Long = std::numeric_limits<std::int64_t>;
  Json values = {nullptr, true, false, "", Json::array(), Json::object(), 0.5, 1e300};
  for (const std::int64_t number : std::initializer_list<std::int64_t>{
           -1, 0, 1, Int::min(), Int::max(), Int::max() + 1L, Long::min(), Long::max()}) {
    values.push_back(number);
    values.push_back(std::to_string(number));
  }
  return values;
}

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  // None when the input is better left to libFuzzer.
  std::optional<std::string> Mutate(std::string_view input) {
    Script script = ReadScript(input);
    if (script.empty() || OneIn(8)) return std::nullopt;
    const auto step = script.begin() + Below(script.size());
    if (script.size() > 1 && OneIn(4)) {
      Step moved = *step;
      if (OneIn(2)) script.erase(step);
      if (OneIn(2)) script.insert(script.begin() + Below(script.size() + 1), std::move(moved));
    } else {
      step->text = MutateText(step->text);
    }
    return WriteScript(script);
  }

 private:
  std::size_t Below(std::size_t bound) { return random_() % bound; }
  bool OneIn(std::size_t chances) { return Below(chances) == 0; }

  // A text may itself be JSON, at any depth.
  std::string MutateText(const std::string& text) {
    try {
      Json json = ParseJson(text);
      if (json.is_string() && OneIn(2)) return MutateBytes(text);
      MutateValue(Pick(json), Json(Pick(json)));
      return WriteJson(json);
    } catch (const DataError&) {
      return MutateBytes(text);
    }
  }

  // By a walk from the top, so that a board's few settings are not lost among its many cards.
  Json& Pick(Json& json) {
    if (!json.is_structured() || json.empty() || OneIn(8)) return json;
    return Pick(*std::next(json.begin(), Below(json.size())));
  }

  void MutateValue(Json& value, const Json& other) {
    if (OneIn(3)) {
      const Json awkward = AwkwardValues();
      value = OneIn(4) ? other : awkward[Below(awkward.size())];
    } else if (value.is_string()) {
      value = MutateText(value.get<std::string>());
    } else if (value.is_boolean()) {
      value = !value.get<bool>();
    } else if (value.is_structured() && !value.empty()) {
      MutateContainer(value);
    } else {
      value = static_cast<int>(Below(16)) - 2;
    }
  }

  void MutateContainer(Json& container) {
    const auto member = std::next(container.begin(), Below(container.size()));
    Json copy = *member;
    if (OneIn(2)) {
      container.erase(member);
    } else if (container.is_array()) {
      container.push_back(std::move(copy));
    } else {
      container[MutateBytes(member.key())] = std::move(copy);
    }
  }

  std::mt19937 random_;
};

}  // namespace
}  // namespace tarnwick::fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  const auto mutated =
      tarnwick::fuzz::Mutator(seed).Mutate({reinterpret_cast<const char*>(data), size});
  if (!mutated || mutated->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::ranges::copy(*mutated, data);
  return mutated->size();
}
