// A forgotten password: the mail with its link, and the form behind the link.
#pragma once

#include <string>

#include "server/api/context.h"
#include "server/support/throttle.h"
#include "server/support/worker_pool.h"

namespace tarnwick::server {

class Recovery {
 public:
  explicit Recovery(const Context& context) : context_(context) {}

  Response RequestMail(const Request& request);
  // Does not use the link up, since mail scanners open links too.
  Response ShowForm(const Request& request) const;
  Response SubmitForm(const Request& request) const;

 private:
  void MailLink(const Identity& identity) const;
  bool IsLive(const std::string& token) const;
  bool ReplacePassword(const std::string& token, const std::string& passwordHash) const;

  const Context& context_;
  Throttle mailsByRecipient_{PerHour(3)};
  Throttle mailsByAddress_{PerHour(20)};
  WorkerPool postman_{1, 256};
};

}  // namespace tarnwick::server
