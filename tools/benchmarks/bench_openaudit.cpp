// Times opening the largest direct audit file (5625 lock events, a full time-lock programme and
// the identification texts) in the main window, from the file on disk to the filled events
// table, Configuration tab and Time Lock tab: the path of the Open button once its dialog has
// named the file. Prints the time of each stage of one opening, the best and median of whole
// openings, and the peak memory. Run it with QT_QPA_PLATFORM=offscreen (the default here).
//
//   bench_openaudit [rounds]   (default 30)

#include "RealisticAudit.h"
#include "app/AppPaths.h"
#include "app/MainWindow.h"
#include "documents/AuditFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A weekly programme with two windows a weekday, periods and daylight-saving dates, as a
// keypad in use holds them.
void fillTimeLock(AuditState &audit)
{
    for (unsigned char *weekly : {audit.timeLockBuffer1, audit.timeLockBuffer2, audit.timeLockBuffer3}) {
        for (int day = 1; day <= 5; ++day) {
            const unsigned char windows[8] = {0, 8, 0, 12, 30, 13, 0, 18};
            std::memcpy(weekly + 16 * day, windows, sizeof windows);
        }
    }
    for (int i = 0; i < 30; ++i) {
        const unsigned char period[8] = {static_cast<unsigned char>(1 + i % 28), static_cast<unsigned char>(0x10 | (1 + i % 12)),
                                         0, 18, static_cast<unsigned char>(2 + i % 27),
                                         static_cast<unsigned char>(0x80 | (1 + i % 12)), 0, 7};
        std::memcpy(audit.closingBuffer + 8 * i, period, sizeof period);
        std::memcpy(audit.openingBuffer + 8 * i, period, sizeof period);
    }
    for (int year = 0; year < 31; ++year) {
        const unsigned char entry[5] = {29, 3, 25, 10, static_cast<unsigned char>(25 + year)};
        std::memcpy(audit.dstBuffer + 5 * year, entry, sizeof entry);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    QTemporaryDir dir;
    AppPaths::setApplicationDir(dir.path());

    const long before = peakRssKb();
    MainWindow window(nullptr, [] { return QStringList(); });
    window.show();
    app.processEvents();
    const long windowKb = peakRssKb();

    // The file: a full lock download with its programme, saved as the Save button does.
    {
        AuditState audit;
        RealisticAudit::fillBuffer(audit.eventBuffer, EventRecordCount, 2024);
        fillTimeLock(audit);
        const char report[] = "KEYPAD v4.02 KPD200  15/03/21";
        std::memcpy(audit.configBuffer + 6, report, sizeof report - 1);
        audit.directAudit = true;
        QString error;
        const QString label = QStringLiteral("Download time and date: 01/06/2024 18.00.00");
        if (!AuditFile::save(dir.filePath("largest.aud"), AuditFile::capture(audit, label, AuditFile::LockDeviceCode),
                             &error)) {
            std::fprintf(stderr, "cannot write the audit file: %s\n", qPrintable(error));
            return 1;
        }
    }
    const QString path = dir.filePath("largest.aud");

    // One opening, stage by stage, as OpenAuditFile runs them.
    {
        QElapsedTimer timer;
        auto stage = [&timer](const char *name) {
            std::printf("  %-34s %7.2f ms\n", name, timer.nsecsElapsed() / 1e6);
            timer.restart();
        };
        window.ResetContent();
        timer.start();
        AuditFile::Content content;
        AuditFileReader reader;
        reader.readFile(path, content);
        stage("read the file, MD5");
        AuditFile::restore(content, window);
        stage("restore the buffers");
        window.ParseEvents(content.deviceCode);
        stage("decode the events");
        window.ParseTimeLock();
        stage("time-lock tables");
        window.ParseConfig();
        stage("configuration tab");
        window.MergeEvents();
        window.FilterEvents();
        stage("merge, dynamic users");
        window.ParseListView();
        stage("events table, filter choices");
    }

    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        window.ResetContent();
        app.processEvents();
        QElapsedTimer timer;
        timer.start();
        if (!window.OpenAuditFile(path)) {
            std::fprintf(stderr, "the file did not open\n");
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
        app.processEvents();
    }
    std::sort(times.begin(), times.end());
    const int rows = window.findChild<QTableWidget *>(QStringLiteral("tableWidget"))->rowCount();
    std::printf("open %d events (file to filled window), %d rounds: best %.1f ms, median %.1f ms, worst %.1f ms\n",
                rows, rounds, times.front(), times[times.size() / 2], times.back());
    std::printf("peak memory: %ld kB at start, %ld kB with the window, %ld kB after the openings\n", before, windowKb,
                peakRssKb());
    return 0;
}
