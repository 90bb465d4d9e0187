/*
 * Checks web requests, asset bundles and the encodings around them against a local server that can
 * misbehave on demand. A test registers replies by path, sends a request, and steps the host until
 * the result has been delivered. The checks then compare what the request reports with what the
 * server actually saw, which shows whether a refused request ever left. Bundle tests also go
 * through the on-disk cache and through archives altered byte by byte. The remaining tests cover
 * URL, checksum, Base64 and XML rules without a server.
 */
#include "engine/net/web_request.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/assets/zip_store.h"
#include "engine/net/bundle_request.h"
#include "engine/net/encoding.h"
#include "engine/net/url.h"
#include "engine/net/xml.h"
#include "support/loopback_server.h"
#include "support/test_host.h"

namespace Tavo::Testing {
namespace {

using Fault = LoopbackServer::Fault;

// Gives each test a fresh server and host. Members are destroyed in reverse order, so the host
// goes before the server that its requests talk to.
class Web : public testing::Test {
protected:
    // Returns the request it was given, so a test can create, finish and inspect it in one
    // expression. The type stays the caller's, which lets bundle requests pass through too.
    template <class Request>
    std::shared_ptr<Request> Finish(std::shared_ptr<Request> request) {
        request->Send();
        FinishRequests(host);
        return request;
    }
    std::shared_ptr<WebRequest> Make(const std::string& path, const std::string& method = "GET") {
        return std::make_shared<WebRequest>(server.Url(path), method);
    }
    std::shared_ptr<BundleRequest> GetBundle(const std::string& path, BundleRequest::Options options) {
        return Finish(std::make_shared<BundleRequest>(server.Url(path), options));
    }

    LoopbackServer server;
    TestHost host;
};

TEST_F(Web, SendsOnceAndCompletesOnALaterFrameEvenIfNobodyHoldsIt) {
    server.On("/thing", {{.body = "stored", .status = 201}});
    auto request = Make("/thing", "PUT");
    // The length is given because the body holds a zero byte; built from the bare literal, the
    // string would end after "a".
    request->SetBody(std::string("a\0b", 3), "text/x-test");
    // A line break in a value would start another header line, so it is refused when set, before
    // anything is sent.
    EXPECT_THROW(request->SetHeader("Name", "a\r\nInjected: b"), std::invalid_argument);
    std::string answer;
    request->Send([&](const WebRequest& done) { answer = std::to_string(done.ResponseCode()) + done.Text(); });
    EXPECT_THROW(request->Send(), std::logic_error);
    // This drops the test's own reference. The request must keep itself alive until its callback
    // has run.
    request.reset();
    // Completion is delivered while the host steps, so nothing may have arrived yet, however quick
    // the server is.
    EXPECT_EQ(answer, "");

    FinishRequests(host);
    EXPECT_EQ(answer, "201stored");
    auto seen = server.Requests().at(0);
    // The explicit 17 is 3 for the method, 11 for the type and 3 for the body with its zero byte.
    EXPECT_EQ(seen.method + seen.headers["Content-Type"] + seen.body, std::string("PUTtext/x-testa\0b", 17));
}

TEST_F(Web, TellsNetworkErrorsFromHttpErrors) {
    const struct {
        const char* path;
        LoopbackServer::Reply reply;
        int status;
        bool isNetworkError, isHttpError;
    } cases[] = {
        {"/fine", {.body = "text"}, 200, false, false},
        {"/broken", {.status = 500}, 500, false, true},
        {"/cut", {.body = "0123456789", .fault = Fault::CutBody}, 200, true, false},
        {"/stall", {.body = "0123456789", .fault = Fault::Stall}, 200, true, false},
        {"/moved", {.status = 302, .location = "/fine"}, 200, false, false},
        {"/loop", {.status = 302, .location = "/loop"}, 302, false, true},
        {"/local", {.status = 302, .location = "file:///etc/passwd"}, 0, true, false},
    };
    // The rows run in order, and "/moved" relies on the reply that the first row registered for
    // "/fine". A body that breaks off keeps its status 200 but counts as a network error. An
    // endless redirect ends as an HTTP error with 302, while a redirect to a file is refused with
    // status 0.
    for (const auto& [path, reply, status, isNetworkError, isHttpError] : cases) {
        server.On(path, {reply});
        const auto request = Make(path);
        // Shortened so that the stalled row gives up after a second.
        if (reply.fault == Fault::Stall) request->timeouts.stall = std::chrono::seconds(1);
        Finish(request);
        EXPECT_EQ(request->ResponseCode(), status) << path;
        EXPECT_EQ(request->IsNetworkError(), isNetworkError) << path;
        EXPECT_EQ(request->IsHttpError(), isHttpError) << path;
    }
}

TEST_F(Web, ReportsProgressAndAbortsWithoutCompletion) {
    server.On("/slow", {{.body = "0123456789", .fault = Fault::Stall}});
    const auto request = Make("/slow");
    request->Send([](const WebRequest&) { ADD_FAILURE() << "completed"; });
    // Waiting for half the progress makes sure that the abort hits a transfer already under way.
    ASSERT_TRUE(host.StepUntil([&] { return request->Progress() == 0.5f; }, 10'000'000));
    request->Abort();
    // Gives a completion that was wrongly left pending the chance to run and fail the test.
    FinishRequests(host);
    EXPECT_TRUE(request->IsDone() && request->IsNetworkError());
}

TEST_F(Web, KeepsCredentialsFromOtherOriginsAndPlainHttp) {
    LoopbackServer other;
    server.On("/away", {{.status = 302, .location = other.Url("/steal")}});
    server.On("/near", {{.status = 302, .location = "/away"}});
    // The first redirect stays on the same server and is followed. The second leads to another
    // port, which is another origin, so the request stops with that 302 after two requests. The
    // header name is in lower case to show that credentials are recognised regardless of case.
    const auto request = Make("/near");
    request->SetHeader("authorization", "Basic secret");
    request->SendAndWait();
    EXPECT_EQ(request->ResponseCode(), 302);
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_TRUE(other.Requests().empty());

    // An unchanged count proves that the request was turned down before any transfer began, not
    // that it failed on the way.
    const size_t transfers = WebRequests::TransferCount();
    const auto plain = std::make_shared<WebRequest>("http://storage.example/");
    plain->SetCredentialHeader("X-Auth-Token", "secret");
    EXPECT_TRUE(Finish(plain)->IsNetworkError());
    EXPECT_EQ(WebRequests::TransferCount(), transfers);
}

TEST_F(Web, CachesOnlyIntactBundlesAndReplacesADamagedCopy) {
    const std::string archive = MakeZip({{"Lines/hello.txt", "hello there"}}, "greetings");
    std::string flipped = archive;
    // The letters h and j differ in a single bit. The text can be found because it stands
    // uncompressed in the archive.
    flipped[flipped.find("hello there")] = 'j';
    const Hash128 hash{{1, 2, 3, 4}};

    const struct {
        const char* damage;
        LoopbackServer::Reply reply;
        std::uint32_t crc;
    } cases[] = {
        {"no archive", {.body = "<html>"}, 0},
        {"a flipped bit", {.body = flipped}, 0},
        {"cut short", {.body = archive, .fault = Fault::CutBody}, 0},
        {"another checksum", {.body = archive}, 1},
    };
    // All rows use the same path and hash, so a bad copy kept by one of them would show up in the
    // cache check. The last row sends an intact archive, refused because its checksum is not 1.
    for (const auto& [damage, reply, crc] : cases) {
        server.On("/a/pack", {reply});
        const auto request = GetBundle("/a/pack", {crc, hash});
        EXPECT_TRUE(request->IsNetworkError() && !request->Bundle()) << damage;
        EXPECT_FALSE(BundleCache::IsVersionCached("pack", hash)) << damage;
    }

    const BundleRequest::Options options = {Crc32(AsBytes(archive)), hash};
    EXPECT_EQ(GetBundle("/a/pack", options)->ResponseCode(), 200);
    // The cache goes by the last part of the path and the hash, so another folder finds the same
    // copy. Status 0 shows that no server was asked.
    const auto cached = GetBundle("/elsewhere/pack", options);
    EXPECT_EQ(cached->ResponseCode(), 0);
    EXPECT_EQ(cached->Bundle()->Name(), "greetings");
    EXPECT_EQ(cached->Bundle()->LoadAsset<TextAsset>("hello")->Text(), "hello there");

    // Damages the cached copy in place. The next request must notice and download again, hence the
    // status 200.
    Files::Write(BundleCache::FileOf("pack", hash), flipped);
    EXPECT_EQ(GetBundle("/a/pack", options)->ResponseCode(), 200);
    // As a folder name this would lead out of the bundle's own folder, so it must clear nothing.
    BundleCache::ClearAllCachedVersions("..");
    EXPECT_TRUE(BundleCache::IsVersionCached("pack", hash));
    BundleCache::ClearAllCachedVersions("pack");
    EXPECT_FALSE(BundleCache::IsVersionCached("pack", hash));
}

TEST(AssetBundle, StaysLoadedUntilItIsUnloaded) {
    TestHost host;
    const Path file = Application::DataFolder() / "en";
    Files::Write(file, MakeZip({{"a.txt", "A"}}));
    // The result is dropped on purpose: the bundle must survive the step without anyone holding
    // it. Its archive has no name, so the file name "en" is used.
    AssetBundle::LoadFromFile(file);
    host.Step();

    const Ref<AssetBundle> bundle = AssetBundle::AllLoaded().at(0);
    EXPECT_EQ(bundle->Name(), "en");
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Localization/Terms")) << "the app's own content is not the bundle's";
    const auto text = bundle->LoadAsset<TextAsset>("a");
    // Passing false leaves assets already loaded alive, while references to the bundle itself turn
    // empty.
    bundle->Unload(false);
    EXPECT_TRUE(!bundle && text && AssetBundle::AllLoaded().empty());

    host.ExpectError("cannot be loaded");
    EXPECT_FALSE(AssetBundle::LoadFromFile(Application::DataFolder() / "missing"));
}

TEST(AssetBundle, RefusesAFileOfAnotherSizeThanItsIndexClaims) {
    const std::string archive = MakeZip({{"a.txt", "hello"}});
    // The size is kept in the central index and again in the file's own header.
    const auto claiming = [&](std::uint32_t size) {
        std::string claim = archive;
        // These are the offsets of the uncompressed size in the central entry and in the local
        // header.
        for (const auto& [signature, offset] : {std::pair{"PK\x01\x02", 24}, {"PK\x03\x04", 22}}) {
            const std::size_t at = claim.find(signature) + offset;
            // ZIP stores numbers with the lowest byte first.
            for (int byte = 0; byte < 4; ++byte) claim[at + byte] = static_cast<char>(size >> (8 * byte));
        }
        return claim;
    };
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    // The real content has 5 bytes, so the sizes miss by one either way, and the last claims
    // almost a gibibyte.
    for (const std::uint32_t size : {4u, 6u, (1u << 30) - 1}) {
        const std::string claim = claiming(size);
        const ByteSpan bytes = AsBytes(claim);
        EXPECT_THROW(AssetBundle::LoadFromBytes({bytes.begin(), bytes.end()}, "a"), FormatError) << size;
    }
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // The reading is a peak, so memory that was released again still shows. The limit is 64 MiB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 << 10) << "kilobytes taken for a claim that the data belies";
}

TEST(Url, KnowsWhereASecretMayGo) {
    // Plain HTTP qualifies for the loopback host alone. The lookalikes merely begin with a
    // loopback name: one continues into a longer host name, the other uses it as the user name
    // before the @.
    const std::pair<const char*, bool> cases[] = {
        {"https://host.example/", true},
        {"http://127.0.0.1:81/", true},
        {"http://[::1]/", true},
        {"http://host.example/", false},
        {"http://127.0.0.1.host.example/", false},
        {"http://localhost@host.example/", false},
        {"", false},
    };
    for (const auto& [url, confidential] : cases) EXPECT_EQ(Url::IsConfidential(url), confidential) << url;
}

TEST(Encoding, MatchesThePublishedVectors) {
    for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(std::string(text) + "\r\n"), bytes);
    }
    // In turn: padding too short, a lone character that cannot fill a byte, data after padding, a
    // foreign character, and padding without data.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9!", "===="})
        EXPECT_THROW(FromBase64(bad), std::invalid_argument) << bad;
    EXPECT_EQ(ToBase64(HmacSha256(AsBytes("Jefe"), "what do ya want for nothing?")),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
    EXPECT_EQ(Crc32(AsBytes("123456789")), 0xCBF43926);
    // Each group of eight digits is one number with its lowest byte first, so "01000000" is 1.
    EXPECT_EQ(Hash128::Parse("01000000020000000300000004000000"), (Hash128{{1, 2, 3, 4}}));
}

// A sample type for the XML test. Describe binds each field name to its member, and both the XML
// reader and the JSON writer go by these names.
struct Shelf {
    struct Book {
        static void Describe(Type<Book>& type) { type.Field("title", &Book::title).Field("pages", &Book::pages); }
        std::string title;
        std::vector<int> pages;
    };
    static void Describe(Type<Shelf>& type) { type.Field("open", &Shelf::open).Field("books", &Shelf::books); }
    bool open = false;
    std::vector<Book> books;
};

TEST(Xml, ReadsEachTextAsItsFieldsType) {
    // The field decides how a text is read: 1984 stays a string as a title, while 7 becomes a
    // number among the pages. The unknown element is skipped.
    const auto shelf = FromXml<Shelf>(
        "<Shelf><open>true</open><dust/><books><Book><title>1984</title><pages><int>7</int></pages></Book></books></"
        "Shelf>");
    EXPECT_EQ(ToJson(shelf).Print(), R"({"open":true,"books":[{"title":"1984","pages":[7]}]})");
    EXPECT_THROW(FromXml<Shelf>("<Shelf><open>maybe</open></Shelf>"), FormatError);
    EXPECT_THROW(FromXml<Shelf>("<Shelf>"), FormatError);
}

}  // namespace
}  // namespace Tavo::Testing
