#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>

class QTemporaryDir;
class QToolButton;
class QWidget;

namespace TestSupport {

// Gives the test a fresh, private application directory (Settings.ini lives there),
// so tests never share settings and CTest can run them in parallel. Returns its path.
QString useFreshApplicationDir();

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

// Clicks `button`, a tool button whose menu pops up at once, and in that menu the entry whose
// text is `entry`, as a user does; returns when the entry's action has run (false when the menu
// did not show or has no such entry). Modal windows the action opens need driveModals around it.
bool chooseMenuEntry(QToolButton *button, const QString &entry);

// Answers a save-file dialog as a user does: types `path` into its file name field and presses
// its Save button; an empty path presses Cancel. False when `modal` is not a file dialog.
bool answerFileDialog(QWidget *modal, const QString &path);

// Runs `action` as on a disk with `bytes` of room: no file of this process may grow past that
// size (writes beyond it fail as they do on a full disk).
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
