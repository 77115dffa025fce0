// Web requests against a real HTTP server on 127.0.0.1 (ephemeral port, started and
// stopped by each test) and against files through file:// URLs.
#include "engine/net/web_request.h"

#include "engine/core/log.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/real_time.h"
#include "tests/support/temp_dir.h"

#include "tests/support/loopback_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

using engine::WebRequest;
using engine::WebRequestResult;

namespace {

// Holds a response half-sent until the test releases it (never longer than 10 s, so a
// failing test cannot hang the server thread).
struct Gate {
  // Guards both flags, which the server's thread and the test's thread share.
  std::mutex mutex;
  std::condition_variable changed;
  bool halfSent = false;
  bool released = false;

  void MarkHalfSent() {
    std::lock_guard lock(mutex);
    halfSent = true;
    changed.notify_all();
  }
  void WaitForRelease() {
    std::unique_lock lock(mutex);
    // The condition is checked before waiting, so a release that came earlier is not missed, and a
    // spurious wake-up does not end the wait.
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return released; });
  }
  void Release() {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
  bool IsHalfSent() {
    std::lock_guard lock(mutex);
    return halfSent;
  }
};

// Sent as two halves of 2000 bytes, 'a' first and then 'b', so the test can tell which part has
// arrived.
constexpr int kStallBodySize = 4000;
// 64 pieces of 64 KiB, so the offset lands exactly on the total and a declared length is met to
// the byte.
constexpr size_t kBigBodySize = 64 * 64 * 1024;  // 4 MiB

// Runs a local server whose routes are set up before it starts. Handlers run on the server's
// threads while the test steps frames on its own, so what they share goes through m_Gate or
// m_SeenMutex.
class WebRequestTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The server closes a connection after one answer, so no idle connection is left open when
    // TearDown stops it.
    m_Server.set_keep_alive_max_count(1);
    m_Server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("你好, world", "text/plain; charset=utf-8");
    });
    m_Server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    m_Server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    m_Server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    m_Server.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
      // Runs on a server thread; the test takes the same lock before it reads these fields.
      std::lock_guard lock(m_SeenMutex);
      m_SeenBody = req.body;
      m_SeenContentType = req.get_header_value("Content-Type");
      // These are the decoded fields, while m_SeenBody keeps the text as it was sent.
      for (const auto& [name, value] : req.params) m_SeenParams[name] = value;
      res.set_content("ok", "text/plain");
    });
    // Half the body, then a stall until the test opens the gate.
    auto stalling = [this](bool withLength) {
      // `withLength` is captured by value, since this handler lives on after the outer lambda has
      // returned.
      return [this, withLength](const httplib::Request&, httplib::Response& res) {
        // Called again until the body is complete, with the number of bytes sent so far as the
        // offset: 0 for the first half, 2000 for the second.
        auto provide = [this](size_t offset, httplib::DataSink& sink) {
          std::string half(kStallBodySize / 2, offset == 0 ? 'a' : 'b');
          // A failed write means the client has gone; returning false ends the answer.
          if (!sink.write(half.data(), half.size())) return false;
          if (offset == 0) {
            // Marked only after the write, so a test that sees the flag knows the first half has
            // been handed over.
            m_Gate.MarkHalfSent();
            m_Gate.WaitForRelease();
            return true;
          }
          if (sink.done) sink.done();  // only chunked answers have an end marker
          return true;
        };
        // The same body goes out in two ways: with a declared length, or in chunks whose total the
        // client learns only at the end.
        if (withLength)
          res.set_content_provider(kStallBodySize, "text/plain",
                                   [provide](size_t offset, size_t, httplib::DataSink& sink) {
                                     return provide(offset, sink);
                                   });
        else
          res.set_chunked_content_provider("text/plain", provide);
      };
    };
    m_Server.Get("/stall", stalling(true));
    m_Server.Get("/stall-chunked", stalling(false));
    // 4 MiB, declared or not.
    auto big = [](bool withLength) {
      return [withLength](const httplib::Request&, httplib::Response& res) {
        auto provide = [](size_t offset, httplib::DataSink& sink) {
          // Ends the chunked answer once all 4 MiB are out; with a declared length the server
          // stops asking by itself.
          if (offset >= kBigBodySize) {
            if (sink.done) sink.done();
            return true;
          }
          std::string piece(64 * 1024, 'x');
          return sink.write(piece.data(), piece.size());
        };
        if (withLength)
          res.set_content_provider(kBigBodySize, "text/plain",
                                   [provide](size_t offset, size_t, httplib::DataSink& sink) {
                                     return provide(offset, sink);
                                   });
        else
          res.set_chunked_content_provider("text/plain", provide);
      };
    };
    m_Server.Get("/big", big(true));
    m_Server.Get("/big-chunked", big(false));

    // Last, so that the server never runs with half its routes. A failure here also keeps the test
    // body from running.
    ASSERT_TRUE(m_Loopback.Start());
  }

  void TearDown() override {
    // Opened first: a handler still waiting at the gate would otherwise hold its server thread for
    // up to 10 s.
    m_Gate.Release();
    // The server has to stop before the members are destroyed, because the handlers use the gate
    // and the fields below through `this`.
    m_Loopback.Stop();
    EngineFixture::TearDown();
  }

  std::string Url(const std::string& path) const { return m_Loopback.Url(path); }

  // Network I/O takes real time: steps frames, briefly yielding between them, until
  // `done` holds or 10 s of wall time passed.
  bool StepUntil(const std::function<bool()>& done) { return testing_support::StepRealUntil(done); }
  bool StepUntilDone(const WebRequest& request) {
    return StepUntil([&] { return request.isDone(); });
  }

  testing_support::LoopbackServer m_Loopback;
  // Refers into m_Loopback, which therefore has to be declared before it.
  httplib::Server& m_Server = m_Loopback.http;
  Gate m_Gate;
  std::mutex m_SeenMutex;
  std::string m_SeenBody, m_SeenContentType;
  std::map<std::string, std::string> m_SeenParams;
};

TEST_F(WebRequestTest, GetDeliversBytesTextAndCode) {
  auto request = WebRequest::Get(Url("/hello"));
  EXPECT_FALSE(request->isDone());  // nothing moves before the next frame
  EXPECT_EQ(request->result(), WebRequestResult::InProgress);
  ASSERT_TRUE(StepUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "你好, world");
  // Counts bytes, not characters: two characters of three bytes and seven of one make 13.
  EXPECT_EQ(request->bytes().size(), std::string("你好, world").size());
  EXPECT_EQ(request->downloadProgress(), 1.0f);
  EXPECT_TRUE(request->error().empty());
  // A finished request no longer counts as active, even though its handle still exists.
  EXPECT_EQ(WebRequest::activeCount(), 0);
}

TEST_F(WebRequestTest, RedirectIsFollowedToTheFinalAnswer) {
  auto request = WebRequest::GetTexture(Url("/moved"));
  ASSERT_TRUE(StepUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), "你好, world");

  // A server must not make the game read its own files.
  auto toFile = WebRequest::Get(Url("/to-file"));
  ASSERT_TRUE(StepUntilDone(*toFile));
  // The redirect itself fails the request: the result is a connection error, not the contents of a
  // local file.
  EXPECT_EQ(toFile->result(), WebRequestResult::ConnectionError);
  EXPECT_TRUE(toFile->bytes().empty());
}

TEST_F(WebRequestTest, NotFoundIsAProtocolErrorWithTheCodeAndPage) {
  auto request = WebRequest::Get(Url("/missing"));
  ASSERT_TRUE(StepUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
  EXPECT_EQ(request->responseCode(), 404);
  EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
  // The body of an error answer stays readable.
  EXPECT_EQ(request->text(), "no such page");
}

TEST_F(WebRequestTest, RefusedConnectionIsAConnectionError) {
  // A bound socket that never listens refuses connections, and keeps the port ours.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  // Zeroed, so the port is 0 and the system picks a free one at bind.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  // Reads back the port that was picked, in network byte order, hence the ntohs below.
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

  auto request = WebRequest::Get(url);
  bool done = StepUntilDone(*request);
  // Closed only once the request is over, so that no other process can take the port meanwhile,
  // and before the first check that could leave the function.
  close(fd);
  ASSERT_TRUE(done);
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_FALSE(request->error().empty());
}

TEST_F(WebRequestTest, FormPostSendsFieldsInOrderEscaped) {
  engine::WebForm form;
  form.AddField("version", "1.0.0");
  form.AddField("deviceid", "a b&c=d+e");
  form.AddField("app", "小游戏");
  form.AddField("platform", "Linux");
  auto request = WebRequest::Post(Url("/form"), form);
  ASSERT_TRUE(StepUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->text(), "ok");

  // The server's thread wrote these fields, so they are read under its lock.
  std::lock_guard lock(m_SeenMutex);
  EXPECT_EQ(m_SeenContentType, "application/x-www-form-urlencoded");
  // The space, "&", "=" and "+" inside the value are escaped, so they cannot be taken for
  // separators; the fields keep the order in which they were added.
  EXPECT_EQ(m_SeenBody, "version=1.0.0&deviceid=a%20b%26c%3Dd%2Be&app=%E5%B0%8F%E6%B8%B8%E6%88%8F&platform=Linux");
  // The server's own decoding gives back the original value.
  EXPECT_EQ(m_SeenParams["deviceid"], "a b&c=d+e");
  EXPECT_EQ(m_SeenParams["app"], "小游戏");
}

// A stall detector compares successive progress values: while the server holds back the
// rest of the body, the value must stay put and the request must stay undone, however
// many frames pass; once bytes flow again the request completes.
class WebRequestStallTest : public WebRequestTest, public testing::WithParamInterface<const char*> {};

TEST_P(WebRequestStallTest, ProgressHoldsStillWhileTheServerStalls) {
  auto request = WebRequest::Get(Url(GetParam()));
  // Also stops when the request ends early, so a failure shows up in the checks below instead of
  // after the full 10 s.
  ASSERT_TRUE(StepUntil([&] { return request->downloadedBytes() >= kStallBodySize / 2 || request->isDone(); }));
  ASSERT_TRUE(m_Gate.IsHalfSent());
  ASSERT_FALSE(request->isDone()) << request->error();
  float stalled = request->downloadProgress();
  // Holds for the chunked answer too: with the total unknown, progress still has to lie strictly
  // between 0 and 1.
  EXPECT_GT(stalled, 0.0f);
  EXPECT_LT(stalled, 1.0f);

  // That is 16 * 60 = 960 frames. They must pass in less real time than the gate's 10 s, or the
  // server would send the rest by itself.
  StepSeconds(16);  // past the game's 15 s stall limit on the frame clock
  EXPECT_FALSE(request->isDone());
  // Compared exactly: a value that crept up with time would hide the stall from the game.
  EXPECT_EQ(request->downloadProgress(), stalled);
  EXPECT_EQ(request->downloadedBytes(), uint64_t(kStallBodySize / 2));

  m_Gate.Release();
  ASSERT_TRUE(StepUntilDone(*request));
  EXPECT_EQ(request->result(), WebRequestResult::Success) << request->error();
  // Both halves, in order and without a repeat, so the pause cost no data.
  EXPECT_EQ(request->text(), std::string(kStallBodySize / 2, 'a') + std::string(kStallBodySize / 2, 'b'));
  EXPECT_EQ(request->downloadProgress(), 1.0f);
}

// Runs the test once with a declared length and once without.
INSTANTIATE_TEST_SUITE_P(KnownAndUnknownLength, WebRequestStallTest, testing::Values("/stall", "/stall-chunked"));

TEST_F(WebRequestTest, AbortEndsATransferAndIsFinal) {
  auto request = WebRequest::Get(Url("/stall"));
  // Waits for received bytes, so the abort hits a transfer under way and not one that has yet to
  // start.
  ASSERT_TRUE(StepUntil([&] { return request->downloadedBytes() > 0; }));
  request->Abort();
  // Abort takes effect within the call; no frame is stepped in between.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request->error(), "Request aborted");
  EXPECT_EQ(WebRequest::activeCount(), 0);
  // Lets the server send the rest, then steps some frames, to show that late data cannot change
  // the outcome.
  m_Gate.Release();
  Step(5);
  EXPECT_EQ(request->error(), "Request aborted");
  request->Abort();  // a second abort changes nothing
  EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
}

TEST_F(WebRequestTest, DroppingTheHandleAbortsTheTransfer) {
  {
    auto request = WebRequest::Get(Url("/stall"));
    // Asks the server's side, which proves that the request really reached it before the handle is
    // dropped.
    ASSERT_TRUE(StepUntil([&] { return m_Gate.IsHalfSent(); }));
    EXPECT_EQ(WebRequest::activeCount(), 1);
  }
  // The handle went out of scope at the brace above, and that alone ended the request.
  EXPECT_EQ(WebRequest::activeCount(), 0);
  Step(3);  // the driver no longer knows the request
}

TEST_F(WebRequestTest, FileUrlsGoThroughTheSamePath) {
  testing_support::TempDir dir;
  // The name has a space and non-ASCII characters, and goes into the URL unescaped.
  auto path = dir.path() / "壁纸 one.txt";
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is requested.
  std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF{\"halt\":0}";

  auto found = WebRequest::Get("file://" + path.string());
  auto missing = WebRequest::Get("file://" + (dir.path() / "none.txt").string());
  // Both requests are in flight together, and the failing one must not disturb the other.
  ASSERT_TRUE(StepUntil([&] { return found->isDone() && missing->isDone(); }));
  EXPECT_EQ(found->result(), WebRequestResult::Success) << found->error();
  EXPECT_EQ(found->text(), "{\"halt\":0}");  // byte-order mark dropped from the text...
  // Three bytes of byte-order mark and ten of text.
  EXPECT_EQ(found->bytes().size(), 13u);     // ...but kept in the bytes
  EXPECT_EQ(found->downloadProgress(), 1.0f);
  EXPECT_EQ(missing->result(), WebRequestResult::ConnectionError);
  EXPECT_FALSE(missing->error().empty());
}

TEST_F(WebRequestTest, OnlyHttpHttpsAndFileAreAccepted) {
  std::vector<std::string> logged;
  int listener = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    // Only errors are collected, so other log lines do not disturb the count below.
    if (level == engine::LogLevel::Error) logged.emplace_back(line);
  });
  for (const char* url : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/", "javascript:alert(1)", "no-scheme/x", ""}) {
    SCOPED_TRACE(url);
    auto request = WebRequest::Get(url);
    // No frame is stepped first: a refused URL gives a request that is already finished.
    EXPECT_TRUE(request->isDone());  // refused at once, nothing sent
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(request->error().empty());
  }
  engine::log::RemoveListener(listener);
  // One error line for each of the five URLs, the one without a scheme and the empty one included.
  EXPECT_EQ(logged.size(), 5u);
  EXPECT_EQ(WebRequest::activeCount(), 0);
}

// An https server on 127.0.0.1 with a freshly made self-signed certificate: nobody
// vouches for it, so a request must refuse to talk to it.
TEST_F(WebRequestTest, AnUntrustedCertificateIsRefused) {
  EVP_PKEY* key = EVP_RSA_gen(2048);
  ASSERT_TRUE(key);
  X509* cert = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from now for an hour, so the dates are no reason for refusing it.
  X509_gmtime_adj(X509_getm_notBefore(cert), 0);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* subject = X509_get_subject_name(cert);
  // The first -1 lets OpenSSL measure the string, the second appends the entry at the end.
  X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                             -1, 0);
  // The certificate's own subject is its issuer, which makes it self-signed.
  X509_set_issuer_name(cert, subject);
  // Signed last, because the signature covers the fields set above.
  X509_sign(cert, key, EVP_sha256());

  {
    // The inner block ends the server's life before the certificate and key it was given are
    // freed.
    httplib::SSLServer server(cert, key);
    ASSERT_TRUE(server.is_valid());
    server.Get("/secret", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    // Binding before the thread starts makes the port known here, while accepting connections is
    // left to the thread.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The request is sent only once the server is running, so a refused connection is not mistaken
    // for a refused certificate. The wait gives up after 10 s.
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));

    auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/secret");
    // Kept in a variable so that the server is stopped and its thread joined before anything is
    // checked; destroying a joinable std::thread would end the program.
    bool done = StepUntilDone(*request);
    server.stop();
    thread.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    // A connection error alone could have another cause, so the message has to name the
    // certificate.
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    EXPECT_TRUE(request->bytes().empty());
  }
  X509_free(cert);
  EVP_PKEY_free(key);
}

TEST_F(WebRequestTest, ABodyOverItsLimitIsCutThereWithAnErrorLine) {
  std::vector<std::string> lines;
  int listener = engine::log::AddListener([&](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  // A declared length is refused before the body is read; an undeclared one stops at the limit.
  struct Case {
    const char* path;
  } cases[] = {{"/big"}, {"/big-chunked"}};
  for (const Case& c : cases) {
    // Emptied for each case, so the second cannot pass on the line logged by the first.
    lines.clear();
    engine::WebRequestOptions options;
    // Far below the 4194304 bytes on offer, so both answers run into it.
    options.maxBodyBytes = 100 * 1000;
    auto request = WebRequest::Get(Url(c.path), options);
    ASSERT_TRUE(StepUntilDone(*request)) << c.path;
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError) << c.path;
    EXPECT_EQ(request->error(), "Response body over the limit of 100000 bytes") << c.path;
    // Nothing of a cut body is handed out, not even the part received below the limit.
    EXPECT_TRUE(request->bytes().empty()) << c.path;
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Web request aborted: the answer from " + Url(c.path) +
                            " is longer than its limit of 100000 bytes"),
              lines.end())
        << c.path;
  }
  // Each kind has its own default: a 4 MiB answer is fine for a download, not for a post's answer.
  EXPECT_EQ(WebRequest::Get(Url("/hello"))->maxBodyBytes(), engine::kMaxGetBodyBytes);
  // The handles here are temporaries, dropped at the end of the statement, which aborts the
  // requests; only the limit matters.
  EXPECT_EQ(WebRequest::GetTexture(Url("/hello"))->maxBodyBytes(), engine::kMaxPictureBodyBytes);
  EXPECT_EQ(WebRequest::Post(Url("/form"), engine::WebForm())->maxBodyBytes(), engine::kMaxPostAnswerBytes);
  // Without options the default applies, and the same 4 MiB that failed above arrive whole.
  auto whole = WebRequest::Get(Url("/big-chunked"));
  ASSERT_TRUE(StepUntilDone(*whole));
  EXPECT_EQ(whole->result(), WebRequestResult::Success);
  EXPECT_EQ(whole->bytes().size(), kBigBodySize);
  engine::log::RemoveListener(listener);
}

}  // namespace
