#include "services/account/device_board_host.h"

#include "cardgame/rules/game_board.h"
#include "platform/core/runtime.h"
#include "services/account/player_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/game_access_layer.h"
#include "services/storage/statistics_access_layer.h"

namespace tarnwick {
namespace {

struct Opponent {
  DeviceBoardHost::OpponentName name;
};

}  // namespace

void DeviceBoardHost::SetOpponentName(OpponentName source) {
  RuntimeState<Opponent>().name = std::move(source);
}

void DeviceBoardHost::SaveGame(GameBoard& board) {
  GameAccessLayer::SaveGame(board.shared_from_this());
}

void DeviceBoardHost::UpdateGameStatistics(GameVariant variant, Difficulty difficulty, bool won) {
  StatisticsAccessLayer::UpdateGameStatistics(variant, difficulty, won);
}

void DeviceBoardHost::UpdateOnlineGameStatistics(GameVariant variant, bool won) {
  StatisticsAccessLayer::UpdateOnlineGameStatistics(variant, won);
}

void DeviceBoardHost::RecordPlayerMornel(GameVariant variant, Difficulty difficulty) {
  StatisticsAccessLayer::RecordPlayerMornel(variant, difficulty);
}

void DeviceBoardHost::RecordExperience(int amount) {
  StatisticsAccessLayer::RecordExperience(amount);
}

int DeviceBoardHost::GetCurrentLevel() const { return PlayerManager::GetCurrentLevel(); }

int DeviceBoardHost::ExperienceForLevel(int level) const {
  return PlayerManager::ExperienceForLevel(level);
}

std::string DeviceBoardHost::GetPlayerName() const { return PlayerManager::GetPlayerName(); }

std::optional<std::string> DeviceBoardHost::GetOpponentName() const {
  const OpponentName& name = RuntimeState<Opponent>().name;
  return name ? name() : std::nullopt;
}

void DeviceBoardHost::GameStarted(GameBoard& board) {
  NotificationManager::PostNotification(&board, GameBoard::kGameStartedNotification, board);
}

void DeviceBoardHost::HandOver(GameBoard& board, const EndRoundMove& move) {
  NotificationManager::PostNotification(board, GameBoard::kHandOverNotification, move);
}

void DeviceBoardHost::MeldMade(GameBoard& board, const CardCollection& hand) {
  NotificationManager::PostNotification(&board, GameBoard::kMeldMadeNotification, hand);
}

void DeviceBoardHost::GameCompleted(GameBoard& board) {
  NotificationManager::PostNotification(&board, GameBoard::kGameCompletedNotification, board);
}

}  // namespace tarnwick
