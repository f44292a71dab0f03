#pragma once

#include "engine/formats/Json.h"
#include "online/platform/HttpUtils.h"

#include <functional>
#include <memory>
#include <string>

// One attempt to tie a social account to the game. A guest takes the social account on; when that already belongs to
// a player, or this is no guest, the game logs in as that player and decides which local account goes on. The attempt
// lives as long as a reply or the player's answer is awaited.
class FacebookBinding : public std::enable_shared_from_this<FacebookBinding>
{
public:
    using SuccessHandler = std::function<void(bool isReplace)>;
    using FailHandler = OstCommon::HttpUtils::FailHandler;

    FacebookBinding(std::string facebookId, std::string tokenString, SuccessHandler onSuccess, FailHandler onFail);

    void Begin();

private:
    using Step = void (FacebookBinding::*)();

    OstCommon::HttpUtils::SuccessHandler Then(Step next);
    void DownloadPlayer(Step next);
    void FetchProfile(Step next);

    void BindToGuest();
    void OnBound();
    void ConnectLogin();
    void OnConnected();
    void ChooseAccount();
    void AskToGiveUpProgress();
    void KeepAccount();
    void StartFreshAccount();
    void AdoptCurrentAccount();

    std::string m_facebookId;
    std::string m_tokenString;
    SuccessHandler m_onSuccess;
    FailHandler m_onFail;
    std::int64_t m_uid = 0;
    engine::Json m_player;
    std::string m_name;
    std::string m_firstName;
    std::string m_pictureUrl;
};
