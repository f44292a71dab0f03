/*
 * Hooks on HTTP replies and on the store's messages hand passing data to the mutator, while the
 * Damage methods do the same on request for saves, update configurations and replays. Until work
 * begins the hooks let everything through, and inbox replies are collected as samples for later
 * forgeries. Strikes decides whether a passing item is hit. Count must follow each mutation,
 * because it also takes the mutator's notes and prints them.
 */
#include "faults/Saboteur.h"

#include "data/save/MD5Warpper.h"
#include "data/save/SimpleAES.h"
#include "engine/formats/Lzma.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Node.h"
#include "online/platform/pay/PayCenterCallback.h"
#include "support/Command.h"
#include "support/SaveEntries.h"

#include <utility>

using namespace engine;

namespace
{

constexpr std::string_view kRelayName = "StoreRelay";
constexpr int kRequestsInInbox = 4;
constexpr int kEntriesDamaged = 10;
constexpr const char* kDeviceEntries[] = {"CommonInformation", "LastAccountKey", "DeviceGUID", "PayRecords",
                                          "StrayReceipts"};

// Sits on a node of its own name, so that messages sent to that name end up in a callback.
class Relay final : public Component
{
public:
    bool OnMessage(std::string_view, std::string_view text) override
    {
        onMessage(std::string(text));
        return true;
    }

    std::function<void(const std::string&)> onMessage;
};

// The store plug-in, told to send its messages to the relay.
class RedirectedStore final : public JavaObject
{
public:
    Json Call(std::string_view method, const std::vector<Json>& arguments) override
    {
        std::vector<Json> passed = arguments;
        // The first argument of the init call names the receiver of the store's messages. Putting
        // the relay's name there leads them past the saboteur before the game sees them.
        if (method == sdk::StorePlugin::kInit)
            passed.at(0) = kRelayName;
        return m_store->Call(method, passed);
    }

private:
    std::shared_ptr<JavaObject> m_store = JavaBridge::Instance().StaticObject(sdk::StorePlugin::kJavaClass);
};

std::string FieldOf(const HttpRequest& request, std::string_view name)
{
    for (const auto& [key, value] : Url::DecodeForm(request.body.value_or("")))
        if (key == name)
            return value;
    return {};
}

Json ParseOrNull(std::string_view text)
{
    return Json::Parse(text).value_or(Json());
}

void TellTheGame(const std::string& storeMessage)
{
    SendMessage(PayCenterCallback::kObjectName, PayCenterCallback::kMethodName, storeMessage);
}

} // namespace

void Saboteur::Attach(const std::string& servicesUrl)
{
    // An empty result lets the request go out; any other address is answered on the spot.
    Http::Instance().SetResponder([servicesUrl](const HttpRequest& request) {
        return request.url.starts_with(servicesUrl) ? std::nullopt : std::optional(HttpResponse{"no such host"});
    });
    Http::Instance().SetReplyHook([this](const HttpRequest& request, HttpResponse& response) {
        if (response.Ok())
            OnReply(request, response);
        return true;
    });

    Node::Create(std::string(kRelayName))->AddComponent<Relay>()->onMessage =
        std::bind_front(&Saboteur::OnStoreMessage, this);
    JavaBridge::Instance().Register(sdk::StorePlugin::kJavaClass, std::make_shared<RedirectedStore>());
}

void Saboteur::OnReply(const HttpRequest& request, HttpResponse& response)
{
    // The last part of the address names the command or file, and Strikes judges by it.
    const std::string name = request.url.substr(request.url.rfind('/') + 1);
    const auto isBelow = [&](const char* folder) { return request.url.find(folder) != std::string::npos; };
    // Graph replies branch off before the general draw, since inboxes and deletions have rules of
    // their own.
    if (name == "graph")
        return OnGraphReply(request, response.body);
    if (!Strikes(name))
        return;
    if (isBelow("/game/api/"))
        return OnGameServerReply(name, response.body);

    response.body = isBelow("/files/") ? m_mutator.Bytes(response.body) : m_mutator.Text(response.body);
    Count(isBelow("/files/") ? "downloads" : isBelow("/social/") ? "social-network replies" : "centre replies", name);
}

void Saboteur::OnGameServerReply(const std::string& command, std::string& frame)
{
    // One frame in twenty is damaged in its packed form, which tests the unpacking. The others are
    // unpacked, damaged as text and packed again, so that the damage gets through to the code that
    // reads the reply.
    if (m_chance.OneIn(20))
        frame = m_mutator.Bytes(frame);
    else
    {
        const std::string text = m_mutator.Text(Lzma::DecompressFrame(frame).value());
        // Damaged replies that still hold a player are kept for TakePlayers; the "levelUnlocked"
        // member is what marks one.
        if (const Json reply = ParseOrNull(text); reply.Has("data") && reply["data"].Has("levelUnlocked"))
            m_players.push_back(reply["data"]);
        frame = Lzma::CompressFrame(text);
    }
    Count("game-server replies", command);
}

void Saboteur::OnGraphReply(const HttpRequest& request, std::string& body)
{
    const std::string path = FieldOf(request, "path");
    const bool isDeletion = FieldOf(request, "method") == "DELETE";
    const bool isInbox = path.starts_with("me/apprequests");
    // A gift is only given once its request is gone, and the network does not know the made-up ones.
    if (isDeletion)
        body = R"({"success": true})";

    // Before work begins, each inbox goes to FillInbox as a source of samples. Afterwards five in
    // six are replaced by forged ones, and the sixth takes its chance with Strikes like any other
    // reply.
    if (isInbox && (!m_isAtWork || !m_chance.OneIn(6)))
        FillInbox(body);
    else if (Strikes(path))
    {
        body = m_mutator.Text(body);
        Count("social-network replies", isDeletion ? "deletion" : path.substr(0, path.find('?')));
    }
}

void Saboteur::FillInbox(std::string& body)
{
    if (!m_isAtWork)
    {
        // The reply is named in the loop's head so that it lives as long as its items are walked.
        for (const Json reply = ParseOrNull(body); Json request : reply["data"].Items())
        {
            // Each also as a gift of its object, and as an invitation.
            m_sampleRequests.push_back(request);
            m_sampleRequests.push_back(request.Set("action_type", "send").Set("data", "1"));
            request.Remove("action_type");
            m_sampleRequests.push_back(request);
        }
        return;
    }

    // Samples are gathered only before Begin, so at least one request must have passed by then for
    // the forgeries to draw on.
    Json requests = Json::Array();
    for (int count = 0; count < kRequestsInInbox; ++count)
    {
        requests.Add(m_mutator.Structure(m_chance.Pick(m_sampleRequests)));
        Count("social requests", "request");
    }
    body = Json::Object({{"data", requests}}).Dump();
}

void Saboteur::OnStoreMessage(const std::string& text)
{
    if (!Strikes("store"))
        return TellTheGame(text);

    const std::string damaged = m_mutator.Text(text);
    // The number comes from the sound text, which has to carry one. If damage turns a message 5
    // into a 7, or makes it unreadable, the game gets the damaged text and then the sound one; if
    // the 5 survives, it gets the damaged text alone.
    const std::optional<int> number = ParseOrNull(text).TryInt("msg");
    Count("store messages", std::to_string(*number));
    TellTheGame(damaged);
    // The game waits for the store for as long as the player lingers there, so some answer has to come.
    if (ParseOrNull(damaged).TryInt("msg") != number)
        TellTheGame(text);
}

// Draws names until ten different entries are damaged. Names with nothing decipherable behind them
// and repeats are passed over, so the save must hold at least ten usable entries for the loop to
// end.
std::map<std::string, std::string> Saboteur::DamageSave(const std::string& uidString)
{
    const SimpleAES& cipher = SimpleAES::Instance();
    std::map<std::string, std::string> damaged;
    while (damaged.size() < kEntriesDamaged)
    {
        const std::string name =
            m_chance.OneIn(8) ? m_chance.Pick(kDeviceEntries) : uidString + m_chance.Pick(kEntryNames);
        // Entries are stored under the digest of their name, so the caller gets digests as keys
        // too.
        const std::string key = MD5Warpper::Encrypt(name);
        const std::string stored = Prefs::Instance().GetString(key);
        const std::optional<std::string> text = cipher.Decrypt(stored);
        if (!text || damaged.contains(key))
            continue;
        // One in fifteen has its stored, enciphered form damaged. The rest are damaged as plain
        // text and enciphered again, so that they decipher well and the fault shows up in what
        // reads them.
        damaged[key] = m_chance.OneIn(15) ? m_mutator.Bytes(stored) : cipher.Encrypt(m_mutator.Text(*text));
        Count("save entries", name);
    }
    return damaged;
}

// On the server, which then vouches for it with its digest.
void Saboteur::DamageUpdateConfiguration(const std::filesystem::path& file)
{
    WriteFile(file, m_mutator.Structure(ParseOrNull(ReadFile(file).value())).Dump());
    Count("update configurations", file.filename().string());
}

std::string Saboteur::DamageReplay(const std::string& sound)
{
    const std::string damaged = m_mutator.Replay(sound);
    Count("replays", "replay");
    return damaged;
}

// The first steps of a login are mostly spared, or the game would seldom be online to hear the rest. So are
// the portraits, which would outnumber it.
bool Saboteur::Strikes(std::string_view name)
{
    const bool isWayIn = name == "app_start" || name.ends_with("login") || name == "register_guest";
    // A login step or a portrait is hit one time in four, anything else two times in three.
    return m_isAtWork && (isWayIn || name.ends_with(".png") ? m_chance.OneIn(4) : !m_chance.OneIn(3));
}

// Printed at once, because a crash leaves nothing else to go by.
void Saboteur::Count(const std::string& kind, std::string_view name)
{
    ++m_tally[kind];
    fmt::print("  {}: {}:{}\n", kind, name, m_mutator.TakeNotes());
    std::fflush(stdout);
}

std::vector<Json> Saboteur::TakePlayers()
{
    // The list is left empty, so no player is handed out twice.
    return std::exchange(m_players, {});
}

int Saboteur::Total() const
{
    int total = 0;
    for (const auto& [kind, count] : m_tally)
        total += count;
    return total;
}
