#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Gift;

namespace engine
{
class Json;
}

// One request that waits for the player on the social network. It comes from another person, so any part of it may be
// missing or made up; what is missing is empty.
struct AppRequest
{
    // The requests of the social network's parsed reply, in its order.
    static std::vector<AppRequest> ListOf(const engine::Json& reply);

    bool IsInvitation() const { return !hasAction; }
    bool IsTicketGift() const { return objectKind == "area_unlock"; }

    // What can be accepted. At most one of these holds, and none for a request that cannot be deleted.
    std::optional<int> ChallengeLevel() const;
    bool IsTicketAsk() const;
    const Gift* GiftHeld() const;

    // Removes it from the social network; the action runs only when it has really gone.
    void Delete(std::function<void()> onDeleted = {}) const;

    std::string id;
    std::string senderId;
    bool hasAction = false;
    bool isChallenge = false;
    std::string objectId;
    std::string objectKind;
    std::optional<std::string> data;
};

// A list of requests as the inbox sees it: it holds the gifts, the asks and one challenge that have not been answered.
struct InboxContents
{
    explicit InboxContents(const engine::Json& reply);

    std::vector<AppRequest> held;
    std::vector<AppRequest> laterChallenges;
};
