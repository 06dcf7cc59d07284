#include "testsupport/TestSupport.h"

#include "app/AppPaths.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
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
