#include "server/api/remote_config.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace tarnwick::server {

RemoteConfig::RemoteConfig(const Context& context) : context_(context) { Reload(); }

Response RemoteConfig::Get(const Request& request) {
  context_.Authenticate(request);
  const std::scoped_lock lock(mutex_);
  Reload();
  // An empty answer would make every game forget the values that it has.
  if (!lastGood_) throw Refusal::Unavailable();
  return *lastGood_;
}

// The file is small, and its text is a surer sign of change than its date.
void RemoteConfig::Reload() {
  const std::string& path = context_.settings.remoteConfig;
  std::ostringstream text;
  if (path.empty()) {
    text << "{}";
  } else {
    text << std::ifstream(path).rdbuf();
  }
  if (lastRead_ == text.view()) return;
  lastRead_ = text.str();
  try {
    lastGood_ = JsonResponse({{"values", ParseObject(*lastRead_)}});
  } catch (const InputError&) {
    spdlog::warn("{} is missing or holds no JSON object", path);
  }
}

}  // namespace tarnwick::server
