/*
 * Runs HTTP requests on libcurl's multi interface without blocking the frame. Send files each
 * request under an id, either answered at once (unreachable network, responder) or handed to
 * libcurl. Poll moves the transfers on, then delivers those that have a response and have served
 * their latency; callbacks run only from there, never inside Send. A Transfer owns its libcurl
 * handle and received bytes, and its response being set is what marks it as finished. Http owns
 * the transfers and the multi handle they share.
 */
#include "engine/platform/Http.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <vector>

namespace engine
{
namespace
{
constexpr const char* kUnreachable = "the network is not reachable";
constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// A transfer moves only once a frame, so it takes large bites.
constexpr long kReceiveBufferSize = 256 << 10;

bool IsLoopback(const std::string& url)
{
    // Parsed by libcurl itself, so the host compared is the one the transfer will use, and a
    // longer name that merely begins with "localhost" does not match.
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) || curl_url_get(parts.get(), CURLUPART_HOST, &text, 0))
        return false;
    const std::string host = text;
    curl_free(text);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}
} // namespace

HttpRequest HttpRequest::Get(std::string url)
{
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, std::string bytes)
{
    // Having a body at all, even an empty one, is what makes the request a POST.
    return {.url = std::move(url), .body = std::move(bytes), .contentType = "application/octet-stream"};
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields)
{
    return {.url = std::move(url), .body = Url::EncodeForm(fields), .contentType = "application/x-www-form-urlencoded"};
}

// One request, from Send until its reply is delivered.
class Http::Transfer
{
public:
    Transfer(HttpRequest request, Callback onDone) : request(std::move(request)), onDone(std::move(onDone)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        // The handle goes first because it still refers to the header list, which libcurl does not
        // copy.
        Disconnect();
        curl_slist_free_all(m_headers);
    }

    // libcurl keeps the address of this object for Receive and RunTransfers, so a Transfer must
    // not move while connected; it is not copyable and Http holds it by unique_ptr. If the handle
    // cannot be added, the request ends here with an error and is delivered like any other.
    void Start(CURLM* multi, const std::string& trustedCertificates)
    {
        m_multi = multi;
        m_easy = curl_easy_init();
        SetTarget();
        SetTrust(trustedCertificates);
        SetLimits();
        if (request.body)
            SetBody();
        curl_easy_setopt(m_easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        if (const CURLMcode status = curl_multi_add_handle(m_multi, m_easy))
            End({.error = curl_multi_strerror(status)});
    }

    void Finish(CURLcode result)
    {
        long status = 0;
        // Read before End, which destroys the handle.
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        if (result != CURLE_OK)
            End({.error = result == CURLE_WRITE_ERROR ? "the reply is too large" : curl_easy_strerror(result)});
        else
            End({.error = status / 100 == 2 ? "" : fmt::format("HTTP status {}", status),
                 .status = static_cast<int>(status),
                 .body = std::move(m_received)});
    }

    // Also works on a transfer that was never started, as Send uses it, because Disconnect then
    // has nothing to do.
    void End(HttpResponse outcome)
    {
        Disconnect();
        response = std::move(outcome);
    }

    HttpProgress Progress() const
    {
        curl_off_t expected = 0;
        if (m_easy)
            curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // libcurl reports -1 for a length it does not know, which becomes 0 here.
        return {m_received.size(), expected > 0 ? static_cast<std::size_t>(expected) : 0};
    }

    const HttpRequest request;
    const Callback onDone;
    std::optional<HttpResponse> response;
    // Polls still to pass after the response is there before it is delivered.
    int pollsToHold = 0;

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context)
    {
        Transfer& transfer = *static_cast<Transfer*>(context);
        // Returning 0 for a non-empty piece makes libcurl abort with CURLE_WRITE_ERROR, which
        // Finish reports as too large. With a limit of 10 and 8 bytes received, 2 more are
        // accepted and 3 are not. The unnamed parameter is libcurl's element size, which is always
        // 1.
        if (transfer.m_received.size() + count > transfer.request.maxReplyBytes)
            return 0;
        transfer.m_received.append(bytes, count);
        return count;
    }

    void SetTarget()
    {
        curl_easy_setopt(m_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        const bool isSecure = request.url.starts_with("https:");
        // A request that began on https may not be redirected to plain http.
        curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : kProtocols);
        // Only requests without a body follow redirects; a POST that is answered with 302 ends as
        // "HTTP status 302".
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
        curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        if (IsLoopback(request.url))
            curl_easy_setopt(m_easy, CURLOPT_PROXY, "");
    }

    void SetTrust(const std::string& trustedCertificates)
    {
        // libcurl's defaults, kept explicit: the servers' replies carry coins and saves.
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate match the host name.
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (trustedCertificates.empty())
            return;
        // The blob is a local and the text belongs to Http, so libcurl is told to make its own
        // copy. With no certificates given, its default ones apply.
        curl_blob blob = {.data = const_cast<char*>(trustedCertificates.data()),
                          .len = trustedCertificates.size(),
                          .flags = CURL_BLOB_COPY};
        curl_easy_setopt(m_easy, CURLOPT_CAINFO_BLOB, &blob);
    }

    void SetLimits()
    {
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT, long{request.stallSeconds});
        // stallSeconds limits the connecting phase and, with the two low-speed options, also ends
        // a transfer that stays below one byte per second for that long. The timeout above covers
        // the whole request.
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, long{request.stallSeconds});
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_easy, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        // Giving up must not hold the frame until a name lookup returns.
        curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetBody()
    {
        m_headers = curl_slist_append(m_headers, ("Content-Type: " + request.contentType).c_str());
        // A header without a value removes it: libcurl may otherwise announce a large body with
        // "Expect: 100-continue" and wait for the server's consent.
        m_headers = curl_slist_append(m_headers, "Expect:");
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        // libcurl keeps this pointer without copying the bytes, so the body has to live as long as
        // the handle; request is a const member for that span. The explicit size lets the body
        // contain zero bytes.
        curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, request.body->data());
        // When a reused connection dies, libcurl sends the request again unasked: a spend could count twice.
        curl_easy_setopt(m_easy, CURLOPT_FRESH_CONNECT, 1L);
        // Closes the connection afterwards, so no later request is sent over it either.
        curl_easy_setopt(m_easy, CURLOPT_FORBID_REUSE, 1L);
    }

    void Disconnect()
    {
        if (!m_easy)
            return;
        // The handle must leave the multi handle before it is destroyed. Clearing m_easy makes a
        // second call harmless, as when the destructor follows End.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(std::exchange(m_easy, nullptr));
    }

    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    std::string m_received;
};

Http::Http()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_multi = curl_multi_init();
}

Http::~Http()
{
    // What a callback holds may cancel other requests as it dies.
    std::exchange(m_transfers, {}).clear();
    // Has to follow the clearing above, since each connected transfer uses m_multi to detach its
    // handle.
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
}

Http::RequestId Http::Send(HttpRequest request, Callback onDone)
{
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(onDone));
    // An unreachable network takes precedence even over the responder, and the responder over the
    // real network.
    if (!Device::Instance().IsReachable())
        transfer->End({.error = kUnreachable});
    else if (auto answer = m_responder ? m_responder(transfer->request) : std::nullopt)
        transfer->End(std::move(*answer));
    else
        transfer->Start(m_multi, m_trustedCertificates);
    // With a latency of 2, the first two polls that find a response count down and the third
    // delivers it.
    transfer->pollsToHold = m_latency ? m_latency() : 0;
    m_transfers.emplace(++m_lastId, std::move(transfer));
    return m_lastId;
}

Http::RequestId Http::Get(std::string url, Callback onDone)
{
    return Send(HttpRequest::Get(std::move(url)), std::move(onDone));
}

Http::RequestId Http::Post(std::string url, std::string bytes, Callback onDone)
{
    return Send(HttpRequest::Post(std::move(url), std::move(bytes)), std::move(onDone));
}

Http::RequestId Http::PostForm(std::string url, const FormFields& fields, Callback onDone)
{
    return Send(HttpRequest::PostForm(std::move(url), fields), std::move(onDone));
}

void Http::Cancel(RequestId id)
{
    // extract takes the entry out of the map before it is destroyed, so a callback whose captures
    // cancel other requests as they die finds the map intact. The callback is not called, and an
    // unknown id has no effect.
    m_transfers.extract(id);
}

HttpProgress Http::Progress(RequestId id) const
{
    const auto transfer = m_transfers.find(id);
    return transfer != m_transfers.end() ? transfer->second->Progress() : HttpProgress();
}

bool Http::AwaitsNetwork() const
{
    // A reply that is merely held back by latency no longer counts as awaited.
    return std::ranges::any_of(m_transfers, [](const auto& entry) { return !entry.second->response; });
}

void Http::AwaitNetwork()
{
    constexpr int kLongestSleepMilliseconds = 100;
    while (AwaitsNetwork() && Device::Instance().IsReachable())
    {
        // Blocks until each request has a response or the device becomes unreachable, but delivers
        // nothing: that remains for Poll. Checking again after this call avoids a sleep when the
        // last transfer has just finished, and network activity ends the sleep early.
        RunTransfers();
        if (AwaitsNetwork())
            curl_multi_poll(m_multi, nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
}

void Http::Poll()
{
    if (m_transfers.empty())
        return;
    // Going offline ends every request, and also replaces replies that have arrived but are still
    // held.
    if (!Device::Instance().IsReachable())
        for (const auto& [id, transfer] : m_transfers)
            transfer->End({.error = kUnreachable});
    RunTransfers();

    // Callbacks may send and cancel, so the finished requests are listed first and looked up again one by one.
    std::vector<RequestId> finished;
    for (const auto& [id, transfer] : m_transfers)
        if (transfer->response && transfer->pollsToHold-- <= 0)
            finished.push_back(id);
    // A request cancelled by an earlier callback is no longer found and is skipped. The others
    // leave the map before their callback runs, so one that cancels its own id does not destroy
    // the Transfer in use.
    for (const RequestId id : finished)
        if (const auto entry = m_transfers.extract(id))
            RunProtected([&] { Deliver(*entry.mapped()); });
}

void Http::RunTransfers()
{
    int count = 0;
    curl_multi_perform(m_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count))
    {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // Finish removes the handle, which invalidates the message, so the result is passed by
        // value and the message is not touched again.
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

void Http::Deliver(Transfer& transfer)
{
    // A copy, because the hook may replace itself.
    const ReplyHook hook = m_replyHook;
    // A hook that returns false swallows the reply: the request is already out of the map, so its
    // callback is never called.
    const bool arrives = !hook || hook(transfer.request, *transfer.response);
    if (arrives && transfer.onDone)
        transfer.onDone(*transfer.response);
}

} // namespace engine
