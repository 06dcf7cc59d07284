#include "app/UpdateDialog.h"
#include "ui_UpdateDialog.h"

#include "app/Application.h"
#include "app/UpdateRequest.h"
#include "app/UpdateSource.h"

#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>

UpdateDialog::UpdateDialog(QWidget *parent)
    : QDialog(parent),
      ui(new Ui::UpdateDialog),
      networkManager(new QNetworkAccessManager(this)),
      messageTitle(QString::fromLatin1(Application::Title))
{
    ui->setupUi(this);
    reply = UpdateRequest::get(networkManager, UpdateSource::imageUrl());
    connect(networkManager, &QNetworkAccessManager::finished, this, &UpdateDialog::downloadFinished);
    connect(reply, &QNetworkReply::downloadProgress, this, &UpdateDialog::getDownloadData);
    setWindowTitle(messageTitle);
}

UpdateDialog::~UpdateDialog()
{
    // The manager and its replies go after this destructor; none may call back into it.
    networkManager->disconnect(this);
    delete ui;
}

void UpdateDialog::getDownloadData(qint64 bytesRead, qint64 totalBytes)
{
    if (totalBytes > 0)
        ui->progressBar->setValue(int(bytesRead * 100 / totalBytes));
}

void UpdateDialog::on_pushButtonCancel_clicked()
{
    reject();
}

void UpdateDialog::reject()
{
    // The reply finishes inside abort(), and downloadFinished closes the dialog through here
    // again, with no reply left.
    if (reply)
        reply->abort();
    else
        QDialog::reject();
}

void UpdateDialog::downloadFinished(QNetworkReply *finished)
{
    if (finished != reply)
        return;
    reply = nullptr;
    finished->deleteLater();

    // The reply's own error text carries the URL and with it the password: it is never shown.
    if (finished->error() != QNetworkReply::NoError) {
        if (!UpdateRequest::cancelledByUser(finished))
            QMessageBox::critical(this, messageTitle, tr("Unable to download update"), QMessageBox::Ok);
        close();
        return;
    }

    const QByteArray content = finished->readAll();
    if (UpdateSource::saveImage(content))
        QMessageBox::information(this, messageTitle, tr("Update file has been copied to Downloads folder"),
                                 QMessageBox::Ok);
    else
        QMessageBox::critical(this, messageTitle, tr("Unable to install update"), QMessageBox::Ok);
    close();
}
