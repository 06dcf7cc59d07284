#include "testsupport/TestSupport.h"

#include "app/AppPaths.h"

#include <QApplication>
#include <QMessageBox>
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

QStringList answerMessageBoxes(const std::function<void()> &action)
{
    QStringList texts;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        QAbstractButton *button = box->defaultButton();
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().first();
        if (button)
            button->click();
        else
            box->reject();
    });
    poll.start();
    action();
    poll.stop();
    return texts;
}

}  // namespace TestSupport
