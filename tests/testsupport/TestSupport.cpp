#include "testsupport/TestSupport.h"

#include "app/AppPaths.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace TestSupport {

QString useFreshApplicationDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    dir = std::make_unique<QTemporaryDir>();
    AppPaths::setApplicationDir(dir->path());
    return dir->path();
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

}  // namespace TestSupport
