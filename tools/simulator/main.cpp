// bhsim: simulated USB interface, keypad and locks on a pseudo-terminal.
#include "Engine.h"
#include "KeyAudit.h"
#include "PtyServer.h"
#include "Scenario.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Both flags are written only by the signal handlers below and read through the pointers handed to
// server.run, so each handler does nothing but set one word.
volatile sig_atomic_t stopRequested = 0;
volatile sig_atomic_t collectRequested = 0;

// Installed for SIGTERM and SIGINT. Once run has returned, main removes the link and closes the
// log.
void onSignal(int) { stopRequested = 1; }
// Installed for SIGUSR1.
void onCollectSignal(int) { collectRequested = 1; }

int usage()
{
    // Any unknown option, missing option value, unaccepted key family or missing scenario ends
    // here with exit status 2.
    std::fprintf(stderr, "usage: bhsim --scenario FILE [--link PATH] [--no-line-rate] [--log FILE]\n"
                         "       bhsim --scenario FILE --dump\n"
                         "       bhsim --scenario FILE --collect-image OUT [--key-family 0x01|0x21]\n");
    return 2;
}

// Writes the key memory the scenario's `key collect` leaves on a created key: the scenario's own
// key when it holds one, otherwise a key created for `family`.
int writeCollectedImage(const bhsim::Scenario &sc, const std::string &path, int family)
{
    // Starts from the scenario's key image. createKey formats it only when hasAuditHeader finds no
    // header. A family of -1 means --key-family was not given, so the scenario's default family is
    // used.
    bhsim::Bytes memory = sc.key.memory;
    if (!bhsim::hasAuditHeader(memory))
        bhsim::createKey(memory, uint8_t(family >= 0 ? family : bhsim::defaultKeyFamily(sc)));
    // The collection time comes from the effective collect settings: the fixed `at` time when
    // given, otherwise the computer's clock.
    const bhsim::KeyCollect collect = bhsim::effectiveCollect(sc);
    const bhsim::Bytes image = bhsim::collectAudit(sc, collect, memory, bhsim::collectionTime(collect));
    std::FILE *out = std::fopen(path.c_str(), "wb");
    // Counts as written only if the file opened and every byte was accepted. A failing fclose also
    // counts as a failure, because buffered data may be lost there.
    bool written = out && std::fwrite(image.data(), 1, image.size(), out) == image.size();
    if (out)
        written = std::fclose(out) == 0 && written;
    if (!written) {
        std::fprintf(stderr, "bhsim: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    return 0;
}

// Prints what the scenario puts into the devices: texts, the keypad's version byte, records
// (newest first, as served) and option blocks.
void dump(const bhsim::Scenario &sc)
{
    // Prints the seed in hex, e.g. 0x15 as "0x15".
    std::printf("family %s seed 0x%02X\n", sc.family.c_str(), sc.seed);
    std::printf("keypad ident \"%s\"\n", sc.keypadIdent().c_str());
    std::printf("keypad version %d\n", sc.keypad.versionByte);
    for (const auto &[block, bytes] : sc.keypad.options) {
        std::printf("option 0x%02X", block);
        for (uint8_t b : bytes)
            std::printf(" %02X", b);
        std::printf("\n");
    }
    // Lock slots run 1..5. Index 0 of the locks array is never used.
    for (int n = 1; n <= 5; ++n)
        if (sc.locks[std::size_t(n)].present)
            std::printf("lock %d report \"%s\"\n", n, sc.lockReport(n).c_str());
    // Events are stored oldest first, so iterating in reverse prints them in the order they are
    // served. Record byte 0 holds the year minus 2000.
    auto records = [](const char *dev, const bhsim::Device &d) {
        for (auto it = d.events.rbegin(); it != d.events.rend(); ++it) {
            const auto &r = *it;
            std::printf("%s %04d-%02d-%02d %02d:%02d:%02d code %3d user %3d\n", dev, 2000 + r[0], r[1], r[2], r[3],
                        r[4], r[5], r[6], r[7]);
        }
    };
    if (sc.keypad.present)
        records("keypad", sc.keypad);
    for (int n = 1; n <= 5; ++n) {
        std::string name = "lock" + std::to_string(n);
        if (sc.locks[std::size_t(n)].present)
            records(name.c_str(), sc.locks[std::size_t(n)]);
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::string scenarioPath, linkPath, logPath, collectPath;
    bool lineRate = true;
    bool dumpOnly = false;
    // -1 means no family was given.
    int keyFamily = -1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Options that take a value match only when another argument follows. Otherwise the option
        // falls through to the final else and usage.
        if (a == "--scenario" && i + 1 < argc) scenarioPath = argv[++i];
        else if (a == "--collect-image" && i + 1 < argc) collectPath = argv[++i];
        else if (a == "--key-family" && i + 1 < argc) {
            // strtol with base 0 accepts "0x21" as hex and plain digits as decimal. Only the two
            // named family constants are accepted.
            keyFamily = int(std::strtol(argv[++i], nullptr, 0));
            if (keyFamily != bhsim::kKeyFamilyTolvik && keyFamily != bhsim::kKeyFamilyAmbrel)
                return usage();
        }
        else if (a == "--link" && i + 1 < argc) linkPath = argv[++i];
        else if (a == "--log" && i + 1 < argc) logPath = argv[++i];
        else if (a == "--no-line-rate") lineRate = false;
        else if (a == "--dump") dumpOnly = true;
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
    // --dump wins over --collect-image. Both exit before any signal handler, log file or
    // pseudo-terminal is set up.
    if (dumpOnly) {
        dump(scenario);
        return 0;
    }
    if (!collectPath.empty())
        return writeCollectedImage(scenario, collectPath, keyFamily);
    std::FILE *log = nullptr;
    // Without --log, a null log is handed to PtyServer.
    if (!logPath.empty()) {
        log = std::fopen(logPath.c_str(), "w");
        if (!log) {
            std::fprintf(stderr, "bhsim: cannot write %s: %s\n", logPath.c_str(), std::strerror(errno));
            return 1;
        }
    }

    // Handlers are installed before the pty opens, so a stop request that arrives early is still
    // seen by run. SIGPIPE is ignored so that writing to a closed peer returns an error instead of
    // ending the process.
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    struct sigaction collect {};
    collect.sa_handler = onCollectSignal;
    sigemptyset(&collect.sa_mask);
    sigaction(SIGUSR1, &collect, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    bhsim::Engine engine(scenario);
    bhsim::PtyServer server(engine, lineRate, log);
    // An empty slave path means opening the pseudo-terminal failed. errno then holds the reason.
    std::string slave = server.open();
    if (slave.empty()) {
        std::fprintf(stderr, "bhsim: cannot open a pseudo-terminal: %s\n", std::strerror(errno));
        return 1;
    }
    if (!linkPath.empty()) {
        struct stat st {};
        // lstat examines the link itself rather than its target. A stale symbolic link is removed
        // because symlink fails on an existing path. Any other kind of file is left alone and
        // startup fails.
        if (::lstat(linkPath.c_str(), &st) == 0) {
            if (!S_ISLNK(st.st_mode)) {
                std::fprintf(stderr, "bhsim: %s exists and is not a symbolic link\n", linkPath.c_str());
                return 1;
            }
            ::unlink(linkPath.c_str());
        }
        if (::symlink(slave.c_str(), linkPath.c_str()) != 0) {
            std::fprintf(stderr, "bhsim: cannot create link %s: %s\n", linkPath.c_str(), std::strerror(errno));
            return 1;
        }
    }
    // The slave path goes to stdout as a single line and is flushed at once. SimClient reads up to
    // that newline to learn which device to open.
    std::printf("%s\n", slave.c_str());
    std::fflush(stdout);

    server.run(reinterpret_cast<volatile const int *>(&stopRequested), reinterpret_cast<volatile int *>(&collectRequested));

    // The link is removed only after run returns, so clients can use it for the whole session.
    if (!linkPath.empty())
        ::unlink(linkPath.c_str());
    if (log)
        std::fclose(log);
    return 0;
}
