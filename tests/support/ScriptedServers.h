#pragma once

#include "engine/formats/Json.h"
#include "engine/formats/Url.h"
#include "engine/platform/Http.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Stands between the game and the network, notes every request and answers those that a test has scripted; the rest
// go out as usual. A request is known by the last piece of its address: "app_start", "buyItem", a file's name.
class ScriptedServers
{
public:
    using Script = std::function<engine::HttpResponse(const engine::HttpRequest&)>;
    using Filter = std::function<bool(const engine::HttpRequest&)>;

    // Call in each run of the game.
    void Attach();

    void Answer(const std::string& name, Script script) { m_scripts[name] = std::move(script); }
    void AnswerText(const std::string& name, const std::string& body);
    // In the game server's frame.
    void AnswerPacked(const std::string& name, const std::string& text);
    void Refuse(const std::string& name);
    // The request is served, but the game never hears of it.
    void LoseReply(const std::string& name) { m_lostReplies.push_back(name); }
    // Each of those requests is served and its reply lost, or the connection drops before the reply, or it never
    // reaches the server. The last two the game hears of as a failure.
    void LoseRepliesTo(Filter which) { m_losses.push_back({Loss::Lost, std::move(which)}); }
    void DropRepliesTo(Filter which) { m_losses.push_back({Loss::Dropped, std::move(which)}); }
    void CutOff(Filter which) { m_losses.push_back({Loss::CutOff, std::move(which)}); }
    // Each reply to those requests reaches the game that many frames late, from the next launch on.
    void DelayRepliesTo(Filter which, int frames) { m_delays.emplace_back(std::move(which), frames); }
    // Each reply to those requests reaches the game as `alter` leaves it.
    void AlterRepliesTo(Filter which, std::function<void(engine::HttpResponse&)> alter);
    void Reset();

    std::vector<std::string> Names() const;
    int Count(const std::string& name) const;
    const engine::HttpRequest& Last(const std::string& name) const;
    engine::FormFields LastForm(const std::string& name) const;
    std::vector<engine::FormFields> Forms(const std::string& name) const;
    // The header and the command of a game-server request.
    engine::Json LastBody(const std::string& name) const;

private:
    enum class Loss
    {
        Lost,
        Dropped,
        CutOff
    };

    bool Has(Loss loss, const engine::HttpRequest& request) const;

    std::map<std::string, Script> m_scripts;
    std::vector<std::string> m_lostReplies;
    std::vector<std::pair<Loss, Filter>> m_losses;
    std::vector<std::pair<Filter, int>> m_delays;
    int m_framesToHold = 0; // of the request being sent
    std::vector<std::pair<Filter, std::function<void(engine::HttpResponse&)>>> m_alterations;
    std::vector<engine::HttpRequest> m_requests;
};
