// The whole write where the descriptor takes part of it at a time: a pipe
// read slowly, its writes cut short by a signal the program goes on after,
// down to one byte taken.
#include "terminal.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

namespace {

void tick(int) {}

// Reads `fd` to its end, slowly, after `wait` microseconds, with SIGALRM
// held (it goes to the writer).
void readSlowly(int fd, std::string& got, useconds_t wait)
{
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm, nullptr);
    usleep(wait);
    char buffer[512];
    long n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
        got.append(buffer, static_cast<std::size_t>(n));
        usleep(50);
    }
}

// What the read end gets of `data` written whole to the pipe `ends` while
// `timer` sends SIGALRM (a handler that restarts calls), the reader starting
// after `readAfter` microseconds; both ends closed after.
std::string throughAlarms(const int (&ends)[2], const std::string& data, const itimerval& timer, useconds_t readAfter)
{
    struct sigaction action {};
    struct sigaction before {};
    action.sa_handler = tick;
    action.sa_flags = SA_RESTART;
    sigaction(SIGALRM, &action, &before);
    std::string got;
    std::thread reader(readSlowly, ends[0], std::ref(got), readAfter);
    setitimer(ITIMER_REAL, &timer, nullptr);
    terminal::writeAll(ends[1], data.data(), data.size());
    const itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    close(ends[1]);
    reader.join();
    close(ends[0]);
    sigaction(SIGALRM, &before, nullptr);
    return got;
}

TEST(Writes, AWriteCutShortGoesOnWhereItStopped)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    fcntl(ends[1], F_SETPIPE_SZ, 4096);
    std::string data(256 * 1024, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<char>('a' + i % 23 + i / 4096 % 3);
    }
    const std::string got = throughAlarms(ends, data, {{0, 300}, {0, 300}}, 0);
    EXPECT_EQ(got.size(), data.size());
    EXPECT_TRUE(got == data);
}

TEST(Writes, AWriteThatTookOneByteGoesOn)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // One page of room, all but a byte of it taken.
    ASSERT_EQ(fcntl(ends[1], F_SETPIPE_SZ, 4096), 4096);
    const std::string filler(4095, 'f');
    ASSERT_EQ(::write(ends[1], filler.data(), filler.size()), 4095);
    // The pipe fills the room with what goes past whole pages first: a byte.
    // The write takes it, waits for room, and the one signal cuts it short.
    const std::string data(8193, 'd');
    const std::string got = throughAlarms(ends, data, {{0, 0}, {0, 50000}}, 200000);
    EXPECT_TRUE(got == filler + data) << got.size() << " bytes";
}

} // namespace
