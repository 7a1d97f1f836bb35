#include "server/rooms/quick_event.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/rooms/limits.h"
#include "server/support/input.h"

namespace tarnwick::server::room_messages {
namespace {

struct Entry {
  std::string key;
  std::string value;  // a text as it came, or an integer written out
  bool isText;
};

// Follows a message's parse, and gives up at the first thing that it is not sure of.
class EventReader final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Scalar(); }
  bool boolean(bool /*value*/) override { return Scalar(); }
  bool number_float(double /*value*/, const std::string& /*text*/) override { return Scalar(); }
  bool binary(binary_t& /*value*/) override { return false; }
  bool number_integer(std::int64_t value) override { return Integer(value); }
  bool number_unsigned(std::uint64_t value) override { return Integer(value); }

  bool string(std::string& value) override {
    if (depth_ == 2) return Add(std::move(value), true);
    if (key_ != "op") return Scalar();
    op_ = std::move(value);
    return Take(sawOp_);
  }

  bool start_object(std::size_t /*size*/) override {
    if (depth_ != 0 && (depth_ != 1 || key_ != "content" || !Take(sawContent_))) return false;
    ++depth_;
    return true;
  }
  bool end_object() override { return --depth_ >= 0; }
  bool start_array(std::size_t /*size*/) override { return false; }
  bool end_array() override { return false; }
  bool key(std::string& name) override {
    key_ = std::move(name);
    return true;
  }
  bool parse_error(std::size_t /*at*/, const std::string& /*token*/,
                   const nlohmann::detail::exception& /*error*/) override {
    return false;
  }

  // After a parse that went through.
  std::optional<std::string> Relayed(int sender) {
    if (op_ != "event" || code_ < 0 || code_ > UINT8_MAX || !sawContent_) return std::nullopt;
    std::ranges::sort(entries_, {}, &Entry::key);
    const auto same = [](const Entry& a, const Entry& b) { return a.key == b.key; };
    if (entries_.size() > room_limits::kEventEntries ||
        std::ranges::adjacent_find(entries_, same) != entries_.end()) {
      return std::nullopt;
    }
    std::string out =
        fmt::format(R"({{"op":"event","sender":{},"code":{},"content":{{)", sender, code_);
    for (const Entry& entry : entries_) {
      if (&entry != entries_.data()) out += ',';
      Quote(out, entry.key);
      out += ':';
      if (entry.isText) {
        Quote(out, entry.value);
      } else {
        out += entry.value;
      }
    }
    out += "}}";
    return out;
  }

 private:
  // Members that the rooms do not know are allowed, as long as they are simple.
  bool Scalar() const { return depth_ == 1 && key_ != "op" && key_ != "code" && key_ != "content"; }

  template <class Number>
  bool Integer(Number value) {
    if (std::cmp_less(value, INT32_MIN) || std::cmp_greater(value, INT32_MAX)) return false;
    if (depth_ == 2) return Add(fmt::format("{}", value), false);
    if (key_ != "code") return Scalar();
    code_ = static_cast<int>(value);
    return Take(sawCode_);
  }

  bool Add(std::string value, bool isText) {
    entries_.push_back({std::move(key_), std::move(value), isText});
    return true;
  }

  // A member that comes twice is left to the full reading.
  static bool Take(bool& seen) { return !std::exchange(seen, true); }

  // As the document writes texts: only quotes, backslashes and control characters are escaped.
  static void Quote(std::string& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
      switch (c) {
        case '"':
          out += R"(\")";
          break;
        case '\\':
          out += R"(\\)";
          break;
        case '\b':
          out += R"(\b)";
          break;
        case '\f':
          out += R"(\f)";
          break;
        case '\n':
          out += R"(\n)";
          break;
        case '\r':
          out += R"(\r)";
          break;
        case '\t':
          out += R"(\t)";
          break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
          } else {
            out += c;
          }
      }
    }
    out += '"';
  }

  int depth_ = 0;
  std::string key_;
  std::string op_;
  int code_ = -1;
  bool sawOp_ = false;
  bool sawCode_ = false;
  bool sawContent_ = false;
  std::vector<Entry> entries_;
};

}  // namespace

std::optional<std::string> QuickRelayedEvent(std::string_view message, int sender) {
  // A zero byte would end the parse early.
  if (message.find('\0') != std::string_view::npos) return std::nullopt;
  EventReader reader;
  if (!Json::sax_parse(message, &reader)) return std::nullopt;
  return reader.Relayed(sender);
}

}  // namespace tarnwick::server::room_messages
