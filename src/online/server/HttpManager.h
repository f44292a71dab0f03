#pragma once

#include "engine/core/Services.h"
#include "engine/formats/Json.h"

#include <functional>
#include <string>
#include <string_view>

struct TransferResult;

// The transport under every game-server command: one compressed POST with a signed header, and the errors that all
// commands handle alike. Handlers may be empty. One of them runs, on a later frame, unless the server ends the login.
class HttpManager : public engine::Service<HttpManager>
{
public:
    using SuccessHandler = std::function<void(const engine::Json& data)>;
    using FailHandler = std::function<void(int errorCode)>;

    // No answer, one that makes no sense, or no login to ask with.
    static constexpr int kNetworkError = -1;

    // showWaiting governs both the waiting screen and the common message boxes. A null command is left out.
    void Request(std::string_view protocolName, const engine::Json& reqCommandData, SuccessHandler onSuccess,
                 FailHandler onFail, bool showWaiting);

    // Whether there is a logged-in user and a server. A request without them fails as FailUnsent does.
    static bool CanSend();
    // Ends a command that cannot be built as if the network had lost it.
    static void FailUnsent(std::string_view protocolName, FailHandler onFail, bool showWaiting);

    // Needs a logged-in user.
    const engine::Json& GetHeader();

    static void ProcessCommonError(int errorCode, const std::string& errorMsg, bool showWaiting);

    const std::string& PlayerId() const { return m_playerId; }
    void SetPlayerId(std::string playerId) { m_playerId = std::move(playerId); }

private:
    using ResponseHandler = std::function<void(int errorCode, const engine::Json& data)>;

    void ConnectFiber(std::string_view protocolName, const engine::Json& reqCommandData, ResponseHandler handler,
                      bool showWaiting);
    static void OnResponse(const TransferResult& result, const ResponseHandler& handler, bool showWaiting);

    engine::Json m_header;
    std::string m_playerId;
};
