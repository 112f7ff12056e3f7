/*
 * Counts the internet sockets opened by the whole process and expects none in a run with the
 * shipped settings.
 */
#include <atomic>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "Support/PlayTest.h"

namespace {

std::atomic<int> networkSocketsOpened = 0;

}

/// Takes the C library's place for the whole test program, its libraries included, and only counts.
extern "C" int socket(int domain, int type, int protocol) noexcept {
    if (domain == AF_INET || domain == AF_INET6) ++networkSocketsOpened;
    // The system call is made directly because calling `socket` here would recurse.
    return static_cast<int>(syscall(SYS_socket, domain, type, protocol));
}

namespace Testing {
namespace {

using OfflineTest = PlayTest;
using OrbennaSpace::Orbenna;

TEST_F(OfflineTest, AsShippedTheGameOpensNoNetworkSocket) {
    // The counter is shared by the whole process, so earlier tests may have raised it.
    networkSocketsOpened = 0;
    SaveVeteran();
    Boot();
    Launch();
    ReachCheckpoint();
    ASSERT_TRUE(Press("Claim"));
    RunFor(1);
    EXPECT_EQ(Orbenna::GetServerTime(), -1);
    EXPECT_EQ(networkSocketsOpened, 0);

    Configure(R"({"sdk": {"serverUrl": "http://127.0.0.1:1"}})");
    Orbenna::GetServerTime();
    EXPECT_GT(networkSocketsOpened, 0) << "a request would have been noticed";
}

}
}
