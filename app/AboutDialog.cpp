#include "app/AboutDialog.h"
#include "ui_AboutDialog.h"

#include "app/Application.h"
#include "app/UpdateDialog.h"
#include "app/UpdateRequest.h"
#include "app/UpdateSource.h"

#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::AboutDialog), messageTitle(QString::fromLatin1(Application::Title))
{
    ui->setupUi(this);
    ui->labelVersion->setText(aboutText());
}

AboutDialog::~AboutDialog()
{
    // The managers of running checks go after this destructor; none may call back into it.
    for (QNetworkAccessManager *manager : findChildren<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly))
        manager->disconnect(this);
    delete ui;
}

QString AboutDialog::aboutText()
{
    // One multi-argument arg(): a placeholder inside a filled-in text is never replaced again.
    const QString email = QStringLiteral("support@brevant-harlen.example");
    const QString web = QStringLiteral("www.brevant-harlen.example");
    return QStringLiteral("<h4>%1 %2</h4>"
                          "<p>%3</p>"
                          "<p><b>%4</b><br>%5<br>%6<br>%7<br>%8<br>%9</p>")
        .arg(QString::fromLatin1(Application::Title), QString::fromLatin1(Application::Version),
             tr("Copyright \u00A9 2026 Brevant Harlen Locks Ltd. All rights reserved.<br>"
                "Unauthorised copying or distribution of this program is prohibited."),
             QStringLiteral("Brevant Harlen Locks Ltd."),
             QStringLiteral("27 Tumbler Lane, Eastbury EB4 2QX"),
             tr("Telephone: %1").arg(QStringLiteral("+1 555 0142")),
             tr("Fax: %1").arg(QStringLiteral("+1 555 0143")),
             QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(email),
             QStringLiteral("<a href=\"https://%1\">%1</a>").arg(web));
}

void AboutDialog::on_pushButtonOk_clicked()
{
    close();
}

void AboutDialog::on_pushButtonAbout_clicked()
{
    QMessageBox::aboutQt(this, QString());
}

void AboutDialog::on_pushButtonCheckUpdates_clicked()
{
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &AboutDialog::downloadFinished);
    UpdateRequest::get(manager, UpdateSource::versionFileUrl());
}

void AboutDialog::downloadFinished(QNetworkReply *reply)
{
    // The manager served this one check; the reply goes with it, once this slot has returned.
    reply->manager()->deleteLater();

    // A failed check, a time-out included, has nothing to offer. The reply's error text is
    // never shown: it carries the URL and its password.
    const bool newer = reply->error() == QNetworkReply::NoError
                       && UpdateSource::isNewer(reply->readAll(), QString::fromLatin1(Application::Version));
    if (!newer) {
        QMessageBox::information(this, messageTitle, tr("No update available"), QMessageBox::Ok);
        return;
    }

    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, messageTitle, tr("An update is available. Do you want to download and install it?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::No)
        return;

    // A child of this dialog: it goes when the about box closes.
    auto *update = new UpdateDialog(this);
    update->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    update->setWindowIcon(windowIcon());
    update->exec();
}
