/*
 * Plugs into the shared Http object through the hooks that Attach() sets. The responder notes a
 * request, works out its delay and may answer it; the reply hook may then change or withhold the
 * reply, and the latency hook hands over the delay. The hooks look up what a test has arranged at
 * each request, so a script added after Attach() still counts. The query methods read only the
 * noted requests.
 */
#include "support/ScriptedServers.h"

#include "engine/formats/Lzma.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace
{

// Without a slash rfind() gives npos, and adding 1 wraps to 0, so the whole address is the name. A
// query string stays part of it: "/api/buyItem?id=2" gives "buyItem?id=2".
std::string NameOf(const HttpRequest& request)
{
    return request.url.substr(request.url.rfind('/') + 1);
}

} // namespace

void ScriptedServers::Attach()
{
    Http::Instance().SetResponder([this](const HttpRequest& request) -> std::optional<HttpResponse> {
        m_requests.push_back(request);
        // When several delays match, the last one added decides.
        m_framesToHold = 0;
        for (const auto& [which, frames] : m_delays)
            if (which(request))
                m_framesToHold = frames;
        // Checked before the scripts, so a request that is cut off fails even when its name has an
        // answer.
        if (Has(Loss::CutOff, request))
            return HttpResponse{"cut off", 0, ""};
        const auto script = m_scripts.find(NameOf(request));
        if (script == m_scripts.end())
            return std::nullopt;
        return script->second(request);
    });
    Http::Instance().SetReplyHook([this](const HttpRequest& request, HttpResponse& response) {
        // Replaced before the alterations run, so these see the failure and not the served reply.
        if (Has(Loss::Dropped, request))
            response = HttpResponse{"connection dropped", 0, ""};
        for (const auto& [which, alter] : m_alterations)
            if (which(request))
                alter(response);
        return std::count(m_lostReplies.begin(), m_lostReplies.end(), NameOf(request)) == 0 &&
               !Has(Loss::Lost, request);
    });
    // Asked right after the responder has seen the request.
    if (!m_delays.empty())
        Http::Instance().SetLatency([this] { return std::exchange(m_framesToHold, 0); });
}

void ScriptedServers::AlterRepliesTo(Filter which, std::function<void(HttpResponse&)> alter)
{
    m_alterations.emplace_back(std::move(which), std::move(alter));
}

void ScriptedServers::AnswerText(const std::string& name, const std::string& body)
{
    Answer(name, [body](const HttpRequest&) { return HttpResponse{"", 200, body}; });
}

void ScriptedServers::AnswerPacked(const std::string& name, const std::string& text)
{
    // Packed once here; each request then gets the same bytes.
    AnswerText(name, Lzma::CompressFrame(text));
}

void ScriptedServers::Refuse(const std::string& name)
{
    Answer(name, [](const HttpRequest&) { return HttpResponse{"refused", 0, ""}; });
}

bool ScriptedServers::Has(Loss loss, const HttpRequest& request) const
{
    return std::ranges::any_of(m_losses,
                               [&](const auto& entry) { return entry.first == loss && entry.second(request); });
}

void ScriptedServers::Reset()
{
    // The hooks stay in place, so requests made afterwards are noted again.
    m_scripts.clear();
    m_lostReplies.clear();
    m_losses.clear();
    m_delays.clear();
    m_alterations.clear();
    m_requests.clear();
}

std::vector<std::string> ScriptedServers::Names() const
{
    std::vector<std::string> names;
    for (const HttpRequest& request : m_requests)
        names.push_back(NameOf(request));
    return names;
}

int ScriptedServers::Count(const std::string& name) const
{
    const std::vector<std::string> names = Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Searches from the newest back. The reference points into m_requests, so the next request or a
// Reset() may invalidate it.
const HttpRequest& ScriptedServers::Last(const std::string& name) const
{
    const auto found = std::find_if(m_requests.rbegin(), m_requests.rend(),
                                    [&](const HttpRequest& request) { return NameOf(request) == name; });
    if (found == m_requests.rend())
        throw std::runtime_error("no request was made for " + name);
    return *found;
}

FormFields ScriptedServers::LastForm(const std::string& name) const
{
    return Url::DecodeForm(Last(name).body.value());
}

std::vector<FormFields> ScriptedServers::Forms(const std::string& name) const
{
    // A request without a body is passed over here, while LastForm() throws on it, so there may be
    // fewer forms than Count() reports.
    std::vector<FormFields> forms;
    for (const HttpRequest& request : m_requests)
        if (NameOf(request) == name && request.body)
            forms.push_back(Url::DecodeForm(*request.body));
    return forms;
}

Json ScriptedServers::LastBody(const std::string& name) const
{
    return Json::Parse(Lzma::DecompressFrame(Last(name).body.value()).value()).value();
}
