/*
 * Checks web requests from a World against a loopback HTTP server and against local files, then
 * the text helpers that read what such requests bring back. The request tests share one pattern:
 * start a request through web(), step the world until it is done, then look at its error, status,
 * body and the world's "web" events. Results arrive only as frames are stepped, while the server
 * answers in real time, so the tests have to advance both. The excerpt and JSON tests at the end
 * need neither world nor server.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/component.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"
#include "engine/services/temp_dir.hpp"
#include "support/loopback_server.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;

// The test's server, with one path per way an answer can go.
class TestServer {
 public:
  // Handlers that wait look at http_.stopping() on each turn, so that a test can end without
  // sitting out an answer nobody wants. They capture this, so the TestServer must stay where it
  // was built.
  TestServer()
      : http_([this](httplib::Server& server) {
          server.Get("/hello",
                     [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
          server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
          });
          server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // At most 200 sleeps of 10 ms, about 2 s, cut short once the server is stopping.
            for (int i = 0; i < 200 && !http_.stopping(); ++i) std::this_thread::sleep_for(10ms);
            res.set_content("late", "text/plain");
          });
          server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1000, 'b'), "text/plain");
          });
          // Chunked bodies announce no size: the bound must hold while they arrive.
          server.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
              // The offset counts the bytes already sent: ten calls at 0, 100, up to 900 write 100
              // bytes each, and the call at 1000 ends the body.
              if (offset >= 1000) {
                sink.done();
                return true;
              }
              return sink.write(std::string(100, 'c').data(), 100);
            });
          });
          // Sends a little, then nothing until the test ends.
          server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
              // After these four bytes the offset is 4, so the next call falls through to the
              // waiting loop.
              if (offset == 0) return sink.write("part", 4);
              while (!http_.stopping()) std::this_thread::sleep_for(10ms);
              // False breaks the transfer off, so the body never gets a proper end.
              return false;
            });
          });
          // Slow but steady: a byte now and then is no stall.
          server.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
              // Twenty single bytes, each after a 10 ms pause: about 0.2 s in all.
              if (offset >= 20) {
                sink.done();
                return true;
              }
              std::this_thread::sleep_for(10ms);
              return sink.write("t", 1);
            });
          });
        }) {}
  std::string Url(const std::string& path) const { return http_.url() + path; }

 private:
  test_support::LoopbackServer http_;
};

// Steps frames with a short real sleep each until the condition holds; false after maxFrames.
bool StepUntil(World& world, const std::function<bool()>& condition, int maxFrames = 1000) {
  for (int i = 0; i < maxFrames; ++i) {
    // Looked at before each step, so a condition that already holds costs no frame; the check
    // after the loop covers the last step.
    if (condition()) return true;
    world.Step();
    // Gives the server real time to answer. A thousand frames thus last at least 3 s, longer than
    // the 2 s of the slow path.
    std::this_thread::sleep_for(3ms);
  }
  return condition();
}

// Waits for a request inside a routine and notes how and when the wait ended. The request must be
// set before Start runs, and StartWaiter sets it only after AddComponent, so it relies on Start
// coming later.
class Waiter : public Component {
 public:
  std::shared_ptr<WebRequest> request;
  double seconds = 0;
  bool ended = false, doneAtEnd = false;
  double endedAt = 0;

  void Start() override { StartRoutine(Wait()); }
  Routine Wait() {
    co_await WaitForRequest(request, seconds);
    ended = true;
    // Read right after the wait ends: false means the time limit ended it, true that the request
    // was done.
    doneAtEnd = request->done();
    endedAt = world().realtime();
  }
};

class WebTest : public ::testing::Test {
 protected:
  WebTest() {
    WorldConfig config;
    config.savePath = dir / "save/prefs.json";
    world = std::make_unique<World>(config);
  }
  Waiter* StartWaiter(std::shared_ptr<WebRequest> request, double seconds) {
    auto* w = world->CreateObject("waiter")->AddComponent<Waiter>();
    w->request = std::move(request);
    w->seconds = seconds;
    return w;
  }
  // Members are destroyed in reverse order: the world goes first, while its requests can still
  // reach the server, then the server, then the folder. Keep the order when adding members.
  TempDir dir;
  TestServer server;
  std::unique_ptr<World> world;
  // Usable only while world is set, so not after a test has reset it.
  WebClient& web() { return world->web(); }
};

TEST_F(WebTest, HttpOkAndNotFound) {
  auto ok = web().Get(server.Url("/hello"));
  auto missing = web().Get(server.Url("/missing"));
  ASSERT_TRUE(StepUntil(*world, [&] { return ok->done() && missing->done(); }));
  EXPECT_EQ(ok->error(), "");
  EXPECT_EQ(ok->status(), 200);
  EXPECT_EQ(ok->text(), "hello");
  EXPECT_EQ(ok->bytes().size(), 5u);
  EXPECT_EQ(ok->progress(), 1.0f);

  EXPECT_NE(missing->error(), "");  // a 404 is a failure, though its body arrives
  EXPECT_EQ(missing->status(), 404);
  EXPECT_EQ(missing->text(), "not here");

  auto ev = world->events().Of("web");
  ASSERT_EQ(ev.size(), 2u);
  // The two requests run side by side and may finish in either order, so the events are matched
  // without regard to order.
  for (const auto& e : ev) EXPECT_TRUE(e["url"] == ok->url() || e["url"] == missing->url());
  EXPECT_TRUE(ev[0]["status"] == 200 || ev[1]["status"] == 200);
  EXPECT_EQ(web().running(), 0);
}

TEST_F(WebTest, ConnectionRefused) {
  // A bound socket that does not listen: connecting to its port is refused.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which lets the system pick a free one; getsockname then tells which. The
  // socket is closed only after the request has ended, so that no other program can take the port
  // and answer.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  auto req = web().Get("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/");
  bool finished = StepUntil(*world, [&] { return req->done(); });
  ::close(fd);
  ASSERT_TRUE(finished);
  EXPECT_NE(req->error(), "");
  // Status 0 means that no HTTP answer came at all.
  EXPECT_EQ(req->status(), 0);
  EXPECT_EQ(world->events().Of("web").at(0)["status"], 0);
}

TEST_F(WebTest, TimeOutWaitEndsAtItsLimitWithoutCancelling) {
  auto slow = web().Get(server.Url("/slow"));  // answers after 2 s of real time
  auto* w = StartWaiter(slow, 0.5);
  ASSERT_TRUE(StepUntil(*world, [&] { return w->ended; }));
  EXPECT_FALSE(w->doneAtEnd);
  // The wait ends with the first frame at or past the limit. With frames of 0.02 s, say, it would
  // have to end before 0.53; the tiny allowance below 0.5 is for rounding.
  EXPECT_GE(w->endedAt, 0.5 - 1e-9);
  EXPECT_LT(w->endedAt, 0.5 + 1.5 * world->deltaTime());
  EXPECT_FALSE(slow->done());
  EXPECT_EQ(web().running(), 1);  // abandoned, still running
}

TEST_F(WebTest, TimeOutWaitEndsWhenTheRequestIsDone) {
  auto* w = StartWaiter(web().Get(server.Url("/hello")), 5.0);
  ASSERT_TRUE(StepUntil(*world, [&] { return w->ended; }));
  EXPECT_TRUE(w->doneAtEnd);
  EXPECT_LT(w->endedAt, 5.0);
}

TEST_F(WebTest, DroppingARunningRequestCancelsIt) {
  auto slow = web().Get(server.Url("/slow"));
  world->RunFrames(3);
  EXPECT_EQ(web().running(), 1);
  // This was the last reference to the request, so it stops counting as running at once, without
  // another frame, and no event is logged for it.
  slow.reset();
  EXPECT_EQ(web().running(), 0);
  world->RunFrames(3);
  EXPECT_TRUE(world->events().Of("web").empty());

  // A request held past the end of its world is finished as cancelled, not left dangling.
  auto held = web().Get(server.Url("/slow"));
  world.reset();
  EXPECT_TRUE(held->done());
  EXPECT_NE(held->error(), "");
}

TEST_F(WebTest, FileUrlsAndOtherSchemes) {
  std::string path = dir / "cache/AdsSetting.json";
  // TempDir makes only its top folder, so WriteFile has to create cache/ itself.
  ASSERT_TRUE(WriteFile(path, std::string_view("\xEF\xBB\xBF[1]")));
  auto file = web().Get("file://" + path);
  // The slash binds tighter than the plus, so the path is joined first and the scheme put before
  // it.
  auto absent = web().Get("file://" + dir / "no-such-file");
  auto jar = web().Get("jar:file:///app.apk!/assets/a.png");
  EXPECT_FALSE(file->done());  // results arrive with the frame, never inside Get
  world->Step();
  ASSERT_TRUE(StepUntil(*world, [&] { return file->done() && absent->done(); }, 10));
  EXPECT_EQ(file->error(), "");
  EXPECT_EQ(file->text(), "[1]");  // byte-order mark dropped from the text only
  // Three bytes of mark and three of "[1]".
  EXPECT_EQ(file->bytes().size(), 6u);
  EXPECT_NE(absent->error(), "");
  // Not part of the condition above: a refused scheme must be finished by the time the files are.
  EXPECT_TRUE(jar->done());
  EXPECT_NE(jar->error().find("unsupported"), std::string::npos);
}

TEST_F(WebTest, FoldersAreMadeOnDemand) {
  // Default data folder: beside the save file.
  EXPECT_EQ(web().dataFolder(), dir / "save");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "save"));
  // Default cache: a folder of this user alone under the temp folder.
  std::string cache = web().cacheFolder();
  ASSERT_FALSE(cache.empty());
  struct stat st {};
  ASSERT_EQ(::stat(cache.c_str(), &st), 0);
  // The mask keeps the permission bits alone; 0700 lets only the owner in.
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  WorldConfig config;
  config.savePath = dir / "prefs.json";
  config.cacheFolder = dir / "c/ache";
  config.dataFolder = dir / "d/ata";
  World other(config);
  EXPECT_EQ(other.web().cacheFolder(), dir / "c/ache");
  EXPECT_EQ(other.web().dataFolder(), dir / "d/ata");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "d/ata"));
}

// The same 1000-byte body comes with its size announced, in chunks and from a file. The bound is
// inclusive: 1000 bytes pass a bound of 1000.
TEST_F(WebTest, BodiesPastTheBoundAreRefused) {
  std::string file = dir / "big.txt";
  ASSERT_TRUE(WriteFile(file, std::string(1000, 'f')));
  struct Case {
    std::string url;
    size_t bound;
    bool ok;
  };
  const Case cases[] = {
      {server.Url("/big"), 100, false},
      {server.Url("/big-chunked"), 100, false},
      {"file://" + file, 100, false},
      {server.Url("/big"), 1000, true},
      {server.Url("/big-chunked"), 1000, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url + " within " + std::to_string(c.bound));
    auto req = web().Get(c.url, WebLimits{c.bound, 15});
    ASSERT_TRUE(StepUntil(*world, [&] { return req->done(); }));
    if (c.ok) {
      EXPECT_EQ(req->error(), "");
      EXPECT_EQ(req->bytes().size(), 1000u);
    } else {
      // The text names 100 because each refused case uses that bound; a case with another one
      // needs its own message.
      EXPECT_EQ(req->error(), "body larger than 100 bytes");
      // What had arrived before the refusal is not handed out.
      EXPECT_TRUE(req->bytes().empty());
    }
  }
  EXPECT_EQ(web().running(), 0);
}

TEST_F(WebTest, ATransferWithoutBytesForTheStallTimeFails) {
  // The second limit is the stall time in seconds, here 1 s for both requests.
  auto stalled = web().Get(server.Url("/stall"), WebLimits{1000, 1.0});
  auto trickle = web().Get(server.Url("/trickle"), WebLimits{1000, 1.0});
  ASSERT_TRUE(StepUntil(*world, [&] { return trickle->done(); }));
  EXPECT_EQ(trickle->error(), "");
  EXPECT_EQ(trickle->text(), std::string(20, 't'));
  ASSERT_TRUE(StepUntil(*world, [&] { return stalled->done(); }));
  EXPECT_EQ(stalled->error(), "stalled: no data for 1 s");
  // The four bytes that did arrive are dropped with the failure.
  EXPECT_TRUE(stalled->bytes().empty());
  EXPECT_EQ(web().running(), 0);
  EXPECT_EQ(world->events().Of("web").size(), 2u);
}

TEST(BodyExcerpt, CutsLongBodiesOnACharacterBoundary) {
  EXPECT_EQ(BodyExcerpt("short"), "short");
  // Without a second argument the excerpt is cut at 200 bytes, and the full size is added.
  EXPECT_EQ(BodyExcerpt(std::string(1000, 'x')), std::string(200, 'x') + "... (1000 bytes)");
  std::string japanese;
  for (int i = 0; i < 100; ++i) japanese += "あ";  // three bytes each
  // 66 characters fill 198 bytes. The 67th would need bytes 199 to 201, so it is left out whole
  // rather than split at 200.
  EXPECT_EQ(BodyExcerpt(japanese, 200), japanese.substr(0, 198) + "... (300 bytes)");
}

TEST(JsonRecords, NestingAndSizeAreBounded) {
  // The outer array and the object are two levels, the inner brackets the rest: nested(64) has 62
  // of them. The count must be at least 2, since a negative one would turn into a huge size.
  auto nested = [](int levels) {
    return "[{\"a\":" + std::string(static_cast<size_t>(levels - 2), '[') +
           std::string(static_cast<size_t>(levels - 2), ']') + "}]";
  };
  struct Case {
    const char* name;
    std::string text;
    JsonLimits limits;
    const char* error;  // nullptr: read
  };
  // The limits are the size in bytes, then the depth. "[{"a":1}]" is exactly 9 bytes and is read;
  // a 10 in place of the 1 makes it 10 bytes and is refused.
  const Case cases[] = {
      {"64 levels", nested(64), {}, nullptr},
      {"65 levels", nested(65), {}, "nested deeper than 64 levels"},
      {"100000 levels", std::string(100000, '[') + std::string(100000, ']'), {}, "nested deeper than 64 levels"},
      {"brackets in a text", "[{\"a\":\"" + std::string(1000, '[') + "\\\"{\"}]", {}, nullptr},
      // An escaped quote does not end the text: the brackets after it are still inside.
      {"brackets after an escaped quote", "[{\"a\":\"\\\"" + std::string(100, '[') + "\"}]", {}, nullptr},
      // An escaped backslash does: the brackets after its quote count.
      {"brackets after an escaped backslash", "[{\"a\":\"\\\\\",\"b\":" + std::string(100, '[') +
           std::string(100, ']') + "}]", {}, "nested deeper than 64 levels"},
      {"at the size bound", "[{\"a\":1}]", {9, 64}, nullptr},
      {"past the size bound", "[{\"a\":10}]", {9, 64}, "larger than 9 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<nlohmann::json> records;
    std::string error;
    bool read = ParseJsonRecords(c.text, records, &error, c.limits);
    if (c.error) {
      EXPECT_FALSE(read);
      EXPECT_EQ(error, c.error);
      EXPECT_TRUE(records.empty());
    } else {
      EXPECT_TRUE(read) << error;
      // However deep or long, each readable text is an array around one object, hence one record.
      EXPECT_EQ(records.size(), 1u);
    }
  }
}

TEST(JsonRecords, ArrayOfObjectsWithTolerantFields) {
  std::vector<nlohmann::json> records;
  ASSERT_TRUE(ParseJsonRecords(
      R"([{"adType":"banner","number":2,"switchTime":20.5,"extra":1},{"number":"3","rateNend":4.0}])",
      records));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(JsonString(records[0], "adType"), "banner");
  EXPECT_EQ(JsonInt(records[0], "number"), 2);
  EXPECT_EQ(JsonFloat(records[0], "switchTime"), 20.5f);
  // A fraction gives 0 instead of being cut to 20, whereas the 4.0 below is whole and reads as 4.
  EXPECT_EQ(JsonInt(records[0], "switchTime"), 0);  // not a whole number
  EXPECT_EQ(JsonString(records[1], "adType"), "");  // missing
  EXPECT_EQ(JsonInt(records[1], "number"), 0);      // text, not a number
  EXPECT_EQ(JsonInt(records[1], "rateNend"), 4);

  // In turn: no text, an array cut off, an object without an array, a number among the records,
  // and an array in place of a record.
  for (const char* bad : {"", "[{\"a\":1},", "{\"a\":1}", "[1, {}]", "[[]]"}) {
    SCOPED_TRACE(bad);
    std::string error;
    EXPECT_FALSE(ParseJsonRecords(bad, records, &error));
    EXPECT_NE(error, "");
    // The first bad text meets the two records read above, so a failed read has to clear the list,
    // not just leave it alone.
    EXPECT_TRUE(records.empty());
  }
}

}  // namespace
}  // namespace engine
