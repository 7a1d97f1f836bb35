#include "server/storage/group_commit.h"

#include <utility>

namespace tarnwick::server {

GroupCommit::GroupCommit(Opener open)
    : open_(std::move(open)), sql_(open_()), thread_([this](const std::stop_token& stop) {
        for (auto group = NextGroup(stop); !group.empty(); group = NextGroup(stop)) Commit(group);
      }) {}

void GroupCommit::Write(const Database::Work& work) {
  std::future<std::exception_ptr> outcome;
  {
    const std::scoped_lock lock(mutex_);
    outcome = waiting_.emplace_back(Pending{&work}).outcome.get_future();
  }
  arrived_.notify_one();
  if (const std::exception_ptr failure = outcome.get()) std::rethrow_exception(failure);
}

std::vector<GroupCommit::Pending> GroupCommit::NextGroup(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  arrived_.wait(lock, stop, [this] { return !waiting_.empty(); });
  return std::exchange(waiting_, {});
}

// The connection that failed is opened afresh only now, so that it sees the file as it is now.
void GroupCommit::Commit(std::vector<Pending>& group) {
  try {
    if (!sql_) sql_ = open_();
    sql_->Transaction([&] {
      for (Pending& write : group) Apply(write);
    });
  } catch (const DatabaseError& error) {
    storageFailed_ |= error.OfStorage();
    for (Pending& write : group) write.failure = std::current_exception();
  } catch (...) {
    for (Pending& write : group) write.failure = std::current_exception();
  }
  if (std::exchange(storageFailed_, false)) sql_.reset();
  // The waiting thread gets the last reference, so that it is the one to free what it reads.
  for (Pending& write : group) write.outcome.set_value(std::move(write.failure));
}

void GroupCommit::Apply(Pending& write) {
  sql_->Execute("SAVEPOINT one_write");
  try {
    (*write.work)(*sql_);
  } catch (const DatabaseError& error) {
    storageFailed_ |= error.OfStorage();
    write.failure = std::current_exception();
    // The failure may have ended the whole transaction, and then it is the group's too.
    if (!sql_->Attempt("ROLLBACK TO one_write")) throw;
  } catch (...) {
    write.failure = std::current_exception();
    sql_->Execute("ROLLBACK TO one_write");
  }
  sql_->Execute("RELEASE one_write");
}

}  // namespace tarnwick::server
