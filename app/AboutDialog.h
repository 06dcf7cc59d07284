#pragma once

#include <QDialog>
#include <QString>

class QNetworkReply;
namespace Ui { class AboutDialog; }

// The product's logo, name, version and maker, with a manual update check and Qt's own
// about box.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    // The rich text under the logo: name and version, rights notice, the maker's address.
    static QString aboutText();

public slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonAbout_clicked();
    // Every press starts a check of its own, on a network manager of its own.
    void on_pushButtonCheckUpdates_clicked();
    void downloadFinished(QNetworkReply *reply);

private:
    Ui::AboutDialog *ui;
    QString messageTitle;
};
