#include "app/AppPaths.h"
#include "app/Application.h"
#include "app/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>
#include <QTextStream>
#include <QTimer>

#include <cstring>

namespace {

enum ExitCode { Converted = 0, FileNotValid = 1, NotWritten = 2, UsageError = 64 };

bool isOption(const char *argument, const char *option)
{
    const std::size_t length = std::strlen(option);
    return std::strncmp(argument, option, length) == 0 && (argument[length] == '\0' || argument[length] == '=');
}

// Whether the command line asks for something that shows no window (a conversion, the version,
// the help). Checked before the application object exists, to choose a platform that needs no
// display.
bool needsNoWindow(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"--export", "--version", "-v", "--help", "-h", "--help-all"})
            if (isOption(argv[i], option))
                return true;
    }
    return false;
}

// BrevantHarlenAudit --export OUT FILE.aud: opens FILE.aud as the Open button does and writes
// its events table to OUT (PDF or Excel by OUT's suffix) with the exporters of the Export menu.
int convert(const QString &out, const QString &file)
{
    QTextStream errors(stderr);
    MainWindow window;
    window.setMessageStream(&errors, file + QStringLiteral(": "));
    window.ResetContent();
    if (!window.OpenAuditFile(file))
        return FileNotValid;
    QString reason;
    if (!window.ExportTo(out, &reason)) {
        errors << QCoreApplication::translate("main", "Unable to write %1: %2").arg(out, reason) << Qt::endl;
        return NotWritten;
    }
    return Converted;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (needsNoWindow(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(Application::Title));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(Application::Version));
    // Lets a Wayland desktop match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.brevant_harlen.audit"));

    // The command line's own texts (help, usage) in the language the user chose; the window
    // installs its catalogues itself.
    QTranslator commandLineTexts;
    const int language = QSettings(AppPaths::settingsPath(), QSettings::IniFormat).value(QStringLiteral("Language"), 1).toInt();
    switchTranslator(commandLineTexts, QStringLiteral("audit_%1.qm").arg(languageCode(language)));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(Application::Title));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption exportOption(
        QStringLiteral("export"),
        QCoreApplication::translate("main", "Write the events of FILE to OUT (.pdf or .xlsx) without a window."),
        QStringLiteral("OUT"));
    parser.addOption(exportOption);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QCoreApplication::translate("main", "An audit file (.aud) to open."));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    const QString usageError = QCoreApplication::translate("main", "--export needs one audit file.");
    QCoreApplication::removeTranslator(&commandLineTexts);

    if (parser.isSet(exportOption)) {
        if (files.size() != 1) {
            QTextStream(stderr) << usageError << Qt::endl;
            return UsageError;
        }
        return convert(parser.value(exportOption), files.first());
    }

    MainWindow window;
    window.show();
    // A file named on the command line (a double click in a file manager) opens as the Open
    // button opens one, once the window is on screen.
    if (!files.isEmpty()) {
        const QString file = files.first();
        QTimer::singleShot(0, &window, [&window, file] {
            window.ResetContent();
            window.OpenAuditFile(file);
        });
    }
    return app.exec();
}
