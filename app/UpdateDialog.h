#pragma once

#include <QDialog>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
namespace Ui { class UpdateDialog; }

// Downloads the update image into the user's Downloads folder, with a progress bar and a
// Cancel button. The download starts in the constructor; the dialog closes when it ends,
// after a message unless the user cancelled.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateDialog(QWidget *parent = nullptr);
    ~UpdateDialog() override;

public slots:
    void getDownloadData(qint64 bytesRead, qint64 totalBytes);
    void downloadFinished(QNetworkReply *reply);
    void on_pushButtonCancel_clicked();

    // Escape and the window's close button cancel like the Cancel button: the download never
    // outlives the dialog.
    void reject() override;

private:
    Ui::UpdateDialog *ui;
    QNetworkAccessManager *networkManager;
    QNetworkReply *reply = nullptr;
    QString messageTitle;
};
