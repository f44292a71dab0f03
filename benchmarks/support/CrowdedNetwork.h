#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"
#include "online/facebook/FacebookManager.h"
#include "sdk/SocialNetwork.h"

// A social network on which the player is logged in and has any number of friends who play, with the ids "0", "1" ...
class CrowdedNetwork final : public sdk::SocialNetwork
{
public:
    // Takes the place of the run's own network and fills the friend list.
    static void Install(int friendCount)
    {
        engine::Services::Install<sdk::SocialNetwork>(std::make_unique<CrowdedNetwork>(friendCount));
        FacebookManager::Instance().RequestGameFriendList();
    }

    explicit CrowdedNetwork(int friendCount) : m_friendCount(friendCount) {}

    void Query(const std::string&, sdk::GraphMethod, GraphHandler onResult) override
    {
        engine::Json friends = engine::Json::Array();
        for (int id = 0; id < m_friendCount; ++id)
            friends.Add(engine::Json::Object({{"id", std::to_string(id)}, {"name", "Friend " + std::to_string(id)}}));
        onResult(engine::Json::Object({{"data", friends}}).Dump());
    }

    std::optional<sdk::AccessToken> CurrentAccessToken() const override { return sdk::AccessToken{"me", "token"}; }
    bool IsInitialized() const override { return true; }

    void Init(std::function<void()> onDone) override { onDone(); }
    void ActivateApp() override {}
    void LogAppEvent(const std::string&) override {}
    void LogPurchase(float, const std::string&, const sdk::EventParameters&) override {}
    void LogInWithReadPermissions(const std::vector<std::string>&, LoginHandler) override {}
    void LogInWithPublishPermissions(const std::vector<std::string>&, LoginHandler) override {}
    void LogOut() override {}
    void ShareLink(const sdk::SharedLink&, ShareHandler) override {}
    void SendAppRequest(const sdk::AppRequest&, AppRequestHandler) override {}

private:
    int m_friendCount;
};
