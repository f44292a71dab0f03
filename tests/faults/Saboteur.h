#pragma once

#include "engine/platform/Http.h"
#include "faults/Mutator.h"

#include <filesystem>
#include <map>
#include <vector>

// Stands in each way by which outside data reaches the running game, and damages some of what passes.
class Saboteur
{
public:
    explicit Saboteur(Chance& chance) : m_chance(chance), m_mutator(chance) {}

    // Before the first frame of each run: the network and the store plug-in. No request leaves for any other address
    // than the services', whatever a damaged reply says.
    void Attach(const std::string& servicesUrl);
    // Until then everything passes as it is, and the social requests among it are kept as samples.
    void Begin() { m_isAtWork = true; }

    // Returns the damaged entries by key, enciphered as they are stored.
    std::map<std::string, std::string> DamageSave(const std::string& uidString);
    void DamageUpdateConfiguration(const std::filesystem::path& file);
    std::string DamageReplay(const std::string& sound);

    // The damaged player objects since this was last asked.
    std::vector<engine::Json> TakePlayers();
    // How many of each kind of thing the game has been given damaged.
    const std::map<std::string, int>& Tally() const { return m_tally; }
    int Total() const;

private:
    void OnReply(const engine::HttpRequest& request, engine::HttpResponse& response);
    void OnGameServerReply(const std::string& command, std::string& frame);
    void OnGraphReply(const engine::HttpRequest& request, std::string& body);
    void FillInbox(std::string& body);
    void OnStoreMessage(const std::string& text);
    bool Strikes(std::string_view name);
    void Count(const std::string& kind, std::string_view name);

    Chance& m_chance;
    Mutator m_mutator;
    bool m_isAtWork = false;
    std::vector<engine::Json> m_sampleRequests;
    std::vector<engine::Json> m_players;
    std::map<std::string, int> m_tally;
};
