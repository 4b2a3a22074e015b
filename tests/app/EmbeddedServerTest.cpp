// The program's local server: reachable at the address it announces, joined by the same user's next
// program, and never taken from a file that is stale or readable by others.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "app/EmbeddedServer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace app {
namespace {

constexpr const char* GREETING = "served from the content folder";
constexpr std::size_t READ_CHUNK = 4096;

// The whole answer to "GET path" at `address` ("http://127.0.0.1:PORT"), or "" when nothing answers.
std::string httpGet(const std::string& address, const std::string& path) {
    const int port = std::stoi(address.substr(address.rfind(':') + 1));
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &peer.sin_addr);
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    std::string answer;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) {
        const std::string request = "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        if (write(fd, request.data(), request.size()) == ssize_t(request.size())) {
            char chunk[READ_CHUNK];
            for (ssize_t got; (got = read(fd, chunk, sizeof chunk)) > 0;) answer.append(chunk, std::size_t(got));
        }
    }
    close(fd);
    return answer;
}

class EmbeddedServerTest : public ::testing::Test {
protected:
    std::string rendezvous() const { return folder_.path() + "runtime/running-server"; }
    // Settings of a program whose data folder is `name` below the test's folder.
    server::Settings settingsFor(const std::string& name) const {
        server::Settings settings;
        settings.dataDir = folder_.path() + name;
        settings.contentDir = folder_.path() + "content";
        return settings;
    }
    void SetUp() override {
        std::filesystem::create_directories(folder_.path() + "content");
        std::ofstream(folder_.path() + "content/hello.txt") << GREETING;
    }
    testing_support::TempFolder folder_;
};

TEST_F(EmbeddedServerTest, ASecondProgramJoinsTheFirstAndFindsItsKey) {
    EmbeddedServer first(rendezvous());
    ASSERT_TRUE(first.start(settingsFor("one")));
    EXPECT_FALSE(first.joined());
    EXPECT_EQ(first.access().address.rfind("http://127.0.0.1:", 0), 0u) << first.access().address;
    EXPECT_NE(httpGet(first.access().address, "/contents/hello.txt").find(GREETING), std::string::npos);
    struct stat status {};
    ASSERT_EQ(stat(rendezvous().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    EmbeddedServer second(rendezvous());
    ASSERT_TRUE(second.start(settingsFor("other")));
    EXPECT_TRUE(second.joined());
    EXPECT_EQ(second.access().address, first.access().address);
    EXPECT_EQ(second.access().apiKey, first.access().apiKey);
    EXPECT_FALSE(second.access().apiKey.empty());

    // The joined one leaving does not withdraw the first one's announcement; the first one leaving does.
    second.stop();
    EXPECT_TRUE(std::filesystem::exists(rendezvous()));
    first.stop();
    EXPECT_FALSE(std::filesystem::exists(rendezvous()));
}

TEST_F(EmbeddedServerTest, AStaleOrSharedFileIsPassedOverForAServerOfItsOwn) {
    struct Case {
        const char* what;
        std::string text;
        std::filesystem::perms mode;
        std::size_t complaints;
    };
    // Nothing listens on the first port and no program has the id in the second.
    const Case cases[] = {
        {"dead port", "http://127.0.0.1:1\nKEY\n" + std::to_string(getpid()) + "\n", std::filesystem::perms(0600), 0},
        {"dead program", "http://127.0.0.1:1\nKEY\n0\n", std::filesystem::perms(0600), 0},
        {"readable by others", "http://127.0.0.1:1\nKEY\n" + std::to_string(getpid()) + "\n",
         std::filesystem::perms(0644), 1},
        {"malformed", "no address\n", std::filesystem::perms(0600), 1},
    };
    for (const Case& file : cases) {
        std::filesystem::create_directories(folder_.path() + "runtime");
        std::ofstream(rendezvous()) << file.text;
        std::filesystem::permissions(rendezvous(), file.mode);
        testing_support::LogCapture log;
        EmbeddedServer program(rendezvous());
        ASSERT_TRUE(program.start(settingsFor("own"))) << file.what;
        EXPECT_FALSE(program.joined()) << file.what;
        EXPECT_EQ(log.problems(), file.complaints) << file.what;
        EXPECT_NE(program.access().apiKey, "KEY") << file.what;
        const std::optional<ServerAccess> announced = readRendezvous(rendezvous());
        ASSERT_TRUE(announced) << file.what;
        EXPECT_EQ(announced->address, program.access().address) << file.what;
    }
}

} // namespace
} // namespace app
