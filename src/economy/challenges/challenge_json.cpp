/*
 * Turns challenges into JSON text and back, and catalogue rows into entries. The writer and the
 * reader use the same keys, so a key renamed in one has to be renamed in the other. Reading builds
 * a plain entry first, lets CountingChallenge::From pick the concrete kind from its type, and then
 * puts the saved progress onto the new object.
 */
#include "economy/challenges/challenge_json.h"

#include <nlohmann/json.hpp>

#include "economy/challenges/challenge_kinds.h"
#include "platform/core/typed_json.h"

namespace tarnwick {
namespace {

std::string_view KindName(const Challenge& challenge) {
  // The three kinds are final siblings, so the order of the casts makes no difference.
  if (dynamic_cast<const GameChallenge*>(&challenge)) return "GameChallenge";
  if (dynamic_cast<const HandChallenge*>(&challenge)) return "HandChallenge";
  if (dynamic_cast<const MeldChallenge*>(&challenge)) return "MeldChallenge";
  return "Challenge";
}

}  // namespace

Challenge ParseCatalogueEntry(const Json& row) {
  const Json& type = row.at("type");
  Challenge entry;
  entry.name = row.at("name");
  entry.description = row.at("description");
  // The type may be a string or a bare number. A number is dumped to its digits, so that both
  // reach Enums::Parse as text.
  entry.type =
      Enums::Parse<ChallengeType>(type.is_string() ? type.get<std::string>() : type.dump());
  for (const auto& [key, value] : row.at("parameters").items()) entry.parameters[key] = value;
  // A trial, so that a bad row is found as the table is read rather than on the day it is drawn.
  if (CountingChallenge::From(entry)->target <= 0) throw DataError(entry.name + " has no target");
  return entry;
}

std::string WriteChallenge(const Challenge& challenge) {
  Json json = TypedJson::Object(KindName(challenge));
  if (const auto* counting = dynamic_cast<const CountingChallenge*>(&challenge)) {
    json["count"] = counting->count;
    json["target"] = counting->target;
  }
  if (const auto* meld = dynamic_cast<const MeldChallenge*>(&challenge)) {
    json["suit"] = meld->suit;
    json["rank"] = meld->rank;
    json["seriesType"] = meld->seriesType;
  }
  json["name"] = challenge.name;
  json["description"] = challenge.description;
  json["type"] = challenge.type;
  // Not stored, since target, suit, rank and seriesType already hold what the constructors read
  // from the parameters.
  json["parameters"] = nullptr;
  json["state"] = challenge.LastKnownState();
  json["challengeEndTime"] = MomentToStored(challenge.challengeEndTime);
  return WriteJson(json);
}

std::shared_ptr<Challenge> ReadChallenge(std::string_view text) {
  const Json json = ParseJson(text);
  const TypedJson::Reader saved(json, "challenge");
  Challenge entry;
  entry.name = saved["name"].Text();
  entry.description = saved["description"].Text();
  entry.type = saved["type"].Enum<ChallengeType>();

  // The entry has no parameters here, so target, suit, rank and seriesType keep their defaults
  // until the saved values are put in below.
  const auto challenge = CountingChallenge::From(entry);
  challenge->count = saved["count"].Int();
  challenge->target = saved["target"].Int();
  challenge->challengeEndTime = MomentFromStored(saved["challengeEndTime"].Int64());
  challenge->SetState(saved["state"].Enum<ChallengeState>());
  if (challenge->LastKnownState() == ChallengeState::None) saved.Fail("was never launched");
  if (auto* meld = dynamic_cast<MeldChallenge*>(challenge.get())) {
    meld->suit = saved["suit"].Enum<PlayingCardSuit>();
    meld->rank = saved["rank"].Int();
    meld->seriesType = saved["seriesType"].Enum<SeriesType>();
  }
  return challenge;
}

}  // namespace tarnwick
