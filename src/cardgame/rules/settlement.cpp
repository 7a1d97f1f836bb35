/*
 * Settles a finished round by changing the board in place and writing the outcome into the
 * caller's EndRoundMove. SettleRound picks the way the round ended, and the variant then decides
 * whether the pot, the game points or single tokens move. A knock is judged through Standings,
 * which is built from the scores once, before any payment. Seats left without tokens are put out
 * last, when all payments are done.
 */
#include "cardgame/rules/settlement.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "cardgame/rules/scoring.h"

namespace tarnwick {
namespace {

constexpr int kFailedKnockTokens = 2;
constexpr int kMornelPoints = 6;

// The two ends of the active seats' scores.
class Standings {
 public:
  // The second pass needs the final extremes, so the loops cannot be merged. Scores 20, 25 and 31
  // give one highest seat and a middle; 20, 31 and 31 give two highest and no middle. When all
  // scores are equal, each active seat is both lowest and highest.
  explicit Standings(const BoardState& state) {
    for (const PlayerInfo& player : state.players) {
      if (!player.IsActive()) continue;
      lowest_ = std::min(lowest_, player.score);
      highest_ = std::max(highest_, player.score);
    }
    for (const PlayerInfo& player : state.players) {
      if (IsHighest(player)) ++highestCount_;
      if (player.IsActive() && !IsHighest(player) && !IsLowest(player)) hasMiddle_ = true;
    }
  }

  bool IsLowest(const PlayerInfo& player) const {
    return player.IsActive() && player.score == lowest_;
  }
  bool IsHighest(const PlayerInfo& player) const {
    return player.IsActive() && player.score == highest_;
  }
  int HighestCount() const { return highestCount_; }
  bool HasMiddle() const { return hasMiddle_; }

 private:
  float lowest_ = std::numeric_limits<float>::max();
  float highest_ = 0;
  int highestCount_ = 0;
  bool hasMiddle_ = false;
};

void LoseTokens(PlayerInfo& player, int count) {
  player.tokenCount -= count;
  player.lostTokenCount = count;
}

void SharePot(BoardState& state, const Standings& standings, EndRoundMove& end) {
  end.knockPlayerId = state.knockPlayer;
  // A damaged board may have no seat in play to share among; then the pot stays.
  const int winners = standings.HighestCount();
  // Whole tokens only: a pot of 10 among three winners pays 3 each, and the remaining 1 stays in
  // the pot.
  const int share = winners == 0 ? 0 : state.tokenPot / winners;
  for (PlayerInfo& player : state.players) {
    const int won = standings.IsHighest(player) ? share : 0;
    player.tokenCount += won;
    state.tokenPot -= won;
    // Losers get a 0, so that the entries line up with the seats.
    end.playerPoints.push_back(won);
  }
}

// The highest test comes first, so a seat that ties for both ends scores as a winner. With 18, 24
// and 29, a knock by the 29 gives 1, 2 and 4; a knock by the 24 gives 1, 1 and 3. With only 18 and
// 29 there is no middle, and the 18 gets 2, or 1 if it knocked.
int KnockPoints(const PlayerInfo& player, const Standings& standings, bool knocked) {
  if (standings.IsHighest(player)) return knocked ? 4 : 3;
  if (standings.IsLowest(player) && standings.HasMiddle()) return knocked ? 0 : 1;
  return knocked ? 1 : 2;
}

void AwardKnockPoints(BoardState& state, const Standings& standings, EndRoundMove& end) {
  end.knockPlayerId = state.knockPlayer;
  for (PlayerInfo& player : state.players) {
    const int points = KnockPoints(player, standings, player.id == state.knockPlayer);
    player.gameScore += points;
    end.playerPoints.push_back(points);
  }
}

void ChargeLowestHands(BoardState& state, const Standings& standings, EndRoundMove& end) {
  // The knocker's number serves as an index here and is compared with player ids below, so a
  // seat's id must equal its position.
  const bool knockFailed = standings.IsLowest(state.players.at(state.knockPlayer));
  if (knockFailed) end.knockPlayerId = state.knockPlayer;
  end.tokenCount = knockFailed ? kFailedKnockTokens : 1;
  for (PlayerInfo& player : state.players) {
    // A failed knock costs the knocker alone, even if others tie for lowest. With 15, 22 and 28, a
    // knock by the 15 costs it 2 tokens, while a knock by the 22 costs the 15 one token.
    if (knockFailed ? player.id == state.knockPlayer : standings.IsLowest(player)) {
      LoseTokens(player, end.tokenCount);
      end.lostPlayers.push_back(player.id);
    }
  }
  state.hasKnock = false;
}

bool SettleKnock(BoardState& state, EndRoundMove& end) {
  const Standings standings(state);
  // A reference, so the last case below sees the loss that ChargeLowestHands has just written.
  // That case relies on lostTokenCount being 0 before the settlement, since nothing here resets
  // it.
  const PlayerInfo& local = state.players.at(state.configuration.PlayerId());
  switch (state.Variant()) {
    case GameVariant::Banking:
      SharePot(state, standings, end);
      return standings.IsHighest(local);
    case GameVariant::NoElimination:
      AwardKnockPoints(state, standings, end);
      return standings.IsHighest(local);
    default:
      ChargeLowestHands(state, standings, end);
      return local.id == state.knockPlayer && local.lostTokenCount == 0;
  }
}

void PayPotToMornel(BoardState& state, EndRoundMove& end) {
  for (PlayerInfo& player : state.players) {
    if (!player.IsActive() || player.id == state.knockPlayer) continue;
    --player.tokenCount;
    ++state.tokenPot;
  }
  end.playerPoints.assign(state.players.size(), -1);
  // Recorded before the pot is emptied on the next line. With a pot of 6 and three paying seats,
  // the entry is 9.
  end.playerPoints.at(state.knockPlayer) = state.tokenPot;
  state.players.at(state.knockPlayer).tokenCount += std::exchange(state.tokenPot, 0);
}

void AwardMornelPoints(BoardState& state, EndRoundMove& end) {
  end.playerPoints.assign(state.players.size(), 0);
  end.playerPoints.at(state.knockPlayer) = kMornelPoints;
  state.players.at(state.knockPlayer).gameScore += kMornelPoints;
}

void ChargeHandsBelowMornel(BoardState& state, EndRoundMove& end) {
  end.tokenCount = 1;
  for (PlayerInfo& player : state.players) {
    // Every active seat that also holds 31 is spared, while 30.5 still pays.
    if (player.IsActive() && player.score < kMornelScore) LoseTokens(player, end.tokenCount);
  }
}

bool SettleMornel(BoardState& state, EndRoundMove& end) {
  end.knockPlayerId = state.knockPlayer;
  if (state.Variant() == GameVariant::Banking) {
    PayPotToMornel(state, end);
  } else if (state.Variant() == GameVariant::NoElimination) {
    AwardMornelPoints(state, end);
  } else {
    ChargeHandsBelowMornel(state, end);
  }
  return state.knockPlayer == state.configuration.PlayerId();
}

void PutOutSeatsWithoutTokens(BoardState& state) {
  if (state.Variant() != GameVariant::CutThroat && state.Variant() != GameVariant::Banking) return;
  for (PlayerInfo& player : state.players) {
    // Other variants return above and keep a count of zero as it is.
    if (player.tokenCount == 0) player.tokenCount = kOutOfGame;
  }
}

}  // namespace

bool SettleRound(BoardState& state, EndRoundMove& end) {
  bool localPlayerWon = false;
  // An empty deck outranks a knock: nothing is paid, and nobody wins.
  if (state.deck.IsEmpty()) {
    end.endType = EndRoundType::OutOfCards;
  } else if (state.hasKnock) {
    end.endType = EndRoundType::Knock;
    localPlayerWon = SettleKnock(state, end);
  } else {
    end.endType = EndRoundType::Mornel;
    localPlayerWon = SettleMornel(state, end);
  }
  PutOutSeatsWithoutTokens(state);
  return localPlayerWon;
}

}  // namespace tarnwick
