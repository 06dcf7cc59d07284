#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class DeviceWorker;
class QThread;
struct WorkerLink;
namespace Ui { class DeviceOperationDialog; }

// The modal progress dialog shared by the device operations: status line, progress bar,
// red-cross problem icon and Cancel, at a fixed size. A derived dialog gives the form its texts
// (setFormTexts, translated in the derived dialog's own context), stores its arguments, creates
// its worker and hands it to startWorker() from its constructor; the operation starts at once.
//
// The dialog never closes while its worker runs: Escape and the window's close button act
// as Cancel, and the dialog closes when the worker has finished, accepted when the worker set
// `success` and rejected otherwise. Return and Enter do nothing: a long download is cancelled
// only deliberately. Destroying the dialog while its worker still runs stops the worker and
// waits for it.
class DeviceOperationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DeviceOperationDialog(QWidget *parent = nullptr);
    ~DeviceOperationDialog() override;

    bool workerRunning() const { return worker != nullptr; }

    // Set by a worker that reports its outcome (given its address), read once it has finished.
    bool success = false;

public slots:
    // Called once the worker has emitted finished(); `worker` is already cleared. Accepts the
    // dialog when `success` is set, rejects it otherwise, and closes it.
    virtual void workerFinished();
    void updateProgress(int value);
    void setProgress(bool percentMode);
    void SetText(const QString &text, bool problem);
    void ErrorCritical(const QString &text);
    void ErrorInformation(const QString &text);
    void on_buttonCancel_clicked();

protected:
    // The texts of the shared form, translated by the derived dialog.
    void setFormTexts(const QString &cancel, const QString &waiting);
    // Clears `success`, moves the worker to a new thread, connects it and starts the thread.
    void startWorker(DeviceWorker *newWorker);
    // Connects the worker's information signal to the dialog; called by startWorker() in its
    // place among the connections. A pair whose information signal carries more arguments
    // overrides it.
    virtual void connectInformation(DeviceWorker *newWorker);
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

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
