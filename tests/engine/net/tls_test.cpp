/*
 * Runs a real TLS server on the loopback address with a certificate that no authority has signed,
 * and sends it a request carrying credentials. The client must fail on the certificate during the
 * handshake, before the HTTP request with its header goes out. The server runs on its own thread,
 * so the test waits until it is running, and stops it before checking the count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <thread>

#include "engine/net/web_request.h"

namespace Tavo {
namespace {

using PrivateKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate SelfSigned(EVP_PKEY* key) {
    Certificate certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The name is borrowed from the certificate and must not be freed. A length of -1 lets OpenSSL
    // measure the string.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // The certificate is valid for an hour either side of now, so its dates cannot be the reason
    // for the refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

TEST(WebRequestOverTls, TellsNothingToAServerThatNobodyVouchesFor) {
    const PrivateKey key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    httplib::SSLServer server(SelfSigned(key.get()).get(), key.get());
    ASSERT_TRUE(server.is_valid());
    // Counted on the server's threads and read by the test, hence atomic.
    std::atomic<int> requests = 0;
    server.Get("/", [&](const httplib::Request&, httplib::Response&) { ++requests; });
    const int port = server.bind_to_any_port("127.0.0.1");
    // The thread joins when it goes out of scope, which needs the stop below to end the listening.
    const std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    WebRequest request("https://127.0.0.1:" + std::to_string(port) + "/");
    request.SetHeader("Authorization", "Basic secret");
    request.SendAndWait();
    server.stop();
    EXPECT_THAT(request.Error(), testing::HasSubstr("certificate"));
    EXPECT_EQ(requests, 0);
}

}  // namespace
}  // namespace Tavo
