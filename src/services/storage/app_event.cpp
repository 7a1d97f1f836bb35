/*
 * Converts events between two forms. The stored form, held in properties_, has enums and dates as
 * numbers; the published form, made by ToDictionary, has them as text. FromProperties reads the
 * first, FromDictionary and the map constructors the second, and both end in the same properties_.
 */
#include "services/storage/app_event.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "platform/core/enums.h"
#include "platform/core/text.h"
#include "services/storage/stored_moment.h"

namespace tarnwick {
namespace {

// yyyy-MM-dd hh:mm:ss: a twelve-hour clock without the half of the day.
constexpr const char* kDateFormat = "%Y-%m-%d %I:%M:%S";

// Turns a value that is missing or of the wrong kind into a DataError that names it.
template <class T>
T Required(std::optional<T> value, std::string_view name) {
  if (!value) throw DataError(fmt::format("The event has no usable {}", name));
  return *value;
}

// Enums are stored by number, so renumbering an enum changes the meaning of events already in
// storage.
template <class T>
T EnumProperty(const Document& properties, std::string_view name) {
  return static_cast<T>(Required(properties.Get(name).Int(), name));
}

Moment DateProperty(const Document& properties) {
  return MomentFromStored(Required(properties.Get("date").Int64(), "date"));
}

std::string FormatDate(Moment date) {
  const std::time_t time =
      std::chrono::floor<std::chrono::seconds>(date).time_since_epoch().count();
  std::tm fields{};
  std::ostringstream text;
  text << std::put_time(gmtime_r(&time, &fields), kDateFormat);
  return text.str();
}

std::optional<Moment> ParseDate(const std::string& text) {
  std::tm fields{};
  std::istringstream(text) >> std::get_time(&fields, kDateFormat);
  const Moment date = std::chrono::sys_seconds(std::chrono::seconds(timegm(&fields)));
  // Formatting the result again must give the same text. This turns away an empty text, trailing
  // characters and impossible days: 2023-02-30 parses, but timegm moves it to 2023-03-02, which no
  // longer matches.
  return FormatDate(date) == text ? std::optional(date) : std::nullopt;
}

}  // namespace

AppEvent::AppEvent(std::string_view type) { properties_.Set("type", type); }

// The base constructor sets the type as text, so there is a value to dereference.
std::string AppEvent::Type() const { return *properties_.Get("type").Text(); }

AppEvent::Ptr AppEvent::FromDictionary(const Document& map) {
  const auto type = map.Get("type").Text();
  if (type == GameEvent::TYPE) return std::make_shared<GameEvent>(map);
  if (type == SessionEvent::TYPE) return std::make_shared<SessionEvent>(map);
  // An unlock map ends here as well; whoever reads one must construct UnlockEvent directly. A map
  // without a type also gives null.
  return nullptr;
}

AppEvent::Ptr AppEvent::FromProperties(const Document& properties) {
  const auto type = properties.Get("type").Text();
  if (type == GameEvent::TYPE) {
    // A missing or unreadable value counts as 1, as does a session's count below, while a missing
    // enum or date throws.
    return std::make_shared<GameEvent>(EnumProperty<GameVariant>(properties, "gameMode"),
                                       EnumProperty<Difficulty>(properties, "difficulty"),
                                       EnumProperty<StatisticType>(properties, "statisticType"),
                                       properties.Get("value").Int().value_or(1));
  }
  if (type == SessionEvent::TYPE) {
    return std::make_shared<SessionEvent>(properties.Get("count").Int64().value_or(1),
                                          DateProperty(properties));
  }
  // A missing type fails this test too and throws, where FromDictionary would return null.
  if (type != UnlockEvent::TYPE) throw DataError("The event is of no known type");
  return std::make_shared<UnlockEvent>(EnumProperty<UnlockType>(properties, "unlock"));
}

GameEvent::GameEvent(GameVariant gameMode, Difficulty difficulty, StatisticType statisticType,
                     int value)
    : AppEvent(TYPE) {
  Fill(gameMode, difficulty, statisticType, value);
}

GameEvent::GameEvent(const Document& map) : AppEvent(TYPE) {
  const std::string key = Required(map.Get("key").Text(), "key");
  const auto parts = Split(key, '.');
  if (parts.size() != 3) throw DataError("The event has no usable key");
  // The key's order differs from the parameters': in a.b.c, a is the variant, b the statistic and
  // c the difficulty. It must match CreateKey.
  Fill(Enums::Parse<GameVariant>(parts[0]), Enums::Parse<Difficulty>(parts[2]),
       Enums::Parse<StatisticType>(parts[1]), Required(map.Get("value").Int(), "value"));
}

void GameEvent::Fill(GameVariant gameMode, Difficulty difficulty, StatisticType statisticType,
                     int value) {
  properties_.Set("gameMode", static_cast<int>(gameMode));
  properties_.Set("statisticType", static_cast<int>(statisticType));
  properties_.Set("difficulty", static_cast<int>(difficulty));
  properties_.Set("value", value);
}

// Joins the enum names with dots. A name must not contain a dot itself, or the map constructor
// would no longer find exactly three parts.
std::string GameEvent::CreateKey(GameVariant gameMode, Difficulty difficulty,
                                 StatisticType statisticType) {
  return fmt::format("{}.{}.{}", Enums::Name(gameMode), Enums::Name(statisticType),
                     Enums::Name(difficulty));
}

Document GameEvent::ToDictionary() const {
  Document map;
  map.Set("type", TYPE);
  // Read back from properties_, so an event restored from storage is published exactly like a new
  // one.
  map.Set("key", CreateKey(EnumProperty<GameVariant>(properties_, "gameMode"),
                           EnumProperty<Difficulty>(properties_, "difficulty"),
                           EnumProperty<StatisticType>(properties_, "statisticType")));
  map.Set("value", properties_.Get("value"));
  return map;
}

SessionEvent::SessionEvent(std::int64_t count, Moment date) : AppEvent(TYPE) {
  properties_.Set("count", count);
  properties_.Set("date", MomentToStored(date));
}

// Only the count is required. A date that ParseDate turns away is replaced by the present moment.
SessionEvent::SessionEvent(const Document& map)
    : SessionEvent(Required(map.Get("count").Int64(), "count"),
                   ParseDate(map.Get("date").Text().value_or("")).value_or(Now())) {}

Document SessionEvent::ToDictionary() const {
  Document map;
  map.Set("type", TYPE);
  map.Set("date", FormatDate(DateProperty(properties_)));
  map.Set("count", properties_.Get("count"));
  return map;
}

UnlockEvent::UnlockEvent(UnlockType unlock) : AppEvent(TYPE) {
  properties_.Set("unlock", static_cast<int>(unlock));
}

// Expects the enum's name, whereas the stored form read by FromProperties holds its number.
UnlockEvent::UnlockEvent(const Document& map)
    : UnlockEvent(Enums::Parse<UnlockType>(Required(map.Get("unlock").Text(), "unlock"))) {}

Document UnlockEvent::ToDictionary() const {
  Document map;
  map.Set("type", TYPE);
  map.Set("unlock", Enums::Name(EnumProperty<UnlockType>(properties_, "unlock")));
  // The same for every unlock; the map constructor does not read it.
  map.Set("value", "true");
  return map;
}

}  // namespace tarnwick
