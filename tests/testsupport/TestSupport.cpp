#include "testsupport/TestSupport.h"

#include "app/AppPaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTcpServer>
#include <QToolButton>
#include <QtTest>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace TestSupport {

EventsTable makeEvent(quint8 device, qint64 time, qint32 code, qint32 user)
{
    EventsTable event;
    event.device = device;
    event.time = time;
    event.code = code;
    event.user = user;
    return event;
}

QString useFreshApplicationDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    dir = std::make_unique<QTemporaryDir>();
    AppPaths::setApplicationDir(dir->path());
    return dir->path();
}

QString useFreshDownloadsFolder()
{
    static std::unique_ptr<QTemporaryDir> dir;
    dir = std::make_unique<QTemporaryDir>();
    const QString config = dir->filePath(QStringLiteral("config"));
    const QString downloads = dir->filePath(QStringLiteral("Downloads"));
    QDir().mkpath(config);
    QDir().mkpath(downloads);
    QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
    if (!dirs.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(dirs.fileName()));
    dirs.write("XDG_DOWNLOAD_DIR=\"" + QFile::encodeName(downloads) + "\"\n");
    dirs.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    if (QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) != downloads)
        qFatal("the Downloads folder does not follow XDG_CONFIG_HOME");
    return downloads;
}

quint16 refusedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("cannot listen on 127.0.0.1");
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

static void pressDefault(QMessageBox *box)
{
    QAbstractButton *button = box->defaultButton();
    if (!button && !box->buttons().isEmpty())
        button = box->buttons().first();
    if (button)
        button->click();
    else
        box->reject();
}

ModalLog driveModals(const std::function<void()> &action, const std::function<bool(QWidget *)> &handler)
{
    ModalLog log;
    QList<QPointer<QWidget>> handled;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        for (const QPointer<QWidget> &seen : handled)
            if (seen == modal)
                return;
        handled << modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            log.messages << box->text();
            if (!handler(box))
                pressDefault(box);
        } else {
            log.dialogs << QString::fromLatin1(modal->metaObject()->className());
            handler(modal);
        }
    });
    poll.start();
    action();
    poll.stop();
    return log;
}

QStringList answerMessageBoxes(const std::function<void()> &action)
{
    return driveModals(action, [](QWidget *) { return false; }).messages;
}

bool chooseMenuEntry(QToolButton *button, const QString &entryText)
{
    bool clicked = false;
    QTimer poll;
    poll.setInterval(10);
    int tries = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) {
            if (++tries > 300)
                poll.stop();
            return;
        }
        poll.stop();
        for (QAction *action : menu->actions()) {
            if (action->text() == entryText) {
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                clicked = true;
                return;
            }
        }
        menu->close();
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    poll.stop();
    return clicked;
}

}  // namespace TestSupport
