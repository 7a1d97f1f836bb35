// What the operator decides: the command line, a settings file and secrets from the environment.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

namespace tarnwick::server {

struct MailSettings {
  std::string url;  // smtp://host:port or smtps://host:port; empty when there is no mail
  std::string from;
  std::string user;
  std::string password;
};

struct FacebookSettings {
  std::string appId;  // empty when this login is refused
  std::string appSecret;
  std::string graphUrl = "https://graph.facebook.com";
};

struct IdentityTokenSettings {
  std::string issuer;  // empty when this login is refused
  std::string audience;
  std::string keysUrl;
};

struct Settings {
  std::string host = "127.0.0.1";
  std::uint16_t port = 7531;
  std::string publicUrl;
  bool behindProxy = false;

  std::string database;
  std::string remoteConfig;

  // 0 lifts any of these limits.
  int connectionsPerAddress = 64;
  int registrationsPerHour = 100;
  int publicationsPerSecond = 5;
  int eventsPerAddress = 10000;  // an hour, across the address's installations
  int eventsKept = 1000000;      // the oldest go first
  std::chrono::seconds idleTimeout{30};
  std::chrono::seconds tokenLifetime = std::chrono::hours(24);

  MailSettings mail;
  FacebookSettings facebook;
  IdentityTokenSettings identity;
};

struct ExitStatus {
  int code;
};

// An exit status stands in place of the settings once help or a complaint has been printed.
std::variant<Settings, ExitStatus> ReadSettings(int argc, const char* const* argv);

}  // namespace tarnwick::server
