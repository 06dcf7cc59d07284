/*
 * Serves an Engine over a Linux pseudo-terminal. open() creates the pair and makes both ends raw,
 * and run() then polls the non-blocking master. Each pass re-reads the line speed, which selects
 * the mode and clears the line state when it changes. It then reads bytes into input_, cuts them
 * into frames with Engine::frameLength and answers each with Engine::handle. Replies are queued as
 * Pending entries with one due time per byte, and writeDue sends them as their times pass. With
 * line-rate emulation, lineFree_ orders requests and replies on one emulated line at ten bit times
 * per byte.
 */
#include "PtyServer.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace bhsim {

namespace {

// An unlisted speed constant comes back as its raw numeric value, which checkSpeed compares
// against 2400 and 19200 like any other.
long baudOf(speed_t s)
{
    switch (s) {
    case B0: return 0;
    case B300: return 300;
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return long(s);
    }
}

// Added after a request has finished on the emulated line, before its reply may start.
constexpr auto kLatency = std::chrono::milliseconds(3);       // device turn-around with line-rate emulation
// Measured from the last byte received, not from the first byte of the frame.
constexpr auto kPartialTimeout = std::chrono::milliseconds(100); // an incomplete frame is dropped after this

} // namespace

PtyServer::PtyServer(Engine &engine, bool lineRate, std::FILE *log)
    : engine_(engine), lineRate_(lineRate), log_(log), start_(Clock::now())
{
}

PtyServer::~PtyServer()
{
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
}

// On any failure it returns an empty path; descriptors already opened stay in master_ and slave_
// and are closed by the destructor.
std::string PtyServer::open()
{
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        return {};
    const char *name = ptsname(master_);
    if (!name)
        return {};
    std::string path = name;
    // Our own slave descriptor keeps the master from seeing EIO/POLLHUP while the
    // application has the port closed.
    slave_ = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0)
        return {};
    // Both ends are made raw so the line discipline neither echoes nor translates bytes; a failing
    // tcgetattr just leaves that end as it was.
    termios t{};
    if (tcgetattr(slave_, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(slave_, TCSANOW, &t);
    }
    if (tcgetattr(master_, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(master_, TCSANOW, &t);
    }
    // readInput relies on this: it reads until read returns 0 or -1. writeDue and babble also
    // treat a failing write as a full pty.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // baud_ starts at -1, so this first check always records the speed, sets mode_ and logs it.
    checkSpeed();
    return path;
}

double PtyServer::byteSeconds() const
{
    // Ten bit times per byte: at 2400 baud that is 10/2400 ≈ 4.17 ms. A zero speed gives 0, so
    // line-rate timing adds nothing.
    return baud_ > 0 ? 10.0 / double(baud_) : 0.0;
}

void PtyServer::log(const char *kind, const std::string &text)
{
    if (!log_)
        return;
    // Each line carries the seconds since construction with millisecond precision, then the
    // current mode.
    double t = std::chrono::duration<double>(Clock::now() - start_).count();
    std::fprintf(log_, "%.3f %s %s %s\n", t, modeName(mode_), kind, text.c_str());
    std::fflush(log_);
}

void PtyServer::logBytes(const char *kind, const uint8_t *data, std::size_t n)
{
    if (!log_)
        return;
    std::string hex;
    hex.reserve(n * 3);
    static const char digits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < n; ++i) {
        if (i)
            hex += ' ';
        hex += digits[data[i] >> 4];
        hex += digits[data[i] & 15];
    }
    log(kind, hex);
}

// Called on every loop pass, because the application can change the speed through termios at any
// time. Only exactly 2400 (Link) and 19200 (Interface) select a mode; every other speed means Off.
void PtyServer::checkSpeed()
{
    termios t{};
    if (tcgetattr(master_, &t) != 0)
        return;
    long baud = baudOf(cfgetospeed(&t));
    if (baud == baud_)
        return;
    baud_ = baud;
    mode_ = baud == 2400 ? Mode::Link : baud == 19200 ? Mode::Interface : Mode::Off;
    log("speed", std::to_string(baud));
    // A change of line mode loses whatever was on the line, and ends a device's babbling.
    input_.clear();
    output_.clear();
    babbleMs_ = 0;
    if (mode_ == Mode::Off)
        tcflush(slave_, TCIFLUSH); // answers nobody read would otherwise wait for the next open
}

// In Off mode bytes are only logged and dropped. inputFirst_ is set only when the buffer was
// empty, so it marks the oldest unprocessed byte; lastInput_ drives the partial-frame timeout.
void PtyServer::readInput()
{
    uint8_t buf[512];
    for (;;) {
        ssize_t got = ::read(master_, buf, sizeof buf);
        if (got <= 0)
            return;
        auto now = Clock::now();
        if (mode_ == Mode::Off) {
            logBytes("rx", buf, std::size_t(got));
            log("note", "not answered: line speed selects no mode");
            continue;
        }
        if (input_.empty())
            inputFirst_ = now;
        lastInput_ = now;
        input_.insert(input_.end(), buf, buf + got);
    }
}

// frameLength is read in three ways. A negative value means the bytes are not a frame, and the
// whole buffer is dropped. Zero, or more than is buffered, means wait for more bytes until
// kPartialTimeout after the last one. Otherwise that many bytes form one frame.
void PtyServer::processInput()
{
    while (!input_.empty()) {
        int len = engine_.frameLength(mode_, input_);
        if (len < 0) {
            logBytes("rx", input_.data(), input_.size());
            log("note", "not answered: not a frame");
            input_.clear();
            return;
        }
        if (len == 0 || std::size_t(len) > input_.size()) {
            if (Clock::now() - lastInput_ > kPartialTimeout) {
                logBytes("rx", input_.data(), input_.size());
                log("note", "not answered: incomplete frame");
                input_.clear();
            }
            return;
        }
        Bytes frame(input_.begin(), input_.begin() + len);
        input_.erase(input_.begin(), input_.begin() + len);
        logBytes("rx", frame.data(), frame.size());
        // While babbling, frames are still taken off the buffer and logged, so later frames stay
        // aligned, but none is answered.
        if (babbleMs_ > 0) {
            log("note", "not answered: the device is babbling");
            continue;
        }
        // The request starts at its first byte or when the line frees, whichever is later. For
        // example, six bytes at 2400 baud hold the line for about 25 ms. Moving inputFirst_ to
        // lineFree_ places a second frame from the same buffer after this one.
        if (lineRate_) {
            // The request occupies the line for 10 bits a byte from its first byte on.
            auto begin = std::max(inputFirst_, lineFree_);
            lineFree_ = begin + std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(byteSeconds() * double(frame.size())));
            inputFirst_ = lineFree_;
        }
        Reply reply;
        std::string note;
        bool answered = engine_.handle(mode_, frame, reply, note);
        if (!answered) {
            log("note", "not answered: " + note);
            continue;
        }
        if (!note.empty())
            log("note", note);
        // A babbling reply starts the babble instead of queuing bytes; the first byte follows one
        // interval later, and only checkSpeed ends it.
        if (reply.babbleMs > 0) {
            babbleMs_ = reply.babbleMs;
            nextBabble_ = Clock::now() + std::chrono::milliseconds(babbleMs_);
            continue;
        }
        schedule(reply);
    }
}

// The first byte is due no earlier than delayMs from now, or with line rate than lineFree_ plus
// kLatency plus delayMs. It is also never due before the previous reply's last byte, so replies
// keep their order. Pieces are clamped to 1..n, and a gap comes before byte i when i*pieces/n
// steps up. For example, n=10 and pieces=3 give gaps before bytes 4 and 7, so pieces of 4, 3 and 3
// bytes.
void PtyServer::schedule(const Reply &reply)
{
    Pending p;
    p.bytes = reply.bytes;
    auto now = Clock::now();
    auto t = now + std::chrono::milliseconds(reply.delayMs);
    if (lineRate_)
        t = std::max(t, lineFree_ + kLatency + std::chrono::milliseconds(reply.delayMs));
    if (!output_.empty())
        t = std::max(t, output_.back().due.back());
    const std::size_t n = p.bytes.size();
    const int pieces = std::max(1, std::min<int>(reply.pieces, int(n)));
    const auto byteTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(byteSeconds()));
    for (std::size_t i = 0; i < n; ++i) {
        // Piece boundaries at i * pieces / n; each new piece waits gapMs.
        if (i > 0 && (i * std::size_t(pieces)) / n != ((i - 1) * std::size_t(pieces)) / n)
            t += std::chrono::milliseconds(reply.gapMs);
        // With line rate, each due time is when that byte has fully crossed the line, and
        // lineFree_ ends at the last byte.
        if (lineRate_)
            t += byteTime;
        p.due.push_back(t);
    }
    if (lineRate_)
        lineFree_ = t;
    output_.push_back(std::move(p));
    writeDue();
}

// Sends the front reply's prefix of bytes that are already due, allowing for partial writes. A
// reply is logged only once it is complete, and later replies wait behind an unfinished one.
void PtyServer::writeDue()
{
    auto now = Clock::now();
    while (!output_.empty()) {
        Pending &p = output_.front();
        std::size_t end = p.sent;
        while (end < p.bytes.size() && p.due[end] <= now)
            ++end;
        if (end > p.sent) {
            ssize_t w = ::write(master_, p.bytes.data() + p.sent, end - p.sent);
            if (w < 0)
                return; // full: try again on the next wakeup
            p.sent += std::size_t(w);
        }
        if (p.sent < p.bytes.size())
            return;
        logBytes("tx", p.bytes.data(), p.bytes.size());
        output_.pop_front();
    }
}

// Catches up on missed intervals one byte at a time; the byte value counts up and wraps at 255.
void PtyServer::babble()
{
    if (babbleMs_ <= 0)
        return;
    auto now = Clock::now();
    while (nextBabble_ <= now) {
        if (::write(master_, &babbleByte_, 1) != 1)
            return; // full: try again on the next wakeup
        ++babbleByte_;
        nextBabble_ += std::chrono::milliseconds(babbleMs_);
    }
}

// The poll timeout is at most 5 ms, so speed changes and partial-frame timeouts are noticed. It is
// shortened to the next babble byte or the next due reply byte, rounded up to whole milliseconds
// so poll does not wake early. Any poll error other than EINTR ends the loop.
void PtyServer::run(volatile const int *stop, volatile int *collect)
{
    while (!*stop) {
        if (collect && *collect) {
            *collect = 0;
            std::string note;
            engine_.collectKey(note);
            log("note", note);
        }
        int timeout = 5;
        if (babbleMs_ > 0) {
            auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(nextBabble_ - Clock::now()).count();
            timeout = int(std::max<long long>(0, std::min<long long>(timeout, wait)));
        }
        short events = POLLIN;
        if (!output_.empty()) {
            const Pending &p = output_.front();
            // writeDue pops every fully sent reply, including empty ones, so the front entry
            // always has an unsent byte at due[sent].
            auto wait = std::chrono::duration_cast<std::chrono::microseconds>(p.due[p.sent] - Clock::now()).count();
            if (wait <= 0)
                events |= POLLOUT; // due now: wake when the pty takes bytes (it may be full)
            else
                timeout = int(std::min<long long>(timeout, (wait + 999) / 1000));
        }
        pollfd pfd{master_, events, 0};
        int r = ::poll(&pfd, 1, timeout);
        if (r < 0 && errno != EINTR)
            break;
        // The processing steps run on every pass, whatever poll returned, because partial
        // timeouts, due bytes and babble are driven by time rather than by events.
        checkSpeed();
        if (r > 0 && (pfd.revents & POLLIN))
            readInput();
        processInput();
        writeDue();
        babble();
    }
}

} // namespace bhsim
