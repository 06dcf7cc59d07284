// bhsim: simulated USB interface, keypad and locks on a pseudo-terminal.
#include "Engine.h"
#include "PtyServer.h"
#include "Scenario.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

volatile sig_atomic_t stopRequested = 0;

void onSignal(int) { stopRequested = 1; }

int usage()
{
    std::fprintf(stderr, "usage: bhsim --scenario FILE [--link PATH] [--no-line-rate] [--log FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    std::string scenarioPath, linkPath, logPath;
    bool lineRate = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--scenario" && i + 1 < argc) scenarioPath = argv[++i];
        else if (a == "--link" && i + 1 < argc) linkPath = argv[++i];
        else if (a == "--log" && i + 1 < argc) logPath = argv[++i];
        else if (a == "--no-line-rate") lineRate = false;
        else return usage();
    }
    if (scenarioPath.empty())
        return usage();

    bhsim::Scenario scenario;
    std::string error;
    if (!scenario.load(scenarioPath, error)) {
        std::fprintf(stderr, "bhsim: %s\n", error.c_str());
        return 1;
    }
    std::FILE *log = nullptr;
    if (!logPath.empty()) {
        log = std::fopen(logPath.c_str(), "w");
        if (!log) {
            std::fprintf(stderr, "bhsim: cannot write %s: %s\n", logPath.c_str(), std::strerror(errno));
            return 1;
        }
    }

    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    bhsim::Engine engine(scenario);
    bhsim::PtyServer server(engine, lineRate, log);
    std::string slave = server.open();
    if (slave.empty()) {
        std::fprintf(stderr, "bhsim: cannot open a pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    if (!linkPath.empty()) {
        ::unlink(linkPath.c_str());
        if (::symlink(slave.c_str(), linkPath.c_str()) != 0) {
            std::fprintf(stderr, "bhsim: cannot create link %s: %s\n", linkPath.c_str(), std::strerror(errno));
            return 1;
        }
    }
    std::printf("%s\n", slave.c_str());
    std::fflush(stdout);

    server.run(reinterpret_cast<volatile const int *>(&stopRequested));

    if (!linkPath.empty())
        ::unlink(linkPath.c_str());
    if (log)
        std::fclose(log);
    return 0;
}
