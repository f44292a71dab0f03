#pragma once

#include "data/social/AcceptedRequests.h"
#include "engine/Forward.h"
#include "framework/scenes/SceneData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class LocalAccount;
struct AppRequest;

// The player's answers to requests in the inbox, which hold through a stop and a lost reply. An answer is saved before
// its request is deleted, and what it carries is handed over once: when the deletion succeeds, or, when its reply never
// came, when a later list of requests no longer holds the request. A refused deletion, and a later list that still
// holds the request, undo the answer, and the request shows again.
namespace Acceptances
{

// A challenge whose request has gone waits, saved, for an inbox to close and show it.
void Accept(const AppRequest& request, AcceptedRequest acceptance);

// Whether the request has been answered, so that it has no row while its fate is unknown.
bool IsAccepted(const std::string& requestId);

// Settles the answers with a fetched list of requests. It is made when the fetch begins, and leaves alone the answers
// whose deletion was still on its way then.
class Settlement
{
public:
    Settlement();
    void operator()(const engine::Json& rawResultData) const;

private:
    std::shared_ptr<LocalAccount> m_account;
    std::vector<std::string> m_ids;
};

// A challenge whose request has gone waits for the inbox to close, or for the next inbox.
bool HasGoneChallenge();
// What ChallengeReceivedScene needs for it, once; empty when none waits, or while the friend lists that tell whether
// its sender is still a friend have not come.
std::optional<Vantrel::SceneData> TakeGoneChallenge();

} // namespace Acceptances
