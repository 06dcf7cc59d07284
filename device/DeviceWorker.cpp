#include "device/DeviceWorker.h"

#include "device/WorkerLink.h"

DeviceWorker::DeviceWorker(const QString &portName)
    : QObject(nullptr), portName(portName)
{
}

DeviceWorker::~DeviceWorker()
{
    if (link) {
        std::lock_guard<std::mutex> lock(link->mutex);
        link->worker = nullptr;
        link->destroyed.notify_all();
    }
}

void DeviceWorker::stopWork()
{
    stopRequested = true;
}

void DeviceWorker::reportProgress(int percent, const QString &text)
{
    emit setProgress(true);
    emit updateProgress(percent);
    emit SetText(text, false);
}
