// Times the exports of the largest audit (a full lock trail of 5625 events and 250 keypad events)
// to PDF and to an Excel workbook. Each export runs in a process of its own, several times, so
// that each peak memory is its own; prints wall and processor times, pages and peak memory.
//
//   bench_export [--runs N] [--keep DIR] [--reference]
//       both exports, N runs each (default 5); --reference adds the same report laid out as one
//       rich-text document and cut into pages, the way a plain port of the report would do it
//   bench_export pdf|xlsx|reference FILE
//       one export to FILE (what each run executes)
//
// Paper follows the system locale's country (LC_ALL=it_IT.UTF-8 for A4). Processor time does not
// grow when other programs share the processors; the wall clock does.

#include "RealisticAudit.h"
#include "app/AppPaths.h"
#include "audit/EventTexts.h"
#include "documents/PdfExport.h"
#include "documents/ReportHtml.h"
#include "documents/TextPrinter.h"
#include "documents/XlsxExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocument>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

const QString Label = QStringLiteral("Download time and date: 01/06/2024 18.00.00");

long peakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The report as one rich-text document cut into bands of the page's height.
bool referencePdf(const QString &fileName, const QVector<EventTexts::EventRowTexts> &rows, QString *error)
{
    QString body;
    for (const EventTexts::EventRowTexts &row : rows)
        body += ReportHtml::row(row);
    TextPrinter printer;
    PdfExport::setUpPages(printer, fileName, Label);
    printer.setBodyText(ReportHtml::tableTemplate().arg(body));
    const bool written = printer.saveAsPdf(static_cast<const QTextDocument *>(nullptr), fileName);
    *error = printer.errorString();
    return written;
}

// One export in this process: prints "<wall ms> <processor ms> <peak kB> <kB before the export> <rows>".
int exportOnce(const QString &kind, const QString &fileName)
{
    QTemporaryDir settingsDir;
    AppPaths::setApplicationDir(settingsDir.path());
    EventList events = RealisticAudit::largestAudit();
    const QVector<EventTexts::EventRowTexts> rows = EventTexts::buildRows(events);
    const long before = peakRssKb();

    const double cpuBefore = cpuMs();
    QElapsedTimer timer;
    timer.start();
    QString error;
    bool written = false;
    if (kind == QLatin1String("pdf"))
        written = PdfExport::write(fileName, rows, Label, &error);
    else if (kind == QLatin1String("xlsx"))
        written = XlsxExport::write(fileName, rows, &error);
    else
        written = referencePdf(fileName, rows, &error);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    const double cpu = cpuMs() - cpuBefore;
    if (!written) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(fileName), qPrintable(error));
        return 1;
    }
    std::printf("%.1f %.1f %ld %ld %d\n", elapsed, cpu, peakRssKb(), before, int(rows.size()));
    return 0;
}

int pageCount(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    return bytes.count("/Type /Page") - bytes.count("/Type /Pages");
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QStringList kinds = {"pdf", "xlsx", "reference"};
    if (args.size() == 2 && kinds.contains(args[0]))
        return exportOnce(args[0], args[1]);

    int runs = 5;
    bool reference = false;
    QTemporaryDir scratch;
    QString keep = scratch.path();
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = qMax(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--keep") && i + 1 < args.size())
            keep = args[++i];
        else if (args[i] == QLatin1String("--reference"))
            reference = true;
    }

    std::printf("export of the largest audit, %d runs each\n", runs);
    const struct
    {
        const char *kind;
        const char *file;
        const char *goal;
    } exports[] = {{"pdf", "largest-audit.pdf", "goal: 900 ms, 100 MB"},
                   {"xlsx", "largest-audit.xlsx", "goal: 100 ms"},
                   {"reference", "largest-audit-richtext.pdf", "one rich-text document, for comparison"}};
    for (const auto &e : exports) {
        if (QLatin1String(e.kind) == QLatin1String("reference") && !reference)
            continue;
        const QString fileName = keep + QLatin1Char('/') + QLatin1String(e.file);
        QVector<double> times, cpuTimes;
        long peak = 0, before = 0;
        int rows = 0;
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QLatin1String(e.kind), fileName});
            child.waitForFinished(-1);
            const QStringList fields = QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char(' '));
            if (child.exitCode() != 0 || fields.size() != 5) {
                std::fprintf(stderr, "%s export failed: %s\n", e.kind, child.readAllStandardError().constData());
                return 1;
            }
            times << fields[0].toDouble();
            cpuTimes << fields[1].toDouble();
            peak = qMax(peak, fields[2].toLong());
            before = fields[3].toLong();
            rows = fields[4].toInt();
        }
        std::sort(times.begin(), times.end());
        std::sort(cpuTimes.begin(), cpuTimes.end());
        std::printf("%-9s %d rows: wall median %7.1f ms (best %7.1f), processor median %7.1f ms (best %7.1f); "
                    "peak memory %ld kB (%ld kB before the export); %lld bytes",
                    e.kind, rows, times[times.size() / 2], times.first(), cpuTimes[cpuTimes.size() / 2],
                    cpuTimes.first(), peak, before, QFile(fileName).size());
        if (QLatin1String(e.kind) != QLatin1String("xlsx"))
            std::printf(", %d pages", pageCount(fileName));
        std::printf("  (%s)\n", e.goal);
    }
    return 0;
}
