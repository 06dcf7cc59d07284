#pragma once

#include "audit/AuditState.h"

#include <QMainWindow>
#include <QStringList>
#include <QTranslator>
#include <functional>

class ColumnAlignedLayout;
class QAction;
class QCheckList;
class QHBoxLayout;
class QMenu;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTextStream;
namespace Ui { class MainWindow; }

// The language code of a value of the "Language" setting ("en" for any value out of range).
QString languageCode(int settingValue);

// Replaces one installed catalogue: removes `translator` from the application, loads `fileName`
// from the first folder of AppPaths::catalogueDirs() that has it and, only if that worked,
// installs it again. A missing catalogue leaves the texts it would translate in English.
bool switchTranslator(QTranslator &translator, const QString &fileName);

// The application's one window. It owns the audit on screen (the raw buffers, the decoded
// configuration and the event lists it inherits from AuditState), the interface list and the
// menus, and starts every operation. The decoding, texts and device work live in the
// subsystem folders; this class holds the state and fills the widgets.
class MainWindow : public QMainWindow, public AuditState
{
    Q_OBJECT

public:
    using PortSource = std::function<QStringList()>;

    // `ports` lists the interfaces; by default the serial ports of this computer (EnumPorts).
    explicit MainWindow(QWidget *parent = nullptr, PortSource ports = {});
    ~MainWindow() override;

    const QStringList &interfaceList() const { return portList; }

    // Opens an audit file: what the Open button does once its file dialog has named the file,
    // also taken by a file named on the command line, a dropped file and a conversion without
    // a window. The window must have been reset. True when the file was valid and is shown.
    bool OpenAuditFile(const QString &path);
    // Writes the events table (every row, hidden ones too) to `path`, a PDF or an Excel
    // workbook by its suffix, with the exporters of the Export menu. False, with the reason in
    // `error`, when it could not be written.
    bool ExportTo(const QString &path, QString *error);
    // Sends the messages of the opening path to `stream` instead of message boxes (a conversion
    // without a window), each line beginning with `prefix`; nullptr restores the boxes.
    void setMessageStream(QTextStream *stream, const QString &prefix = QString())
    {
        messageStream = stream;
        messagePrefix = prefix;
    }
    // Whether the audit on screen came from a device and has not been saved since.
    bool hasUnsavedAudit() const { return unsavedAudit; }

    void SetupWidgets();
    void SetupMenu();
    void ResetContent();
    void SetupTable();
    void loadLanguage(const QString &code);

    // Update check: started once by the constructor; a newer version on the server is
    // offered for download.
    void CheckForUpdates();
    void UpdateApplication();

    // Decoding chain of an audit, in the order it runs.
    void ParseConfig();
    void ParseEvents(int device);
    // Decodes a Dallas key image (the first 8192 bytes of `image`, normally keyImage) into the
    // event lists, config and userStatus, and tells the user about bad blocks, a damaged key
    // (after a reset) or an empty one.
    void ParseEventsBuffer(const unsigned char *image);
    void MergeEvents();
    void FilterEvents();
    void ParseListView();
    void PopulateFilters();
    void SetConfig();

    // Time Lock tab: each rebuilds its table from the raw buffers and the current settings.
    // ParseTimeLock runs them all: ParseT1, ParseT2, ParseT3, then ParseExtendedClOp for
    // extended-format periods as downloaded or ParseOp and ParseCl, then ParseDst.
    void ParseTimeLock(bool extendedPeriods = false);
    void ParseT1();
    void ParseT2();  // tableWidgetT2 and its title label_13 are shown only while it has rows
    void ParseT3();  // the same for tableWidgetT3 and label_15
    void ParseCl();
    void ParseOp();
    void ParseExtendedClOp();  // once, on the periods as downloaded; rewrites their marks
    void ParseDst();

public slots:
    void onExportPdf();
    void onExportXlsx();
    void onLangIt();
    void onLangEn();
    void onLangEs();
    void onLangFr();
    void onLangNl();
    void onLangDe();
    void on_buttonRefresh_clicked();
    void on_buttonAbout_clicked();
    void on_buttonNew_clicked();
    void onTolvikAudit();
    void onAmbrelAudit();
    void onAmbrel2AuditDl();
    void onAmbrelAuditDl();
    void onTolvikAuditDl();
    void onCorvaneAuditDl();
    void onTimeLock();
    void on_toolButton_2_clicked();
    void on_btnSettings_clicked();
    void on_buttonSave_clicked();
    void on_buttonOpen_clicked();
    void downloadFinished(QNetworkReply *reply);
    void invalidateAlignedLayout();
    void onSetFilter();
    void onResetFilter();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void applyLanguage(int value);
    void switchLanguage(int index);  // index in the language menu
    void DownloadAudit(int family);
    // True when nothing unsaved is on screen, or the user agrees to discard it.
    bool mayDiscardAudit();
    // A critical or information message: a box titled with the application title, or a line
    // on the message stream.
    void showMessage(bool critical, const QString &text);
    void setFileTitle(const QString &path);
    // Creates a Dallas audit key for `family` (KeyImage::FamilyTolvik or FamilyAmbrel) on the
    // selected interface's reader, after the user confirmed that the key's data go.
    void WriteDallas(quint8 family);
    void BuildFilterBar();
    bool refreshAndCheckInterfaces();
    QString selectedPortName() const;
    QString cellText(int row, int column) const;  // text of an events table cell
    void prepareDialog(QDialog *dialog) const;
    void setPlainTitle();
    void refillTimeLockTables();  // the plain parsers of every time-lock table that has rows

    Ui::MainWindow *ui;

    QMenu *exportMenu = nullptr;
    QMenu *dallasMenu = nullptr;
    QMenu *downloadMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QList<QAction *> menuActions;         // every action of the four menus
    // Menus (with their actions) replaced by the last rebuild. A rebuild runs from a language
    // entry's triggered(), while that entry's menu is still handling the click, so they are
    // deleted by the next rebuild or with the window, never at once.
    QList<QMenu *> retiredMenus;
    QList<QAction *> languageActions;     // Italian, English, German, French, Dutch, Spanish

    QStringList portList;
    QString currentLanguage;
    QTranslator appTranslator;
    QTranslator qtTranslator;
    QString settingsPath;

    QCheckList *dateFilter;
    QCheckList *userFilter;
    QCheckList *eventFilter;
    QWidget *filterSpacer;
    QHBoxLayout *filterButtonsLayout = nullptr;
    QPushButton *setButton = nullptr;
    QPushButton *resetButton = nullptr;
    ColumnAlignedLayout *filterLayout = nullptr;
    bool filtersBuilt = false;

    QNetworkAccessManager *networkManager = nullptr;
    QString applicationTitle;
    PortSource portSource;

    bool unsavedAudit = false;  // downloaded or read from a key, not saved since
    QTextStream *messageStream = nullptr;
    QString messagePrefix;
};
