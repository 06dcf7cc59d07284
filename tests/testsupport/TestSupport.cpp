#include "testsupport/TestSupport.h"

#include "app/AppPaths.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTcpServer>
#include <QToolButton>
#include <QtTest>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <csignal>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/resource.h>

namespace TestSupport {

bool installCatalogues()
{
    const QDir from(QStringLiteral(BHA_CATALOGUE_DIR));
    const QStringList catalogues = from.entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &name : catalogues) {
        const QString target = QDir(AppPaths::applicationDir()).filePath(name);
        QFile::remove(target);
        if (!QFile::copy(from.filePath(name), target))
            return false;
    }
    return !catalogues.isEmpty();
}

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

QStringList tableRows(const QWidget *window, const char *tableName)
{
    QStringList rows;
    const auto *table = window->findChild<QTableWidget *>(QLatin1String(tableName));
    if (!table)
        return {QStringLiteral("(no table %1)").arg(QLatin1String(tableName))};
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

bool answerFileDialog(QWidget *modal, const QString &path)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog)
        return false;
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    if (path.isEmpty()) {
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        return true;
    }
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    name->clear();
    QTest::keyClicks(name, path);
    QAbstractButton *save = buttons->button(QDialogButtonBox::Save);
    QTest::mouseClick(save ? save : buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
    return true;
}

bool waitForFirstLine(QProcess &process, int timeoutMs, QByteArray &line)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine()) {
        if (process.state() != QProcess::Running || deadline.hasExpired()
            || !process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            if (!process.canReadLine())
                return false;
        }
    }
    line = process.readLine().trimmed();
    return true;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not the end of the process
    getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit limited = m_saved;
    limited.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_previousHandler);
}

void withFileSizeLimit(qint64 bytes, const std::function<void()> &action)
{
    const FileSizeLimit limit(bytes);
    action();
}

TableTranslator::TableTranslator(const char *context, const QHash<QString, QString> &translations)
    : m_context(context), m_translations(translations)
{
    QCoreApplication::installTranslator(this);
}

TableTranslator::~TableTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString TableTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (m_context != context)
        return QString();
    return m_translations.value(QString::fromUtf8(sourceText));
}

}  // namespace TestSupport
