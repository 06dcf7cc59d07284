#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QTemporaryDir;

namespace TestSupport {

// Gives the test a fresh, private application directory (Settings.ini lives there),
// so tests never share settings and CTest can run them in parallel. Returns its path.
QString useFreshApplicationDir();

// Answers the modal message boxes raised while `action` runs: each box's text is recorded
// and the box is closed with its default (or only) button. Returns the texts in order.
QStringList answerMessageBoxes(const std::function<void()> &action);

}  // namespace TestSupport
