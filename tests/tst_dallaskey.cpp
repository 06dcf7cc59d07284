#include "acquisition/DallasKeyWorker.h"
#include "acquisition/ReadDallasDialog.h"
#include "acquisition/WriteDallasDialog.h"
#include "device/Protocol.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Writing and reading a Dallas key through the progress dialogs, against the device simulator's
// key reader: the wait for a key of the audit-key family, the pages and their addresses, what
// reaches the key or the image, and every way a transfer can end.
class TestDallasKey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pageProgress_data();
    void pageProgress();
    void transfer_data();
    void transfer();
    void cancel_data();
    void cancel();
    void portThatCannotBeOpened_data();
    void portThatCannotBeOpened();
};

namespace {

using Code = Protocol::Code;

constexpr int KeySize = 8192;
constexpr int PageSize = 32;
constexpr char Untouched = char(0xA5);  // the caller's image before a read

enum Direction { Write, Read };

// A key memory whose pages all differ: what a read must bring back byte for byte.
QByteArray patternedKey()
{
    QByteArray key(KeySize, '\0');
    for (int i = 0; i < KeySize; ++i)
        key[i] = char((i * 7 + i / 256 * 13) & 0xFF);
    return key;
}

// An image to write, different from the patterned key and from a blank one.
QByteArray imageToWrite()
{
    QByteArray image(KeySize, '\0');
    for (int i = 0; i < KeySize; ++i)
        image[i] = char((i * 11 + i / 256 + 1) & 0xFF);
    return image;
}

// What one transfer left behind.
struct Outcome
{
    int result = -1;
    QStringList messages;
    bool outcome = true;     // the read dialog's outcome flag (set true before, cleared by the dialog)
    QStringList statuses;    // each state of the status line: "text|bar" or "text|cross", when it changed
    QList<int> progress;     // the progress bar's values, in order
    QByteArray image;        // the caller's image afterwards
};

// Records each state the dialog's status line goes through. Every change comes with a queued
// call from the worker, so the state seen just before each such call, and at the end, is every
// state there was.
class StatusRecorder : public QObject
{
public:
    explicit StatusRecorder(QDialog *dialog)
        : label(dialog->findChild<QLabel *>("labelWaitingDallas")),
          cross(dialog->findChild<QLabel *>("labelError")),
          bar(dialog->findChild<QProgressBar *>("progressBar"))
    {
        dialog->installEventFilter(this);
    }

    void record()
    {
        const QString state = label->text() + (!cross->isHidden() && bar->isHidden()   ? "|cross"
                                               : cross->isHidden() && !bar->isHidden() ? "|bar"
                                                                                       : "|both or none");
        if (states.isEmpty() || states.last() != state)
            states << state;
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall)
            record();
        return false;
    }

    QStringList states;

private:
    QLabel *label;
    QLabel *cross;
    QProgressBar *bar;
};

// Runs one transfer of `pages` pages through its dialog, answering the message boxes;
// `whileRunning` is called every 10 ms while the dialog is open.
Outcome transfer(Direction direction, const QString &port, int pages, const QByteArray &image,
                 const std::function<void(QDialog &)> &whileRunning = {})
{
    Outcome out;
    out.image = image;
    auto *bytes = reinterpret_cast<unsigned char *>(out.image.data());
    std::unique_ptr<QDialog> dialog;
    if (direction == Write)
        dialog = std::make_unique<WriteDallasDialog>(nullptr, port, bytes, pages);
    else
        dialog = std::make_unique<ReadDallasDialog>(nullptr, port, bytes, pages, &out.outcome);
    StatusRecorder recorder(dialog.get());
    auto *bar = dialog->findChild<QProgressBar *>("progressBar");
    QObject::connect(bar, &QProgressBar::valueChanged, [&out](int value) { out.progress << value; });
    QTimer poll;
    if (whileRunning) {
        QObject::connect(&poll, &QTimer::timeout, [&] { whileRunning(*dialog); });
        poll.start(10);
    }
    out.messages = TestSupport::answerMessageBoxes([&] { out.result = dialog->exec(); });
    recorder.record();
    out.statuses = recorder.states;
    return out;
}

// The page frames the simulator received, in order.
QList<QByteArray> pageFrames(const SimulatorProcess &sim, unsigned char command)
{
    QList<QByteArray> frames;
    for (const QByteArray &frame : sim.frames(QStringLiteral("rx"), QStringLiteral("iface")))
        if (frame.size() >= 2 && quint8(frame.at(1)) == command)
            frames << frame;
    return frames;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString hexDifference(const QByteArray &actual, const QByteArray &expected)
{
    for (int i = 0; i < qMax(actual.size(), expected.size()); ++i)
        if (i >= actual.size() || i >= expected.size() || actual[i] != expected[i])
            return QStringLiteral("first difference at byte %1 (page %2) of %3/%4: %5 instead of %6")
                .arg(i)
                .arg(i / PageSize)
                .arg(actual.size())
                .arg(expected.size())
                .arg(QString::fromLatin1(actual.mid(i, 8).toHex(' ')), QString::fromLatin1(expected.mid(i, 8).toHex(' ')));
    return QString();
}

const QString Waiting = QStringLiteral("Waiting for Dallas key...|bar");
const QString NotValid = QStringLiteral("Dallas key not valid|cross");
const QString Writing = QStringLiteral("Writing Dallas key...|bar");
const QString Reading = QStringLiteral("Reading Dallas key...|bar");

}  // namespace

void TestDallasKey::initTestCase()
{
    TestSupport::useFreshApplicationDir();
    if (!SimulatorProcess::available())
        QSKIP("device simulator not built");
    // The simulator writes each answer at once and whole: a short quiet gap keeps the 256
    // exchanges of a whole key quick.
    SetQuietGapForTesting(5);
}

void TestDallasKey::pageProgress_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("percent");

    QTest::newRow("first of 256") << 0 << 256 << 0;
    QTest::newRow("third of 256") << 2 << 256 << 0;
    QTest::newRow("fourth of 256") << 3 << 256 << 1;
    QTest::newRow("middle of 256") << 128 << 256 << 50;
    QTest::newRow("next to last of 256") << 254 << 256 << 99;
    QTest::newRow("last of 256") << 255 << 256 << 100;
    QTest::newRow("first of 2") << 0 << 2 << 0;
    QTest::newRow("last of 2") << 1 << 2 << 100;
    QTest::newRow("the only page") << 0 << 1 << 100;
}

void TestDallasKey::pageProgress()
{
    QFETCH(int, page);
    QFETCH(int, pages);
    QFETCH(int, percent);
    QCOMPARE(DallasKeyWorker::pageProgress(page, pages), percent);
}

void TestDallasKey::transfer_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("scenario");   // %1: the patterned key image's file
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("statuses");
    QTest::addColumn<int>("presences");      // presence requests sent
    QTest::addColumn<int>("pagesSent");      // page requests sent
    QTest::addColumn<int>("pagesTaken");     // pages that reached the key (write) or the image (read)

    const QString key = QStringLiteral("key family 0x0C image %1\n");
    const QStringList done = {"Done"};
    const QStringList comm = {"Communication error"};

    QTest::newRow("write a whole key") << int(Write) << key << 256 << done << QStringList{Waiting, Writing} << 1
                                       << 256 << 256;
    QTest::newRow("read a whole key") << int(Read) << key << 256 << done << QStringList{Waiting, Reading} << 1 << 256
                                      << 256;
    QTest::newRow("write one page") << int(Write) << key << 1 << done << QStringList{Waiting, Writing} << 1 << 1 << 1;
    QTest::newRow("read nothing") << int(Read) << key << 0 << done << QStringList{Waiting, Reading} << 1 << 0 << 0;

    // The status line follows what lies on the reader until a suitable key comes.
    QTest::newRow("write: no key, then a key") << int(Write) << "key none\nkey change after 3 family 0x0C\n" << 12
                                               << done << QStringList{Waiting, Writing} << 4 << 12 << 12;
    QTest::newRow("read: a key of family 0x0D, then a good one")
        << int(Read) << "key family 0x0D\nkey change after 3 family 0x0C image %1\n" << 12 << done
        << QStringList{Waiting, NotValid, Reading} << 4 << 12 << 12;
    QTest::newRow("write: a wrong key, none, then a good one")
        << int(Write) << "key family 0x0D\nkey change after 2 none\nkey change after 5 family 0x0C\n" << 12 << done
        << QStringList{Waiting, NotValid, Waiting, Writing} << 6 << 12 << 12;

    // The reader is asked once: a presence request not answered, or answered with another
    // length, ends the operation.
    QTest::newRow("presence not answered") << int(Write) << key + "fault silent interface CheckPresence\n" << 12
                                           << comm << QStringList{Waiting} << 1 << 0 << 0;
    QTest::newRow("presence answered with 6 bytes")
        << int(Read) << "key none\nfault oversize interface CheckPresence length=6\n" << 12 << comm
        << QStringList{Waiting} << 1 << 0 << 0;
    QTest::newRow("presence answered with 3 bytes after a wait")
        << int(Read) << "key none\nfault truncate interface CheckPresence length=3 skip=2\n" << 12 << comm
        << QStringList{Waiting} << 3 << 0 << 0;

    // A page write is acknowledged with exactly three bytes; none is sent twice. (The
    // simulated interface stores a page before it answers.)
    QTest::newRow("write: page 10 not acknowledged")
        << int(Write) << key + "fault silent interface WriteDallas skip=9 count=1\n" << 256 << comm
        << QStringList{Waiting, Writing} << 1 << 10 << 10;
    QTest::newRow("write: acknowledgement of 4 bytes")
        << int(Write) << key + "fault oversize interface WriteDallas length=4 skip=2 count=1\n" << 12 << comm
        << QStringList{Waiting, Writing} << 1 << 3 << 3;
    QTest::newRow("write: acknowledgement of 2 bytes")
        << int(Write) << key + "fault truncate interface WriteDallas length=2 count=1\n" << 12 << comm
        << QStringList{Waiting, Writing} << 1 << 1 << 1;

    // A page read takes answer bytes 2..33: an answer that does not carry them all fails the
    // page, and nothing of it reaches the image.
    QTest::newRow("read: page 6 answered with 33 bytes")
        << int(Read) << key + "fault truncate interface ReadDallas length=33 skip=5 count=1\n" << 12 << comm
        << QStringList{Waiting, Reading} << 1 << 6 << 5;
    QTest::newRow("read: page 1 answered with 5 bytes")
        << int(Read) << key + "fault truncate interface ReadDallas length=5 count=1\n" << 12 << comm
        << QStringList{Waiting, Reading} << 1 << 1 << 0;
    QTest::newRow("read: page 8 answered with its 34 data bytes only")
        << int(Read) << key + "fault truncate interface ReadDallas length=34 skip=7 count=1\n" << 12 << done
        << QStringList{Waiting, Reading} << 1 << 12 << 12;
    QTest::newRow("read: answers of 100 bytes") << int(Read) << key + "fault oversize interface ReadDallas length=100\n"
                                                << 256 << done << QStringList{Waiting, Reading} << 1 << 256 << 256;
    QTest::newRow("read: page 4 not answered")
        << int(Read) << key + "fault silent interface ReadDallas skip=3 count=1\n" << 12 << comm
        << QStringList{Waiting, Reading} << 1 << 4 << 3;
}

void TestDallasKey::transfer()
{
    QFETCH(int, direction);
    QFETCH(QString, scenario);
    QFETCH(int, pages);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, statuses);
    QFETCH(int, presences);
    QFETCH(int, pagesSent);
    QFETCH(int, pagesTaken);

    QTemporaryDir dir;
    const QString keyFile = dir.filePath("key.bin");
    const QString savedFile = dir.filePath("saved.bin");
    QFile file(keyFile);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(patternedKey()) == KeySize);
    file.close();

    SimulatorProcess sim;
    const QString text = QString(scenario).replace(QLatin1String("%1"), keyFile) + "key save " + savedFile + '\n';
    QVERIFY2(sim.start(text.toLocal8Bit()), qPrintable(sim.errorString()));

    const QByteArray before = direction == Write ? imageToWrite() : QByteArray(KeySize, Untouched);
    const Outcome out = ::transfer(Direction(direction), sim.slavePath(), pages, before);

    const bool succeeded = messages == QStringList{"Done"};
    QCOMPARE(out.messages, messages);
    QCOMPARE(out.result, int(succeeded ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(out.statuses, statuses);
    QCOMPARE(pageFrames(sim, Code::CheckPresence).size(), presences);

    // Page p goes to key address 32 p, high byte first, in order.
    const QList<QByteArray> frames = pageFrames(sim, direction == Write ? Code::WriteDallas : Code::ReadDallas);
    QCOMPARE(frames.size(), pagesSent);
    for (int p = 0; p < frames.size(); ++p) {
        const QByteArray &frame = frames[p];
        QCOMPARE(frame.size(), direction == Write ? 38 : 6);
        QCOMPARE(quint8(frame[2]) << 8 | quint8(frame[3]), PageSize * p);
        QCOMPARE(quint8(frame[4]), quint8(PageSize));
        if (direction == Write)
            QCOMPARE(frame.mid(5, PageSize).toHex(' '), before.mid(PageSize * p, PageSize).toHex(' '));
    }
    if (pagesSent == 256) {
        QCOMPARE(frames[9].mid(2, 2).toHex(' '), QByteArray("01 20"));
        QCOMPARE(frames[255].mid(2, 2).toHex(' '), QByteArray("1f e0"));
    }

    if (direction == Write) {
        // The key holds the pages acknowledged or not, as far as the interface stored them, and
        // its earlier contents beyond. Nothing was written into the caller's image.
        const QByteArray keyBefore = scenario.contains("image %1") ? patternedKey() : QByteArray(KeySize, 0x55);
        const QByteArray expected = before.left(PageSize * pagesTaken) + keyBefore.mid(PageSize * pagesTaken);
        const QByteArray saved = pagesSent > 0 ? readFile(savedFile) : keyBefore;
        QVERIFY2(saved == expected, qPrintable(hexDifference(saved, expected)));
        QCOMPARE(out.image, before);
    } else {
        QCOMPARE(out.outcome, succeeded);
        const QByteArray expected = patternedKey().left(PageSize * pagesTaken) + before.mid(PageSize * pagesTaken);
        QVERIFY2(out.image == expected, qPrintable(hexDifference(out.image, expected)));
    }

    // The bar shows each page's share, up to 100 for the last page of a whole transfer.
    if (succeeded && pages == 256) {
        QList<int> percents;
        for (int percent = 0; percent <= 100; ++percent)
            percents << percent;
        QCOMPARE(out.progress, percents);
    } else if (succeeded && pages == 1) {
        QCOMPARE(out.progress, QList<int>{100});
    }
}

void TestDallasKey::cancel_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QByteArray>("scenario");
    QTest::addColumn<int>("afterPercent");  // Cancel once the bar shows this much; -1: while waiting
    QTest::addColumn<QString>("status");    // the status line when Cancel is clicked

    QTest::newRow("write, waiting for a key") << int(Write) << QByteArray("key none\n") << -1 << Waiting;
    QTest::newRow("read, with a wrong key") << int(Read) << QByteArray("key family 0x0D\n") << -1 << NotValid;
    QTest::newRow("write, transferring") << int(Write) << QByteArray("key family 0x0C\n") << 10 << Writing;
    QTest::newRow("read, transferring") << int(Read) << QByteArray("key family 0x0C\n") << 10 << Reading;
}

// Cancel ends the operation at its next check, without a message, and nothing more is sent.
void TestDallasKey::cancel()
{
    QFETCH(int, direction);
    QFETCH(QByteArray, scenario);
    QFETCH(int, afterPercent);
    QFETCH(QString, status);

    SimulatorProcess sim;
    QVERIFY2(sim.start(scenario), qPrintable(sim.errorString()));

    QString statusAtCancel;
    const Outcome out = ::transfer(Direction(direction), sim.slavePath(), 256, QByteArray(KeySize, Untouched),
                                   [&](QDialog &dialog) {
        if (!statusAtCancel.isEmpty())
            return;
        auto *bar = dialog.findChild<QProgressBar *>("progressBar");
        auto *label = dialog.findChild<QLabel *>("labelWaitingDallas");
        const bool waitedEnough = afterPercent < 0 ? pageFrames(sim, Code::CheckPresence).size() >= 3
                                                   : bar->maximum() == 100 && bar->value() >= afterPercent;
        if (!waitedEnough || (afterPercent < 0 && label->text() + (bar->isHidden() ? "|cross" : "|bar") != status))
            return;
        statusAtCancel = label->text() + (bar->isHidden() ? "|cross" : "|bar");
        QTest::mouseClick(dialog.findChild<QPushButton *>("buttonCancel"), Qt::LeftButton);
    });

    QCOMPARE(statusAtCancel, status);
    QCOMPARE(out.messages, QStringList());
    QCOMPARE(out.result, int(QDialog::Rejected));
    if (direction == Read)
        QCOMPARE(out.outcome, false);
    const int pagesSent = pageFrames(sim, direction == Write ? Code::WriteDallas : Code::ReadDallas).size();
    if (afterPercent < 0)
        QCOMPARE(pagesSent, 0);
    else
        QVERIFY2(pagesSent > 0 && pagesSent < 256, qPrintable(QString::number(pagesSent)));
}

void TestDallasKey::portThatCannotBeOpened_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("write") << int(Write);
    QTest::newRow("read") << int(Read);
}

void TestDallasKey::portThatCannotBeOpened()
{
    QFETCH(int, direction);
    const QByteArray before(KeySize, Untouched);
    const Outcome out = ::transfer(Direction(direction), QStringLiteral("/nonexistent/bh-interface"), 256, before);

    QCOMPARE(out.messages.size(), 1);
    QVERIFY2(out.messages.first().startsWith(QStringLiteral("Unable to open USB interface\n/nonexistent/bh-interface: ")),
             qPrintable(out.messages.first()));
    QCOMPARE(out.result, int(QDialog::Rejected));
    if (direction == Read)
        QCOMPARE(out.outcome, false);
    QCOMPARE(out.image, before);
}

QTEST_MAIN(TestDallasKey)
#include "tst_dallaskey.moc"
