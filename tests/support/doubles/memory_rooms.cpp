/*
 * Carries messages between one game and the hub, with delays counted in polls. Send records a
 * request, then queues it or acts out the scripted outcome. Poll hands the requests that are due
 * to the hub, whose Notify fills the incoming queue, and then passes on the notices that are due.
 */
#include "support/doubles/memory_rooms.h"

#include <utility>
#include <variant>

namespace tarnwick {
namespace {

using Operation = MemoryRooms::Operation;

// Background and Disconnect have no operation, so they cannot be scripted and count as Normal.
std::optional<Operation> OperationOf(const RoomRequests::Any& request) {
  using namespace RoomRequests;
  if (std::holds_alternative<Connect>(request)) return Operation::Connect;
  if (std::holds_alternative<Create>(request)) return Operation::Create;
  if (std::holds_alternative<Join>(request)) return Operation::Join;
  if (std::holds_alternative<JoinRandom>(request)) return Operation::JoinRandom;
  if (std::holds_alternative<Leave>(request)) return Operation::Leave;
  if (std::holds_alternative<RoomEvent>(request)) return Operation::RaiseEvent;
  if (std::holds_alternative<FetchTime>(request)) return Operation::FetchTime;
  return std::nullopt;
}

bool EntersARoom(Operation operation) {
  return operation == Operation::Create || operation == Operation::Join ||
         operation == Operation::JoinRandom;
}

// Only the front is looked at, which keeps the order: if two messages sent at poll 0 draw delays
// of 3 and 1, the second still waits for poll 3.
template <class Queue>
auto TakeDue(Queue& queue, std::int64_t poll) {
  std::optional<decltype(queue.front().message)> message;
  if (queue.empty() || queue.front().dueAtPoll > poll) return message;
  message = std::move(queue.front().message);
  queue.pop_front();
  return message;
}

}  // namespace

MemoryRooms::MemoryRooms(std::shared_ptr<MemoryRoomHub> hub) : hub_(std::move(hub)) {}

// The hub holds plain pointers to its members, so a client must be gone from its room before it is
// destroyed.
MemoryRooms::~MemoryRooms() { hub_->Remove(*this); }

void MemoryRooms::Poll() {
  // Requests go before notices, so without delay a request and its answer fit in one poll.
  while (const auto request = TakeDue(outgoing_, polls_)) {
    std::visit([this](const auto& kind) { hub_->Handle(*this, kind); }, *request);
  }
  while (const auto notice = TakeDue(incoming_, polls_)) Receive(*notice);
  ++polls_;
}

void MemoryRooms::SetRandomDelays(int minPolls, int maxPolls, std::uint64_t seed) {
  minDelay_ = minPolls;
  maxDelay_ = maxPolls;
  random_ = Random(seed);
}

void MemoryRooms::CutConnection() {
  // A second cut does nothing, so Closed is not repeated. The queues are emptied before Closed is
  // queued, or it would be lost with them.
  if (!std::exchange(open_, false)) return;
  outgoing_.clear();
  incoming_.clear();
  hub_->Remove(*this);
  Notify(RoomNotices::Closed{});
}

std::vector<RoomEvent> MemoryRooms::RaisedEvents() const {
  std::vector<RoomEvent> events;
  for (const RoomRequests::Any& request : requests_) {
    if (const auto* event = std::get_if<RoomEvent>(&request)) events.push_back(*event);
  }
  return events;
}

bool MemoryRooms::Send(const RoomRequests::Any& request) {
  const auto operation = OperationOf(request);
  const Outcome outcome = operation ? outcomes_[*operation] : Outcome::Normal;
  if (outcome == Outcome::Refuse) return false;
  requests_.push_back(request);
  // Set even if the connection is scripted to fail, as CutConnection reports Closed only when
  // open.
  if (operation == Operation::Connect) open_ = true;
  // The request stays on record, but goes nowhere.
  if (!open_ || outcome == Outcome::StaySilent) return true;

  if (outcome == Outcome::Normal) {
    outgoing_.push_back({DrawDuePoll(), request});
  } else if (outcome == Outcome::TriedTooOften && EntersARoom(*operation)) {
    Notify(RoomNotices::Failed{
        {RoomFailure::kTooManyTries, "Too many names of matches were tried.", kScriptedWait}});
    // CutConnection would also discard the failure just queued, so only the outgoing side is
    // cleared here.
    outgoing_.clear();
    open_ = false;
    hub_->Remove(*this);
    Notify(RoomNotices::Closed{});
  } else if (EntersARoom(*operation)) {
    Notify(RoomNotices::Failed{{kScriptedFailure, "The service said no."}});
  } else {
    CutConnection();
  }
  return true;
}

void MemoryRooms::Notify(RoomNotices::Any notice) {
  incoming_.push_back({DrawDuePoll(), std::move(notice)});
}

// The added 1 lets maxDelay_ itself be drawn: SetDelay(2) asks for Range(2, 3) and gets 2.
std::int64_t MemoryRooms::DrawDuePoll() { return polls_ + random_.Range(minDelay_, maxDelay_ + 1); }

}  // namespace tarnwick
