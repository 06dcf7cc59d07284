#include "device/DeviceOperationDialog.h"
#include "device/DeviceWorker.h"
#include "device/Protocol.h"
#include "device/SerialLink.h"
#include "testsupport/SimulatorProcess.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSerialPort>
#include <QThread>
#include <QtTest>
#include <atomic>

namespace {

// What a test worker does, and what the test learns from it. Owned by the test, so it
// outlives the worker and its thread.
struct Probe
{
    enum Plan { ThreeExchangesThenDone, ExchangeUntilNoAnswer, ExchangeUntilStopped, StatusSequence,
                ReturnsWithoutEnding };

    Plan plan = ThreeExchangesThenDone;
    std::atomic_int exchanges{0};
    std::atomic_bool stopSeen{false};
    std::atomic_bool portOnWorkerThread{false};
    std::atomic_bool workerDestroyed{false};
    std::atomic_bool threadDestroyed{false};
    std::atomic_int finishedSignals{0};
    std::atomic_int step{0};  // StatusSequence: raised by the test to let the worker go on
};

// A worker of the usual shape, written with the base's helpers: it writes its outcome
// through a pointer into its dialog on every pass, as a download writes its buffers.
class TestWorker : public DeviceWorker
{
    Q_OBJECT

public:
    TestWorker(const QString &portName, bool *success, Probe *probe)
        : DeviceWorker(portName), success(success), probe(probe)
    {
        connect(this, &DeviceWorker::finished, this, [probe] { ++probe->finishedSignals; }, Qt::DirectConnection);
    }
    ~TestWorker() override
    {
        probe->stopSeen = stopRequested.load();
        probe->workerDestroyed = true;
    }

public slots:
    void doWork() override
    {
        Probe *p = probe;
        connect(QThread::currentThread(), &QObject::destroyed, [p] { p->threadDestroyed = true; });
        *success = false;
        if (probe->plan == Probe::StatusSequence) {
            runStatusSequence();
            return;
        }
        if (probe->plan == Probe::ReturnsWithoutEnding)
            return;

        if (!openPortOrFail(false, QStringLiteral("Unable to open USB interface")))
            return;
        probe->portOnWorkerThread = port()->thread() == QThread::currentThread()
                                    && QThread::currentThread() != qApp->thread();
        Frame frame;
        frame.length = Protocol::VersionRequest(frame.bytes, sizeof frame.bytes, 0x15);
        Answer answer;
        for (int i = 0; i < 2000; ++i) {
            *success = false;
            if (stopIfRequested())
                return;
            reportProgress(i, QStringLiteral("Downloading audit..."));
            if (!requestOrFail(frame, answer, QStringLiteral("No answer from keypad")))
                return;
            ++probe->exchanges;
            if (probe->plan == Probe::ThreeExchangesThenDone && probe->exchanges == 3) {
                *success = true;
                finishWith(QStringLiteral("Done"));
                return;
            }
        }
        fail(QStringLiteral("the worker was never stopped"));
    }

private:
    bool waitForStep(int step)
    {
        for (int i = 0; i < 1000 && probe->step < step; ++i) {
            if (stopRequested)
                return false;
            QThread::msleep(5);
        }
        return probe->step >= step;
    }

    void runStatusSequence()
    {
        emit SetText(QStringLiteral("Place the key on the reader"), true);
        if (waitForStep(1)) {
            reportProgress(40, QStringLiteral("Reading key..."));
            if (waitForStep(2))
                finishWith(QStringLiteral("Done"));
        }
    }

    bool *success;
    Probe *probe;
};

// A dialog of the usual shape: it gives the form its texts and its worker the address of
// the base's success flag.
class TestDialog : public DeviceOperationDialog
{
    Q_OBJECT

public:
    TestDialog(const QString &port, Probe *probe) : DeviceOperationDialog(nullptr)
    {
        setFormTexts(QStringLiteral("Stop"), QStringLiteral("Waiting for the test..."));
        portName = port;
        startWorker(new TestWorker(portName, &success, probe));
    }

    void workerFinished() override
    {
        events << QStringLiteral("finished");
        ++finishedCalls;
        DeviceOperationDialog::workerFinished();
    }

    QStringList events;  // message boxes shown ("box: text") and the worker's end, in order
    int finishedCalls = 0;
};

// Adds "box: text" to a log whenever a message box is shown.
class MessageBoxShowLog : public QObject
{
public:
    explicit MessageBoxShowLog(QStringList *log) : log(log) { qApp->installEventFilter(this); }
    ~MessageBoxShowLog() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                log->append(QStringLiteral("box: ") + box->text());
        }
        return false;
    }

private:
    QStringList *log;
};

QByteArray keypadScenario(const QByteArray &faults = {})
{
    return "family corvane\nkeypad version 24\n" + faults;
}

QRect geometryOf(QWidget *dialog, const char *name)
{
    auto *widget = dialog->findChild<QWidget *>(QLatin1String(name));
    return widget ? widget->geometry() : QRect();
}

}  // namespace

class TestDeviceOperation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void form();
    void finalMessageBeforeDialogCloses_data();
    void finalMessageBeforeDialogCloses();
    void cancelInTheMiddle_data();
    void cancelInTheMiddle();
    void destroyingDialogStopsAndWaitsForWorker();
    void problemStatusSwapsProgressForCross();
    void returnKeyDoesNotCancel();
    void workerThatForgetsToEndIsEnded();
};

void TestDeviceOperation::initTestCase()
{
    TestSupport::useFreshApplicationDir();
}

void TestDeviceOperation::form()
{
    DeviceOperationDialog dialog;
    QCOMPARE(dialog.size(), QSize(420, 160));
    // Fixed: a maximized dialog would leave its fixed-geometry widgets in the top-left corner.
    QCOMPARE(dialog.minimumSize(), QSize(420, 160));
    QCOMPARE(dialog.maximumSize(), QSize(420, 160));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Brevant Harlen Audit"));
    QCOMPARE(geometryOf(&dialog, "buttonCancel"), QRect(172, 126, 75, 25));
    QCOMPARE(geometryOf(&dialog, "labelError"), QRect(190, 60, 40, 40));
    QCOMPARE(geometryOf(&dialog, "labelWaitingDallas"), QRect(9, 35, 401, 16));
    QCOMPARE(geometryOf(&dialog, "progressBar"), QRect(10, 60, 401, 21));
    QVERIFY(!dialog.layout());

    auto *cancel = dialog.findChild<QPushButton *>("buttonCancel");
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(!cancel->isDefault() && !cancel->autoDefault());
    QCOMPARE(cancel->minimumSize(), QSize(75, 25));
    QCOMPARE(cancel->maximumSize(), QSize(75, 25));
    auto *error = dialog.findChild<QLabel *>("labelError");
    QCOMPARE(error->minimumSize(), QSize(40, 40));
    QVERIFY(error->hasScaledContents());
    QVERIFY(error->text().isEmpty());
    QVERIFY(!error->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(dialog.findChild<QLabel *>("labelWaitingDallas")->text(), QStringLiteral("Waiting for Dallas key..."));
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(bar->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    dialog.show();
    QVERIFY(bar->isVisible());
    QVERIFY(!error->isVisible());
    // With no worker running, Escape closes the dialog as usual.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestDeviceOperation::finalMessageBeforeDialogCloses_data()
{
    QTest::addColumn<QByteArray>("faults");
    QTest::addColumn<bool>("openable");
    QTest::addColumn<int>("plan");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("result");
    QTest::newRow("done") << QByteArray() << true << int(Probe::ThreeExchangesThenDone) << "Done"
                          << int(QDialog::Accepted);
    QTest::newRow("no answer") << QByteArray("fault silent keypad skip=2\n") << true
                               << int(Probe::ExchangeUntilNoAnswer) << "No answer from keypad"
                               << int(QDialog::Rejected);
    // The box names the port and says what to do.
    QTest::newRow("port does not open")
        << QByteArray() << false << int(Probe::ThreeExchangesThenDone)
        << "Unable to open USB interface\n/dev/bh-no-such-port: the port does not exist. The interface may have "
           "been unplugged: plug it in and press the refresh button."
        << int(QDialog::Rejected);
}

// The worker emits its message and then finished(): the box is up before the dialog handles
// the end, and the dialog closes once the box is answered. Worker and thread delete themselves.
void TestDeviceOperation::finalMessageBeforeDialogCloses()
{
    QFETCH(QByteArray, faults);
    QFETCH(bool, openable);
    QFETCH(int, plan);
    QFETCH(QString, message);
    QFETCH(int, result);
    SimulatorProcess sim;
    if (!SimulatorProcess::available())
        QSKIP("the device simulator is not built");
    QVERIFY2(sim.start(keypadScenario(faults)), qPrintable(sim.errorString()));

    Probe probe;
    probe.plan = Probe::Plan(plan);
    const QString port = openable ? sim.slavePath() : QStringLiteral("/dev/bh-no-such-port");
    TestDialog dialog(port, &probe);
    MessageBoxShowLog showLog(&dialog.events);
    int execResult = -1;
    const QStringList texts = TestSupport::answerMessageBoxes([&] { execResult = dialog.exec(); });

    QCOMPARE(texts, QStringList{message});
    QCOMPARE(dialog.events, (QStringList{QStringLiteral("box: ") + message, QStringLiteral("finished")}));
    QCOMPARE(dialog.finishedCalls, 1);
    QCOMPARE(int(probe.finishedSignals), 1);
    QCOMPARE(execResult, result);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.workerRunning());
    QTRY_VERIFY(probe.workerDestroyed);
    QTRY_VERIFY(probe.threadDestroyed);
    if (openable)
        QVERIFY(probe.portOnWorkerThread);
}

void TestDeviceOperation::cancelInTheMiddle_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("Escape key") << "escape";
    QTest::newRow("window close button") << "close";
}

// However the user asks, the dialog stays up until the worker has wound down after its
// current exchange, then closes rejected and without a message.
void TestDeviceOperation::cancelInTheMiddle()
{
    QFETCH(QString, how);
    SimulatorProcess sim;
    if (!SimulatorProcess::available())
        QSKIP("the device simulator is not built");
    QVERIFY2(sim.start(keypadScenario()), qPrintable(sim.errorString()));

    Probe probe;
    probe.plan = Probe::ExchangeUntilStopped;
    TestDialog dialog(sim.slavePath(), &probe);
    MessageBoxShowLog showLog(&dialog.events);
    bool stayedOpen = false;
    int exchangesAtCancel = -1;
    QTimer trigger;
    trigger.setInterval(5);
    connect(&trigger, &QTimer::timeout, [&] {
        if (probe.exchanges < 3 || exchangesAtCancel >= 0)
            return;
        exchangesAtCancel = probe.exchanges;
        if (how == "cancel")
            QTest::mouseClick(dialog.findChild<QPushButton *>("buttonCancel"), Qt::LeftButton);
        else if (how == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        stayedOpen = dialog.isVisible() && dialog.workerRunning();
    });
    trigger.start();
    int execResult = -1;
    const QStringList texts = TestSupport::answerMessageBoxes([&] { execResult = dialog.exec(); });
    trigger.stop();

    QVERIFY(exchangesAtCancel >= 3);
    QVERIFY(stayedOpen);
    QVERIFY(texts.isEmpty());
    QCOMPARE(dialog.events, QStringList{QStringLiteral("finished")});
    QCOMPARE(execResult, int(QDialog::Rejected));
    QVERIFY2(probe.exchanges - exchangesAtCancel <= 1, "the stop takes effect after the exchange in progress");
    QTRY_VERIFY(probe.workerDestroyed);
    QVERIFY(probe.stopSeen);
    QTRY_VERIFY(probe.threadDestroyed);
}

// The worker writes into its dialog until it ends: a dialog destroyed early stops it and
// waits, so nothing is written into freed memory (AddressSanitizer watches this one).
void TestDeviceOperation::destroyingDialogStopsAndWaitsForWorker()
{
    SimulatorProcess sim;
    if (!SimulatorProcess::available())
        QSKIP("the device simulator is not built");
    QVERIFY2(sim.start(keypadScenario()), qPrintable(sim.errorString()));

    Probe probe;
    probe.plan = Probe::ExchangeUntilStopped;
    auto *dialog = new TestDialog(sim.slavePath(), &probe);
    QTRY_VERIFY(probe.exchanges >= 2);
    delete dialog;
    QVERIFY(probe.stopSeen);
    QVERIFY(probe.workerDestroyed);
    QTRY_VERIFY(probe.threadDestroyed);
}

void TestDeviceOperation::problemStatusSwapsProgressForCross()
{
    Probe probe;
    probe.plan = Probe::StatusSequence;
    TestDialog dialog(QString(), &probe);
    auto *label = dialog.findChild<QLabel *>("labelWaitingDallas");
    auto *error = dialog.findChild<QLabel *>("labelError");
    auto *bar = dialog.findChild<QProgressBar *>("progressBar");
    // The derived dialog's own texts, until the worker's first status.
    QCOMPARE(label->text(), QStringLiteral("Waiting for the test..."));
    QCOMPARE(dialog.findChild<QPushButton *>("buttonCancel")->text(), QStringLiteral("Stop"));

    dialog.open();
    QTRY_COMPARE(label->text(), QStringLiteral("Place the key on the reader"));
    QVERIFY(error->isVisible());
    QVERIFY(!bar->isVisible());

    probe.step = 1;
    QTRY_COMPARE(label->text(), QStringLiteral("Reading key..."));
    QVERIFY(!error->isVisible());
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 40);

    const QStringList texts = TestSupport::answerMessageBoxes([&] {
        probe.step = 2;
        QTRY_VERIFY(!dialog.isVisible());
    });
    QCOMPARE(texts, QStringList{QStringLiteral("Done")});
    QTRY_VERIFY(probe.workerDestroyed);
    QTRY_VERIFY(probe.threadDestroyed);
}

// Return or Enter pressed while a download runs (once too often in the device choice, or with
// the focus on Cancel) must not end it: only a deliberate Cancel does.
void TestDeviceOperation::returnKeyDoesNotCancel()
{
    SimulatorProcess sim;
    if (!SimulatorProcess::available())
        QSKIP("the device simulator is not built");
    QVERIFY2(sim.start(keypadScenario()), qPrintable(sim.errorString()));

    Probe probe;
    probe.plan = Probe::ExchangeUntilStopped;
    TestDialog dialog(sim.slavePath(), &probe);
    int exchangesAfterKeys = -1;
    bool openAfterKeys = false;
    QTimer keys;
    keys.setInterval(5);
    connect(&keys, &QTimer::timeout, [&] {
        if (probe.exchanges < 2 || exchangesAfterKeys >= 0)
            return;
        auto *cancel = dialog.findChild<QPushButton *>("buttonCancel");
        cancel->setFocus();
        for (QWidget *target : {static_cast<QWidget *>(&dialog), static_cast<QWidget *>(cancel)}) {
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
        }
        openAfterKeys = dialog.isVisible();
        exchangesAfterKeys = probe.exchanges;
        QTimer::singleShot(100, &dialog, [&] {
            // Still running well after the keys: now cancel it for real.
            QVERIFY(probe.exchanges > exchangesAfterKeys);
            QVERIFY(!probe.stopSeen);
            QTest::mouseClick(dialog.findChild<QPushButton *>("buttonCancel"), Qt::LeftButton);
        });
    });
    keys.start();
    const QStringList texts = TestSupport::answerMessageBoxes([&] { dialog.exec(); });
    keys.stop();

    QVERIFY(openAfterKeys);
    QVERIFY(texts.isEmpty());
    QTRY_VERIFY(probe.workerDestroyed);
    QTRY_VERIFY(probe.threadDestroyed);
    QVERIFY(probe.stopSeen);
    QVERIFY(probe.exchanges > exchangesAfterKeys);
}

// A worker whose doWork() returns without ending the operation is ended by the base: its
// dialog still closes, and finished() comes exactly once.
void TestDeviceOperation::workerThatForgetsToEndIsEnded()
{
    Probe probe;
    probe.plan = Probe::ReturnsWithoutEnding;
    TestDialog dialog(QString(), &probe);
    int execResult = -1;
    const QStringList texts = TestSupport::answerMessageBoxes([&] { execResult = dialog.exec(); });
    QVERIFY(texts.isEmpty());
    QCOMPARE(execResult, int(QDialog::Rejected));
    QCOMPARE(dialog.finishedCalls, 1);
    QTRY_VERIFY(probe.workerDestroyed);
    QTRY_VERIFY(probe.threadDestroyed);
    QCOMPARE(int(probe.finishedSignals), 1);
}

QTEST_MAIN(TestDeviceOperation)
#include "tst_deviceoperation.moc"
