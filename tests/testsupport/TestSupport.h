#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QTemporaryDir;
class QWidget;

namespace TestSupport {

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

}  // namespace TestSupport
