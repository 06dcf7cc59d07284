#include "device/DeviceOperationDialog.h"

#include "app/Application.h"
#include "device/DeviceWorker.h"
#include "device/ThreadHandOver.h"
#include "device/WorkerLink.h"
#include "ui_DeviceOperationDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QThread>

DeviceOperationDialog::DeviceOperationDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::DeviceOperationDialog)
{
    ui->setupUi(this);
    setFixedSize(size());
    // Cancel is never the default button: Return pressed once too often must not end a
    // ten-minute download.
    ui->buttonCancel->setAutoDefault(false);
    ui->buttonCancel->setDefault(false);
    ui->progressBar->setMaximum(0);
    ui->progressBar->setVisible(true);
    ui->labelError->hide();
    title = QString::fromLatin1(Application::Title);
    setWindowTitle(title);
}

DeviceOperationDialog::~DeviceOperationDialog()
{
    // The worker may still write into memory this dialog's owner gave it: let it wind down
    // first. It never waits for this thread, so the wait ends with its next stop check.
    // While the lock is held the worker cannot get past its destructor's start, so it is
    // still whole here: its signals to this dialog are cut now, and its own destruction
    // later need not meet this one's.
    if (link) {
        std::unique_lock<std::mutex> lock(link->mutex);
        if (link->worker) {
            disconnect(link->worker, nullptr, this, nullptr);
            link->worker->stopWork();
            link->destroyed.wait(lock, [this] { return link->worker == nullptr; });
        }
    }
    delete ui;
}

void DeviceOperationDialog::setFormTexts(const QString &cancel, const QString &waiting)
{
    ui->buttonCancel->setText(cancel);
    ui->labelWaitingDallas->setText(waiting);
}

void DeviceOperationDialog::startWorker(DeviceWorker *newWorker)
{
    success = false;
    worker = newWorker;
    link = std::make_shared<WorkerLink>();
    link->worker = newWorker;
    newWorker->link = link;

    auto *thread = new QThread;
    newWorker->moveToThread(thread);

    connect(thread, &QThread::started, newWorker, &DeviceWorker::doWork);
    connect(thread, &QThread::started, newWorker, &DeviceWorker::endIfStillRunning);
    connect(newWorker, &DeviceWorker::finished, thread, &QThread::quit);
    connect(newWorker, &DeviceWorker::finished, newWorker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(newWorker, &DeviceWorker::finished, this, &DeviceOperationDialog::workerEnded);
    connect(newWorker, &DeviceWorker::updateProgress, this, &DeviceOperationDialog::updateProgress);
    connect(newWorker, &DeviceWorker::setProgress, this, &DeviceOperationDialog::setProgress);
    connect(newWorker, &DeviceWorker::ErrorCritical, this, &DeviceOperationDialog::ErrorCritical);
    connectInformation(newWorker);
    connect(newWorker, &DeviceWorker::SetText, this, &DeviceOperationDialog::SetText);

    thread->start();
}

void DeviceOperationDialog::connectInformation(DeviceWorker *newWorker)
{
    connect(newWorker, &DeviceWorker::ErrorInformation, this, &DeviceOperationDialog::ErrorInformation);
}

void DeviceOperationDialog::workerEnded()
{
    handOverAcquire(link.get());
    worker = nullptr;
    workerFinished();
}

void DeviceOperationDialog::workerFinished()
{
    // The worker has finished: `success` is final and reject() no longer means Cancel.
    if (success)
        accept();
    else
        reject();
    close();
}

void DeviceOperationDialog::updateProgress(int value)
{
    ui->progressBar->setValue(value);
}

void DeviceOperationDialog::setProgress(bool percentMode)
{
    ui->progressBar->setMaximum(percentMode ? 100 : 0);
}

void DeviceOperationDialog::SetText(const QString &text, bool problem)
{
    ui->labelWaitingDallas->setText(text);
    ui->progressBar->setVisible(!problem);
    ui->labelError->setVisible(problem);
}

void DeviceOperationDialog::ErrorCritical(const QString &text)
{
    QMessageBox::critical(this, title, text, QMessageBox::Ok);
}

void DeviceOperationDialog::ErrorInformation(const QString &text)
{
    QMessageBox::information(this, title, text, QMessageBox::Ok);
}

void DeviceOperationDialog::on_buttonCancel_clicked()
{
    requestStop();
}

void DeviceOperationDialog::requestStop()
{
    if (!link)
        return;
    std::lock_guard<std::mutex> lock(link->mutex);
    if (link->worker)
        link->worker->stopWork();
}

void DeviceOperationDialog::reject()
{
    if (worker) {
        requestStop();
        return;
    }
    QDialog::reject();
}

void DeviceOperationDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DeviceOperationDialog::closeEvent(QCloseEvent *event)
{
    if (worker) {
        requestStop();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
