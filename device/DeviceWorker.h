#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

struct WorkerLink;

// Base of the workers that run one device operation on a thread of their own.
// A worker is created without a parent, moved to its thread by its dialog, runs doWork()
// once and reports only through signals; it creates, uses and deletes its QSerialPort
// inside doWork(), on its own thread.
//
// Contract of doWork(): open the port (on failure ErrorCritical("Unable to open USB
// interface")); look at stopRequested before each exchange and in every loop pass, and on a
// stop close and delete the port and emit finished() with no message; on a failure close and
// delete the port and emit ErrorCritical; on success ErrorInformation("Done"). finished() is
// always emitted exactly once, last.
class DeviceWorker : public QObject
{
    Q_OBJECT

public:
    explicit DeviceWorker(const QString &portName);
    ~DeviceWorker() override;

    QString portName;
    std::atomic_bool stopRequested{false};

public slots:
    virtual void doWork() = 0;
    void stopWork();

signals:
    void finished();
    void updateProgress(int percent);
    void setProgress(bool percentMode);
    void ErrorCritical(const QString &text);
    void ErrorInformation(const QString &text);
    void SetText(const QString &text, bool problem);

protected:
    // setProgress(true), updateProgress(percent) and SetText(text, false).
    void reportProgress(int percent, const QString &text);

private:
    friend class DeviceOperationDialog;
    std::shared_ptr<WorkerLink> link;  // set by the dialog that runs this worker
};
