/*
 * Checks which TLS servers the HTTP client accepts, against a real server on a thread of its own.
 * Certificate makes a self-signed certificate, TlsServer serves with it and counts the requests it
 * handles, and HttpsTest::Get polls the client until its callback has run. The certificates to
 * trust are set before each request, and the count tells whether a request got through the
 * handshake.
 */
#include "engine/platform/Http.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace
{
using namespace engine;
using testing::HasSubstr;

// A self-signed certificate for the names given, with a key of its own.
class Certificate
{
public:
    // The subject alternative name is what the client compares with the host, so it decides
    // whether the certificate fits 127.0.0.1.
    explicit Certificate(const char* subjectAltName) : m_key(EVP_EC_gen("P-256")), m_x509(X509_new())
    {
        ASN1_INTEGER_set(X509_get_serialNumber(m_x509), 1);
        // Valid from a minute ago to an hour ahead, so that a start in the current second cannot
        // count as not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(m_x509), -60);
        X509_gmtime_adj(X509_getm_notAfter(m_x509), 3600);
        X509_set_pubkey(m_x509, m_key);
        X509_NAME* name = X509_get_subject_name(m_x509);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
        // Issuer and subject are the same, which makes the certificate its own authority.
        X509_set_issuer_name(m_x509, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, m_x509, m_x509, nullptr, nullptr, 0);
        X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, subjectAltName);
        // Adding stores a copy, so the extension made above still has to be freed here.
        X509_add_ext(m_x509, names, -1);
        X509_EXTENSION_free(names);
        // Signing comes last, since the signature covers everything set before it. A later change
        // would invalidate it.
        X509_sign(m_x509, m_key, EVP_sha256());
    }
    // The destructor frees raw pointers, so a copy would free them a second time.
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;

    ~Certificate()
    {
        X509_free(m_x509);
        EVP_PKEY_free(m_key);
    }

    std::string Pem() const
    {
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, m_x509);
        char* bytes = nullptr;
        const long size = BIO_get_mem_data(bio, &bytes);
        // The bytes belong to the BIO and have no terminating zero. They are copied with their
        // size before the BIO goes.
        std::string pem(bytes, size);
        BIO_free(bio);
        return pem;
    }

    // Lends the pointer; the Certificate still owns it and frees it.
    X509* X509Of() const { return m_x509; }
    EVP_PKEY* Key() const { return m_key; }

private:
    EVP_PKEY* m_key;
    X509* m_x509;
};

// A TLS server on a loopback port. It serves "/" with a greeting and "/plain" with a redirect to a plain-text
// listener that never answers.
class TlsServer
{
public:
    explicit TlsServer(const Certificate& certificate) : m_server(certificate.X509Of(), certificate.Key())
    {
        // A connection kept open would hold up the stop.
        m_server.set_keep_alive_max_count(1);
        m_server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            ++m_served;
            response.set_content("over TLS", "text/plain");
        });
        m_server.Get("/plain", [this](const httplib::Request&, httplib::Response& response) {
            ++m_served;
            // The port is read when a request comes in. It is set below, before the server's
            // thread starts.
            response.set_redirect(fmt::format("http://127.0.0.1:{}/", m_plainPort));
        });
        sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // Each step relies on the one before, and the chain stops at the first that returns
        // nonzero. Port 0 lets the system choose, and getsockname tells which it chose.
        if (bind(m_plain, reinterpret_cast<sockaddr*>(&address), size) || listen(m_plain, 8) ||
            getsockname(m_plain, reinterpret_cast<sockaddr*>(&address), &size))
            throw std::runtime_error("no plain listener");
        m_plainPort = ntohs(address.sin_port);
        // Binding happens here, not on the thread, so the port is known before a URL is built.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (!m_server.is_valid() || m_port <= 0)
            throw std::runtime_error("no TLS server");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // Until it runs, stopping it would not end the thread.
        while (!m_server.is_running())
            std::this_thread::yield();
    }
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    ~TlsServer()
    {
        m_server.stop();
        // Destroying a thread that was not joined would end the program, and the handlers use
        // members that must outlive it.
        m_thread.join();
        close(m_plain);
    }

    std::string Url(std::string_view path) const { return fmt::format("https://127.0.0.1:{}{}", m_port, path); }
    int Served() const { return m_served; }

private:
    httplib::SSLServer m_server;
    std::thread m_thread;
    int m_port = 0;
    int m_plain = socket(AF_INET, SOCK_STREAM, 0);
    int m_plainPort = 0;
    // Atomic, because the handlers count on the server's thread while the test reads.
    std::atomic<int> m_served = 0;
};

class HttpsTest : public testing::Test
{
protected:
    HttpResponse Get(const std::string& url)
    {
        std::optional<HttpResponse> response;
        // The callback writes to a local variable. That holds because the loop below does not
        // leave before it has run, and the limit of 5 seconds makes sure that it does.
        m_http.Send({.url = url, .timeoutSeconds = 5}, [&](const HttpResponse& reply) { response = reply; });
        while (!response)
        {
            m_http.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *response;
    }

    // Comes before m_http, which is looked up among these services.
    Services m_services;
    Http& m_http = Http::Instance();
};

TEST_F(HttpsTest, RefusesACertificateItCannotTrust)
{
    const Certificate local("IP:127.0.0.1");
    const Certificate stranger("IP:127.0.0.1");
    const Certificate elsewhere("DNS:elsewhere.example");
    struct Case
    {
        const char* what;
        const Certificate& served;
        const Certificate* trusted; // none: the system's authorities
    };
    // The stranger has the same name but another key, so a matching name must not be enough. The
    // last certificate is trusted itself, but names a host other than 127.0.0.1.
    for (const Case& test : {Case{"signed by itself", local, nullptr}, Case{"signed by another", local, &stranger},
                             Case{"trusted, but for another host", elsewhere, &elsewhere}})
    {
        SCOPED_TRACE(test.what);
        m_http.SetTrustedCertificates(test.trusted ? test.trusted->Pem() : "");
        const TlsServer server(test.served);
        EXPECT_THAT(Get(server.Url("/")).error, HasSubstr("SSL peer certificate"));
        // The handshake failed before a request was sent, so no handler ran.
        EXPECT_EQ(server.Served(), 0);
    }
}

TEST_F(HttpsTest, TalksToATrustedServerAndStaysOnTls)
{
    const Certificate certificate("IP:127.0.0.1");
    m_http.SetTrustedCertificates(certificate.Pem());
    const TlsServer server(certificate);
    const HttpResponse reply = Get(server.Url("/"));
    EXPECT_TRUE(reply.Ok()) << reply.error;
    EXPECT_EQ(reply.body, "over TLS");

    // The plain listener never answers, so following the redirect would end in a timeout. An error
    // about the protocol shows that the client refused to leave TLS.
    EXPECT_THAT(Get(server.Url("/plain")).error, HasSubstr("protocol"));
    // One for the greeting and one for the redirect, which was itself served over TLS.
    EXPECT_EQ(server.Served(), 2);
}
} // namespace
