#pragma once

#include "audit/AuditRecords.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <sys/resource.h>

class QProcess;
class QTemporaryDir;
class QToolButton;
class QWidget;

namespace TestSupport {

// An event as a decoder makes it; prevCode and prevUser stay -1, number empty.
EventsTable makeEvent(quint8 device, qint64 time, qint32 code, qint32 user);

// Copies the translation catalogues the build made (the program's and the toolkit's) into the
// application directory, where the program looks for them. False when there are none.
bool installCatalogues();

// Gives the test a fresh, private application directory (Settings.ini lives there),
// so tests never share settings and CTest can run them in parallel. Returns its path.
QString useFreshApplicationDir();

// Points the user's Downloads folder (QStandardPaths::DownloadLocation) at a fresh, empty
// folder of the test's own, through the XDG user-dirs file of a private configuration
// folder. Returns its path.
QString useFreshDownloadsFolder();

// A TCP port on 127.0.0.1 where nothing listens: connections are refused.
quint16 refusedPort();

// Answers the modal message boxes raised while `action` runs: each box's text is recorded
// and the box is closed with its default (or only) button. Returns the texts in order.
QStringList answerMessageBoxes(const std::function<void()> &action);

// Runs `action` while every modal window that shows up is handed, once, to `handler`.
// Message boxes are recorded in `messages` and, unless the handler returns true for them,
// answered with their default (or only) button. Other dialogs are left to the handler.
struct ModalLog
{
    QStringList messages;
    QStringList dialogs;  // class names of the other modal windows, in order of appearance
};
ModalLog driveModals(const std::function<void()> &action, const std::function<bool(QWidget *)> &handler);

// Chooses an entry of a tool button's drop-down menu the way a user does: a mouse press on
// the button opens the menu, a click on the entry's place in the menu picks it. Returns once
// the menu has closed and what the entry started has returned (modal windows it raises can be
// answered with driveModals around this call). False when the menu or the entry was not found.
bool chooseMenuEntry(QToolButton *button, const QString &entryText);

// The rows of the table widget `tableName` inside `window`, each row's cell texts joined by '|'.
QStringList tableRows(const QWidget *window, const char *tableName);
// Answers a save-file dialog as a user does: types `path` into its file name field and presses
// its Save button; an empty path presses Cancel. False when `modal` is not a file dialog.
bool answerFileDialog(QWidget *modal, const QString &path);

// Waits up to `timeoutMs` for the first line `process` writes to its standard output. True with
// the line, trimmed, in `line`; false when the process ends or the time passes first.
bool waitForFirstLine(QProcess &process, int timeoutMs, QByteArray &line);

// While it lives, this process writes as on a disk with `bytes` of room: no file may grow past
// that size (writes beyond it fail as they do on a full disk).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_previousHandler)(int) = nullptr;
};

// Runs `action` under a FileSizeLimit of `bytes`.
void withFileSizeLimit(qint64 bytes, const std::function<void()> &action);

// A translator from a table of source texts to translations within one context, installed
// for its lifetime.
class TableTranslator : public QTranslator
{
public:
    TableTranslator(const char *context, const QHash<QString, QString> &translations);
    ~TableTranslator() override;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

private:
    QByteArray m_context;
    QHash<QString, QString> m_translations;
};

}  // namespace TestSupport
