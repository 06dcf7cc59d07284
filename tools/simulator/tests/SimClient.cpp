/*
 * Builds lock-link and interface frames closed by a CRC-8 byte, wraps a link frame's parameters
 * into an interface cipher request, and copies the cipher result back. Sim starts bhsim as a child
 * on a scenario written to a temporary directory, learns the pty slave path from the child's first
 * stdout line, and opens that path raw and non-blocking. Callers check ok() before speed() or any
 * exchange. The destructor stops the child and deletes the directory.
 */
#include "SimClient.h"
#include "Crc8.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace simtest {

// Used when cipherRequest is given no kkm.
static const uint8_t kKkm[4] = {0x4C, 0x0D, 0x9A, 0x37};

// Layout: address, length, command, parameters, CRC. The length counts the whole frame including
// the CRC, e.g. command 0x2D with two parameters gives 6 bytes and f[1] = 6.
Bytes linkFrame(uint8_t addr, uint8_t cmd, Bytes params, uint8_t seed)
{
    Bytes f{addr, 0, cmd};
    f.insert(f.end(), params.begin(), params.end());
    f.push_back(0);
    f[1] = uint8_t(f.size());
    f.back() = bhsim::crc8(f.data(), f.size() - 1, seed);
    return f;
}

// Layout: length, command, parameters, CRC, always closed with seed 0x15.
Bytes ifaceFrame(uint8_t cmd, Bytes params)
{
    Bytes f{0, cmd};
    f.insert(f.end(), params.begin(), params.end());
    f.push_back(0);
    f[0] = uint8_t(f.size());
    f.back() = bhsim::crc8(f.data(), f.size() - 1, 0x15);
    return f;
}

// Only the link frame's parameters are carried, without address, length, command or CRC, and L - 4
// is their count: a 6-byte frame sends 2 bytes.
Bytes cipherRequest(uint8_t cmd, const Bytes &lf, const uint8_t session[4], const uint8_t *kkm)
{
    const std::size_t L = lf.size();
    Bytes p(kkm ? kkm : kKkm, (kkm ? kkm : kKkm) + 4);
    p.insert(p.end(), session, session + 4);
    p.push_back(uint8_t(L - 4));
    p.insert(p.end(), lf.begin() + 3, lf.end() - 1);
    return ifaceFrame(cmd, p);
}

// Answer bytes 2..L-3 replace the link parameters at offset 3. The size check requires at least
// L-1 bytes, e.g. 5 for a 6-byte frame. The CRC is then recomputed with the caller's seed.
bool applyCipherAnswer(Bytes &lf, const Bytes &answer, uint8_t seed)
{
    const std::size_t L = lf.size();
    if (answer.size() < L - 1)
        return false;
    std::copy(answer.begin() + 2, answer.begin() + 2 + std::ptrdiff_t(L - 4), lf.begin() + 3);
    lf.back() = bhsim::crc8(lf.data(), L - 1, seed);
    return true;
}

std::string hex(const Bytes &b)
{
    std::string s;
    char buf[4];
    for (std::size_t i = 0; i < b.size(); ++i) {
        std::snprintf(buf, sizeof buf, i ? " %02X" : "%02X", b[i]);
        s += buf;
    }
    return s;
}

Sim::Sim(const std::string &scenarioText, bool lineRate)
{
    // On any early return fd_ stays -1, so ok() reports the failure.
    char tmpl[] = "/tmp/bhsim-test-XXXXXX";
    if (!mkdtemp(tmpl))
        return;
    dir_ = tmpl;
    std::ofstream(dir_ + "/test.scn") << scenarioText;
    int out[2];
    if (pipe(out) != 0)
        return;
    // The child's stdout becomes the pipe. If exec fails, status 127 closes the pipe and slave_
    // stays empty.
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::string scn = dir_ + "/test.scn", log = dir_ + "/sim.log";
        if (lineRate)
            execl(BHSIM_PATH, "bhsim", "--scenario", scn.c_str(), "--log", log.c_str(), (char *)nullptr);
        else
            execl(BHSIM_PATH, "bhsim", "--scenario", scn.c_str(), "--no-line-rate", "--log", log.c_str(), (char *)nullptr);
        _exit(127);
    }
    close(out[1]);
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        slave_ += c;
    close(out[0]);
    if (slave_.empty())
        return;
    fd_ = open(slave_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0)
        return;
    termios t{};
    tcgetattr(fd_, &t);
    cfmakeraw(&t);
    tcsetattr(fd_, TCSANOW, &t);
}

// The child is reaped after SIGTERM. Setting BHSIM_KEEP preserves the directory with its scenario
// and log.
Sim::~Sim()
{
    if (fd_ >= 0)
        close(fd_);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    if (!dir_.empty() && !std::getenv("BHSIM_KEEP"))
        std::system(("rm -rf " + dir_).c_str());
}

void Sim::speed(speed_t s)
{
    termios t{};
    tcgetattr(fd_, &t);
    cfsetispeed(&t, s);
    cfsetospeed(&t, s);
    tcsetattr(fd_, TCSANOW, &t);
}

Bytes Sim::exchange(const Bytes &request, int firstMs, std::vector<Piece> *pieces)
{
    using Clock = std::chrono::steady_clock;
    // Discards unread input so leftovers from an earlier answer do not join this one. An empty
    // request only listens.
    tcflush(fd_, TCIFLUSH);
    auto t0 = Clock::now();
    if (!request.empty() && write(fd_, request.data(), request.size()) != ssize_t(request.size()))
        return {};
    Bytes answer;
    int wait = firstMs;
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, wait) <= 0)
            break;
        uint8_t buf[1024];
        ssize_t n = read(fd_, buf, sizeof buf);
        if (n <= 0)
            break;
        answer.insert(answer.end(), buf, buf + n);
        if (pieces)
            pieces->push_back({std::chrono::duration<double, std::milli>(Clock::now() - t0).count(), std::size_t(n)});
        // After the first chunk, 40 ms of silence ends the answer.
        wait = 40;
    }
    return answer;
}

Bytes Sim::exchangeSized(const Bytes &request, std::size_t expect, int firstMs)
{
    if (write(fd_, request.data(), request.size()) != ssize_t(request.size()))
        return {};
    Bytes answer;
    // Unlike exchange, nothing is flushed first, and each wait allows up to firstMs. A 3-byte
    // answer whose second byte is 0x80 stops the read early.
    while (answer.size() < expect && !(answer.size() == 3 && answer[1] == 0x80)) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, firstMs) <= 0)
            break;
        uint8_t buf[256];
        ssize_t n = read(fd_, buf, sizeof buf);
        if (n <= 0)
            break;
        answer.insert(answer.end(), buf, buf + n);
    }
    return answer;
}

std::string Sim::log() const
{
    std::ifstream in(dir_ + "/sim.log");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace simtest
