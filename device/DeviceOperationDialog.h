#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class DeviceWorker;
class QThread;
struct WorkerLink;
namespace Ui { class DeviceOperationDialog; }

// The modal progress dialog shared by the device operations: status line, progress bar,
// red-cross problem icon and Cancel. A derived dialog stores its arguments, creates its
// worker and hands it to startWorker() from its constructor; the operation starts at once.
//
// The dialog never closes while its worker runs: Escape and the window's close button act
// as Cancel, and the dialog closes when the worker has finished. Destroying the dialog while
// its worker still runs stops the worker and waits for it.
class DeviceOperationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DeviceOperationDialog(QWidget *parent = nullptr);
    ~DeviceOperationDialog() override;

    bool workerRunning() const { return worker != nullptr; }

public slots:
    // Called once the worker has emitted finished(); `worker` is already cleared. The base
    // closes the dialog (a visible dialog is then rejected); an override sets the result
    // with accept() or reject() and closes.
    virtual void workerFinished();
    void updateProgress(int value);
    void setProgress(bool percentMode);
    void SetText(const QString &text, bool problem);
    void ErrorCritical(const QString &text);
    void ErrorInformation(const QString &text);
    void on_buttonCancel_clicked();

protected:
    // Moves the worker to a new thread, connects it and starts the thread.
    void startWorker(DeviceWorker *newWorker);
    // Connects the worker's information signal to the dialog; called by startWorker() in its
    // place among the connections. A pair whose information signal carries more arguments
    // overrides it.
    virtual void connectInformation(DeviceWorker *newWorker);
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

    Ui::DeviceOperationDialog *ui;
    QString portName;
    DeviceWorker *worker = nullptr;  // not owned: deletes itself when finished
    QString title;

private slots:
    void workerEnded();

private:
    // Asks the running worker, if it still exists, to stop at its next check.
    void requestStop();

    std::shared_ptr<WorkerLink> link;
};
