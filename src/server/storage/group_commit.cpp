#include "server/storage/group_commit.h"

#include <algorithm>
#include <utility>

namespace tarnwick::server {

GroupCommit::GroupCommit(Opener open)
    : open_(std::move(open)), thread_([this](const std::stop_token& stop) {
        for (auto group = NextGroup(stop); !group.empty(); group = NextGroup(stop)) Commit(group);
      }) {}

void GroupCommit::Write(const Database::Work& work) { Await(&work); }

// On the writer's own thread, which is the only one to use the connection.
void GroupCommit::Close() { Await(nullptr); }

void GroupCommit::Await(const Database::Work* work) {
  std::future<std::exception_ptr> outcome;
  {
    const std::scoped_lock lock(mutex_);
    outcome = waiting_.emplace_back(Pending{work}).outcome.get_future();
  }
  arrived_.notify_one();
  if (const std::exception_ptr failure = outcome.get()) std::rethrow_exception(failure);
}

std::vector<GroupCommit::Pending> GroupCommit::NextGroup(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  arrived_.wait(lock, stop, [this] { return !waiting_.empty(); });
  return std::exchange(waiting_, {});
}

void GroupCommit::Commit(std::vector<Pending>& group) {
  if (std::ranges::any_of(group, &Pending::work)) CommitWrites(group);
  if (!std::ranges::all_of(group, &Pending::work)) sql_.reset();
  // The waiting thread gets the last reference, so that it is the one to free what it reads.
  for (Pending& write : group) write.outcome.set_value(std::move(write.failure));
}

// The connection that failed is opened afresh only now, so that it sees the file as it is now.
void GroupCommit::CommitWrites(std::vector<Pending>& group) {
  try {
    if (!sql_) sql_ = open_();
    sql_->Transaction([&] {
      for (Pending& write : group) {
        if (write.work) Apply(write);
      }
    });
  } catch (const DatabaseError& error) {
    storageFailed_ |= error.OfStorage();
    FailAll(group);
  } catch (...) {
    FailAll(group);
  }
  if (std::exchange(storageFailed_, false)) sql_.reset();
}

void GroupCommit::FailAll(std::vector<Pending>& group) {
  for (Pending& write : group) {
    if (write.work) write.failure = std::current_exception();
  }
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
