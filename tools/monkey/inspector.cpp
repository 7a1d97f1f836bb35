/*
 * Watches one game, notes how far it gets and throws at the first broken rule. Inspect is meant to
 * follow each frame: the balances, the log and failed callbacks are checked every time, but the
 * costly looks at the screen only once a second. Between calls the engine's signals keep the
 * current table and the last failure up to date. A standstill is measured from the last new scene
 * or presented move.
 */
#include "monkey/inspector.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "monkey/controls.h"
#include "platform/core/enums.h"
#include "services/storage/storage_manager.h"
#include "support/game/table_check.h"
#include "widgets/dialog.h"

namespace tarnwick {
namespace {

// For what takes a walk through the whole tree.
constexpr double kSecondsBetweenLooks = 1;

// As they are stored, because the currency manager would read a debt as nothing.
void RequireNoDebt() {
  for (const char* key : {"coinBalance", "chipsBalance", "jokerBalance"}) {
    // A balance that has not been stored counts as 0 and passes.
    const std::int64_t balance = StorageManager::LocalValue(key).Int64().value_or(0);
    if (balance >= 0) continue;
    throw std::runtime_error(fmt::format("A balance is negative: {} is {}", key, balance));
  }
}

// The game survives these, but between two honest copies of it they never happen.
void RequireNoComplaint(MemoryLog& log) {
  for (const MemoryLog::Line& line : log.Lines()) {
    for (const char* start :
         {"The opponent sent", "Dropped message", "Could not read", "Missing resource"}) {
      if (line.text.starts_with(start)) throw std::runtime_error("The log says: " + line.text);
    }
  }
  // Each line is read once, and the log does not grow over a long run.
  log.Clear();
}

// The tutorial is told apart first, then games against the computer. An online game counts as one
// with a partner as soon as one of its players is remote.
std::string KindOfGame(const GameBoard& board) {
  const GameConfiguration& game = board.Configuration();
  if (game.Type() == GameType::Tutorial) return "tutorial";
  std::string variant = Enums::Name(board.Variant());
  if (game.IsSinglePlayer()) return variant;
  const bool hasPartner =
      std::ranges::count(board.Players(), PlayerType::Remote, &PlayerInfo::type);
  return variant + (hasPartner ? " with a partner" : " online with the computer");
}

}  // namespace

Inspector::Inspector(Headless& game, Findings& findings) : game_(game), findings_(findings) {
  Engine& engine = game.GetEngine();
  engine.SceneLoaded.connect(sigc::mem_fun(*this, &Inspector::SceneLoaded));
  // The failure is only stored here and thrown later by RequireNoFailedCallback, outside the
  // engine's signal. Tracking the object disconnects the lambda when the inspector goes, which a
  // bare lambda would not do.
  engine.CallbackFailed.connect(
      sigc::track_object([this](const std::string& why) { failedCallback_ = why; }, *this));
}

void Inspector::Inspect() {
  const double now = game_.GetEngine().Time();
  const bool isDue = now >= nextLook_;
  if (isDue) {
    nextLook_ = now + kSecondsBetweenLooks;
    InspectScreen();
  }
  // A table may be there before its board is.
  if (table_ && table_->Board()) InspectTable(isDue);
  RequireNoDebt();
  RequireNoComplaint(game_.GetLog());
  RequireNoFailedCallback();
}

void Inspector::RequireNoFailedCallback() const {
  if (failedCallback_) throw std::runtime_error("A callback failed: " + *failedCallback_);
}

// A new scene counts as progress and brings its own table, or none, so the game on it has yet to
// be counted.
void Inspector::SceneLoaded(const std::string& name) {
  findings_.scenes.insert(name);
  table_ = game_.FindLive<GameSceneScript>();
  gameCounted_ = false;
  lastProgress_ = game_.GetEngine().Time();
}

void Inspector::InspectTable(bool isDue) {
  const GameView& view = table_->GetGameView();
  // The exchange stores the new move and returns the old one, so this is true once for each
  // change.
  const bool hasMoved = std::exchange(lastMove_, view.PresentedMove()) != view.PresentedMove();
  if (hasMoved) lastProgress_ = game_.GetEngine().Time();
  // The comparison follows each move at once, and is repeated when a look is due to catch a table
  // that goes wrong without one.
  if (hasMoved || isDue) RequireTableShowsBoard(view);

  const GameBoard& board = *table_->Board();
  // The game stays over for many frames, and the exchange lets only the first one count. It runs
  // only once the game is over, and a forfeit uses it up without being entered.
  if (table_->IsGameOver() && !std::exchange(gameCounted_, true) && !board.IsForfeit()) {
    ++findings_.games[KindOfGame(board)];
  }
}

void Inspector::InspectScreen() {
  // Noted before the standstill can throw, so a dialog that nothing leaves still appears in the
  // findings.
  if (const auto* dialog = game_.FindLive<Dialog>()) findings_.dialogs.insert(KindOf(*dialog));
  // Drawing runs callbacks too.
  game_.Drawing();
  if (Standstill() < kLongestStandstill) return;
  throw std::runtime_error("Nothing leaves this screen");
}

}  // namespace tarnwick
