// Measures the simulator serving lock records: time per exchange without line-rate
// emulation (wall clock at the client and CPU time of the simulator process), and with
// line-rate emulation the measured time of 100 exchanges against the line time.
#include "SimClient.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace simtest;
using Clock = std::chrono::steady_clock;

// CPU seconds (user + system) used so far by the process pid.
static double cpuSeconds(int pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t close = s.rfind(')');
    if (close == std::string::npos)
        return -1;
    unsigned long utime = 0, stime = 0;
    // Fields after the command: state(3) ... utime(14) stime(15).
    std::sscanf(s.c_str() + close + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime);
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

static int readRecords(Sim &sim, int n, double &seconds)
{
    int got = 0;
    auto t0 = Clock::now();
    const Bytes next = linkFrame(0x01, 0x8D, {}, 0x15);
    Bytes a = sim.exchangeSized(linkFrame(0x01, 0x2D, {0, 0}, 0x15), 11);
    while (a.size() == 11 && ++got < n)
        a = sim.exchangeSized(next, 11);
    seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    return got;
}

int main()
{
    const std::string scenario = "family corvane\nlock 1 delay 10\nlock 1 window 05\n"
                                 "lock 1 users 0-9 installed\n"
                                 "events lock 1 generate 6000 from 2019-01-07 seed 1\n";
    {
        Sim sim(scenario, false);
        if (!sim.ok()) {
            std::fprintf(stderr, "cannot start bhsim\n");
            return 1;
        }
        sim.speed(B2400);
        double cpu0 = cpuSeconds(sim.pid());
        double secs = 0;
        int got = readRecords(sim, 6000, secs);
        double cpu1 = cpuSeconds(sim.pid());
        // The client reads each answer by its known length; the application would add its
        // 40 ms end-of-answer gap, which is not the simulator's time.
        std::printf("without line-rate emulation: %d records in %.3f s wall = %.4f ms an exchange (request to\n"
                    "  complete answer); simulator CPU %.3f s = %.4f ms an exchange\n",
                    got, secs, secs * 1000 / got, cpu1 - cpu0, (cpu1 - cpu0) * 1000 / got);
    }
    {
        Sim sim(scenario, true);
        sim.speed(B2400);
        double secs = 0;
        int got = readRecords(sim, 100, secs);
        // Each exchange: a 6- or 4-byte request and an 11-byte answer, 10 bits a byte at 2400 baud.
        double line = (6 + 11 + 99 * (4 + 11)) * 10.0 / 2400.0;
        std::printf("with line-rate emulation: %d records in %.3f s measured; line time %.3f s "
                    "(%.1f ms an exchange measured, %.1f ms on the line)\n",
                    got, secs, line, secs * 1000 / got, line * 1000 / got);
    }
    return 0;
}
