#pragma once

#include <string>

#include "services/local_server.h"

namespace vidovaro::services {

/// Stands in for the reward-rules service: hands out assets/tuning/reward_rules.json, and accepts every
/// cash-out request that its balance covers. A request that does not unwrap gets status 400.
class LocalRewardRules {
public:
    LocalRewardRules(std::string key, const platform::Clock& clock) : m_key(std::move(key)), m_clock(clock) {}

    LocalServer::Reply Config(const LocalServer::Request& request) const;
    LocalServer::Reply Submit(const LocalServer::Request& request);

private:
    LocalServer::Reply Wrapped(const std::string& json) const;

    std::string m_key;
    const platform::Clock& m_clock;
    int m_accepted = 0;
};

/// Stands in for the log service: checks a batch's form and keeps nothing.
LocalServer::Reply TrackLogs(const LocalServer::Request& request);

/// Adds "/config", "/submitV2_1" and "/logstores/sdklog/track". `clock` must outlive the server.
void AddSdkRoutes(LocalServer& server, const std::string& rewardRulesKey, const platform::Clock& clock);

}  // namespace vidovaro::services
