#include "app/MainWindow.h"
#include "ui_MainWindow.h"

#include "acquisition/DownloadAuditDialog.h"
#include "acquisition/ReadDallasDialog.h"
#include "acquisition/SelectLockDialog.h"
#include "acquisition/WriteDallasDialog.h"
#include "app/AboutDialog.h"
#include "app/AppPaths.h"
#include "app/Application.h"
#include "app/SettingsDialog.h"
#include "app/UpdateDialog.h"
#include "app/UpdateRequest.h"
#include "app/UpdateSource.h"
#include "audit/ColumnAlignedLayout.h"
#include "audit/ConfigTexts.h"
#include "audit/EventDecoding.h"
#include "audit/EventFilters.h"
#include "audit/EventTexts.h"
#include "audit/KeyImage.h"
#include "audit/QCheckList.h"
#include "device/SerialLink.h"
#include "timelock/DownloadTlDialog.h"
#include "timelock/TimeLockTexts.h"
#include "documents/AuditFile.h"
#include "documents/PdfExport.h"
#include "documents/XlsxExport.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTextStream>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QSet>
#include <QSettings>
#include <cstring>
#include <vector>

namespace {
// Values of the "Language" setting, in the order of the language menu.
struct Language
{
    const char *name;
    const char *icon;
    const char *code;
    int value;
};
const Language Languages[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Italian"), ":/Resources/Italy.png", "it", 0},
    {QT_TRANSLATE_NOOP("MainWindow", "English"), ":/Resources/United Kingdom.png", "en", 1},
    {QT_TRANSLATE_NOOP("MainWindow", "German"), ":/Resources/Germany.png", "de", 5},
    {QT_TRANSLATE_NOOP("MainWindow", "French"), ":/Resources/France.png", "fr", 3},
    {QT_TRANSLATE_NOOP("MainWindow", "Dutch"), ":/Resources/Netherlands.png", "nl", 4},
    {QT_TRANSLATE_NOOP("MainWindow", "Spanish"), ":/Resources/Spain.png", "es", 2},
};

// Width of the events table's "#" column; wider when the audit's largest number needs it.
constexpr int NumberColumnWidth = 40;
constexpr int DateColumnWidth = 150;
}  // namespace

MainWindow::MainWindow(QWidget *parent, PortSource ports)
    : QMainWindow(parent),
      ui(new Ui::MainWindow),
      dateFilter(new QCheckList(this)),
      userFilter(new QCheckList(this)),
      eventFilter(new QCheckList(this)),
      filterSpacer(new QWidget(this)),
      portSource(ports ? std::move(ports) : PortSource(EnumPorts))
{
    ui->setupUi(this);
    dateFilter->setObjectName(QStringLiteral("dateFilter"));
    userFilter->setObjectName(QStringLiteral("userFilter"));
    eventFilter->setObjectName(QStringLiteral("eventFilter"));

    settingsPath = AppPaths::settingsPath();
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        restoreGeometry(settings.value(QStringLiteral("mainWindowGeometry")).toByteArray());
        restoreState(settings.value(QStringLiteral("mainWindowState")).toByteArray(), 0);
    }

    setAcceptDrops(true);

    filtersBuilt = false;
    portList = portSource();
    SetupWidgets();
    resetBuffers();

    networkManager = new QNetworkAccessManager(this);
    connect(networkManager, &QNetworkAccessManager::finished, this, &MainWindow::downloadFinished);

    applicationTitle = QString::fromLatin1(Application::Title);
    setPlainTitle();
    CheckForUpdates();
}

MainWindow::~MainWindow()
{
    // The table's header and scroll bar outlive this part of the window's destruction: they
    // must not call back into it.
    disconnect(ui->tableWidget->horizontalHeader(), nullptr, this, nullptr);
    disconnect(ui->tableWidget->horizontalScrollBar(), nullptr, this, nullptr);
    qDeleteAll(retiredMenus);
    delete exportMenu;
    delete dallasMenu;
    delete downloadMenu;
    delete languageMenu;
    delete ui;
}

void MainWindow::setPlainTitle()
{
    setWindowTitle(applicationTitle + QLatin1Char(' ') + QLatin1String(Application::Version));
}

void MainWindow::SetupWidgets()
{
    const int language = QSettings(settingsPath, QSettings::IniFormat).value(QStringLiteral("Language"), 1).toInt();
    applyLanguage(language);
    ui->tabWidget->setCurrentWidget(ui->tab);
    ui->comboBox->addItems(portList);
    ui->tableWidgetT2->hide();
    ui->label_13->hide();
    ui->tableWidgetT3->hide();
    ui->label_15->hide();
}

void MainWindow::applyLanguage(int value)
{
    switch (value) {
    case 0: onLangIt(); break;
    case 2: onLangEs(); break;
    case 3: onLangFr(); break;
    case 4: onLangNl(); break;
    case 5: onLangDe(); break;
    default: onLangEn(); break;
    }
}

void MainWindow::SetupMenu()
{
    // The menus are rebuilt on every language change. The ones being replaced may be on screen
    // handling the click that got here: retire them (each action goes with its menu) and
    // delete those of the rebuild before, which nothing can reach any more.
    qDeleteAll(retiredMenus);
    retiredMenus.clear();
    for (QAction *action : qAsConst(menuActions)) {
        if (!action->associatedWidgets().isEmpty())
            action->setParent(action->associatedWidgets().first());
    }
    for (QMenu *menu : {exportMenu, dallasMenu, downloadMenu, languageMenu}) {
        if (menu)
            retiredMenus << menu;
    }
    menuActions.clear();
    languageActions.clear();

    auto addAction = [this](QMenu *menu, const QString &text, const char *icon, void (MainWindow::*slot)()) {
        auto *action = new QAction(text, this);
        if (icon)
            action->setIcon(QIcon(QString::fromLatin1(icon)));
        connect(action, &QAction::triggered, this, slot);
        menu->addAction(action);
        menuActions << action;
        return action;
    };

    exportMenu = new QMenu;
    addAction(exportMenu, tr("Export to Pdf"), ":/Resources/if_pdf_272705.png", &MainWindow::onExportPdf);
    addAction(exportMenu, tr("Export to Excel"), ":/Resources/if_excel_272703.png", &MainWindow::onExportXlsx);
    ui->buttonExport->setMenu(exportMenu);

    dallasMenu = new QMenu;
    addAction(dallasMenu, QStringLiteral("Tolvik"), nullptr, &MainWindow::onTolvikAudit);
    addAction(dallasMenu, QStringLiteral("Ambrel"), nullptr, &MainWindow::onAmbrelAudit);
    ui->buttonWriteDallas->setMenu(dallasMenu);

    downloadMenu = new QMenu;
    addAction(downloadMenu, tr("Ambrel (2 users) Audit"), nullptr, &MainWindow::onAmbrel2AuditDl);
    addAction(downloadMenu, tr("Ambrel Audit"), nullptr, &MainWindow::onAmbrelAuditDl);
    addAction(downloadMenu, tr("Tolvik Audit"), nullptr, &MainWindow::onTolvikAuditDl);
    addAction(downloadMenu, tr("Corvane Audit"), nullptr, &MainWindow::onCorvaneAuditDl);
    addAction(downloadMenu, tr("Time Lock - DST"), nullptr, &MainWindow::onTimeLock);
    ui->btnDownlad->setMenu(downloadMenu);

    languageMenu = new QMenu;
    void (MainWindow::*const languageSlots[])() = {&MainWindow::onLangIt, &MainWindow::onLangEn, &MainWindow::onLangDe,
                                                  &MainWindow::onLangFr, &MainWindow::onLangNl, &MainWindow::onLangEs};
    for (int i = 0; i < 6; ++i) {
        QAction *action = addAction(languageMenu, tr(Languages[i].name), Languages[i].icon, languageSlots[i]);
        action->setCheckable(true);
        action->setChecked(Languages[i].code == currentLanguage);
        languageActions << action;
    }
    ui->btnLanguage->setMenu(languageMenu);
}

QString languageCode(int settingValue)
{
    for (const Language &language : Languages) {
        if (language.value == settingValue)
            return QString::fromLatin1(language.code);
    }
    return QStringLiteral("en");
}

bool switchTranslator(QTranslator &translator, const QString &fileName)
{
    qApp->removeTranslator(&translator);
    for (const QString &dir : AppPaths::catalogueDirs()) {
        if (translator.load(fileName, dir))
            return qApp->installTranslator(&translator);
    }
    return false;
}

void MainWindow::loadLanguage(const QString &code)
{
    if (code == currentLanguage)
        return;
    currentLanguage = code;
    QLocale::setDefault(QLocale(code));
    switchTranslator(appTranslator, QStringLiteral("audit_%1.qm").arg(code));
    switchTranslator(qtTranslator, QStringLiteral("qt_%1.qm").arg(code));
}

void MainWindow::switchLanguage(int index)
{
    const Language &language = Languages[index];
    loadLanguage(QString::fromLatin1(language.code));

    // Re-applying the form's texts would drop the version and file name from the title.
    const QString title = windowTitle();
    ui->retranslateUi(this);
    if (!title.isEmpty())
        setWindowTitle(title);

    SetupTable();
    SetupMenu();
    for (int i = 0; i < languageActions.size(); ++i)
        languageActions[i]->setChecked(i == index);
    QSettings(settingsPath, QSettings::IniFormat).setValue(QStringLiteral("Language"), language.value);
}

void MainWindow::onLangIt() { switchLanguage(0); }
void MainWindow::onLangEn() { switchLanguage(1); }
void MainWindow::onLangDe() { switchLanguage(2); }
void MainWindow::onLangFr() { switchLanguage(3); }
void MainWindow::onLangNl() { switchLanguage(4); }
void MainWindow::onLangEs() { switchLanguage(5); }

void MainWindow::on_buttonRefresh_clicked()
{
    // The interface the user chose stays chosen while it is still listed.
    const QString chosen = selectedPortName();
    portList = portSource();
    ui->comboBox->clear();
    ui->comboBox->addItems(portList);
    const int index = portList.indexOf(chosen);
    if (index > 0)
        ui->comboBox->setCurrentIndex(index);
}

bool MainWindow::refreshAndCheckInterfaces()
{
    on_buttonRefresh_clicked();
    if (!portList.isEmpty())
        return true;
    QMessageBox::critical(this, applicationTitle, tr("Unable to find any USB interface"));
    return false;
}

QString MainWindow::selectedPortName() const
{
    const int index = ui->comboBox->currentIndex();
    return index >= 0 && index < portList.size() ? portList.at(index) : QString();
}

void MainWindow::prepareDialog(QDialog *dialog) const
{
    dialog->setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setWindowIcon(windowIcon());
}

void MainWindow::on_buttonNew_clicked()
{
    if (mayDiscardAudit())
        ResetContent();
}

bool MainWindow::mayDiscardAudit()
{
    if (!unsavedAudit)
        return true;
    return QMessageBox::question(this, applicationTitle, tr("The audit on screen has not been saved. Discard it?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void MainWindow::showMessage(bool critical, const QString &text)
{
    if (messageStream) {
        *messageStream << messagePrefix << text << Qt::endl;
        return;
    }
    if (critical)
        QMessageBox::critical(this, applicationTitle, text);
    else
        QMessageBox::information(this, applicationTitle, text);
}

void MainWindow::ResetContent()
{
    setPlainTitle();
    for (QTableWidget *table : {ui->tableWidget, ui->tableWidget_2, ui->tableWidgetT1, ui->tableWidgetT2,
                                ui->tableWidgetT3, ui->tableWidgetCl, ui->tableWidgetOp, ui->tableWidgetDst})
        table->setRowCount(0);
    // The second and third weekly programmes are shown only while they have rows.
    ui->tableWidgetT2->hide();
    ui->label_13->hide();
    ui->tableWidgetT3->hide();
    ui->label_15->hide();
    ui->tabWidget->setCurrentWidget(ui->tab);
    for (QLabel *label : {ui->labelKeypadName, ui->labelKeypadVersion, ui->labelKeypadDate, ui->labelKeypadDescription,
                          ui->labelLockName, ui->labelLockVersion, ui->labelLockSN, ui->labelTD, ui->labelOW,
                          ui->labelDlDate})
        label->clear();
    resetAudit();
    unsavedAudit = false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QSettings settings(settingsPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("mainWindowGeometry"), saveGeometry());
    settings.setValue(QStringLiteral("mainWindowState"), saveState(0));
    QMainWindow::closeEvent(event);
}

// ---- settings, update check and about box ---------------------------------------------------

void MainWindow::on_btnSettings_clicked()
{
    auto *dialog = new SettingsDialog(this);
    prepareDialog(dialog);
    dialog->exec();
    delete dialog;
    SetupTable();  // after Cancel too: the file may have changed meanwhile
}

void MainWindow::CheckForUpdates()
{
    // Asynchronous: the answer arrives in downloadFinished; the window never waits for it.
    UpdateRequest::get(networkManager, UpdateSource::versionFileUrl());
}

void MainWindow::downloadFinished(QNetworkReply *reply)
{
    reply->deleteLater();

    // At start-up a failed check, a time-out included, says nothing.
    if (reply->error() != QNetworkReply::NoError
        || !UpdateSource::isNewer(reply->readAll(), QLatin1String(Application::Version)))
        return;

    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, applicationTitle, tr("An update is available. Do you want to download and install it?"),
                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::No)
        UpdateApplication();
}

void MainWindow::UpdateApplication()
{
    // The dialog stays the window's child: it ends its own download whenever it closes.
    auto *dialog = new UpdateDialog(this);
    prepareDialog(dialog);
    dialog->exec();
}

void MainWindow::on_buttonAbout_clicked()
{
    auto *dialog = new AboutDialog(this);
    prepareDialog(dialog);
    dialog->exec();
    delete dialog;
}

// ---- audit download --------------------------------------------------------------------------

void MainWindow::onCorvaneAuditDl() { DownloadAudit(0); }
void MainWindow::onTolvikAuditDl() { DownloadAudit(1); }
void MainWindow::onAmbrelAuditDl() { DownloadAudit(2); }
void MainWindow::onAmbrel2AuditDl() { DownloadAudit(3); }

void MainWindow::DownloadAudit(int family)
{
    if (!refreshAndCheckInterfaces() || !mayDiscardAudit())
        return;
    ResetContent();  // the key image is cleared with the other raw buffers
    directAudit = true;

    int count = 0;
    int device = 0;
    SelectLockDialog select(this, &count, &device, family);
    prepareDialog(&select);
    if (select.exec() != QDialog::Accepted)
        return;

    DownloadAuditDialog download(this, selectedPortName(), eventBuffer, configBuffer, device, count, family);
    prepareDialog(&download);
    if (download.exec() != QDialog::Accepted)
        return;

    ParseConfig();
    ParseEvents(device);
    MergeEvents();
    FilterEvents();
    ParseListView();
    unsavedAudit = true;
}

// ---- Dallas audit keys ------------------------------------------------------------------------

void MainWindow::onTolvikAudit() { WriteDallas(KeyImage::FamilyTolvik); }
void MainWindow::onAmbrelAudit() { WriteDallas(KeyImage::FamilyAmbrel); }

void MainWindow::WriteDallas(quint8 family)
{
    if (!refreshAndCheckInterfaces())
        return;
    // The key may hold an audit not read yet: only a deliberate Yes erases it.
    if (QMessageBox::question(this, applicationTitle,
                              tr("Warning: this operation will delete all data in Dallas key. Do you want to proceed?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;

    // The created image has a buffer of its own: keyImage is the raw truth of a key audit on
    // screen, which a later save must still find.
    std::vector<unsigned char> image(KeyImageUsedSize);
    int pages = 0;
    KeyImage::GenerateAuditDallas(image.data(), pages, family);
    WriteDallasDialog dialog(this, selectedPortName(), image.data(), pages);
    prepareDialog(&dialog);
    dialog.exec();
}

void MainWindow::on_toolButton_2_clicked()
{
    if (!refreshAndCheckInterfaces() || !mayDiscardAudit())
        return;
    directAudit = false;
    ResetContent();  // zeroes eventBuffer and keyImage, empties the event lists

    bool read = false;
    ReadDallasDialog dialog(this, selectedPortName(), keyImage, KeyImage::PageCount, &read);
    prepareDialog(&dialog);
    dialog.exec();
    if (!read) {
        // What a failed read left in keyImage was never shown: it must not reach a saved file.
        std::memset(keyImage, 0, sizeof keyImage);
        return;
    }

    ParseEventsBuffer(keyImage);
    MergeEvents();
    FilterEvents();
    ParseListView();
    unsavedAudit = true;
}

// ---- decoding chain --------------------------------------------------------------------------

void MainWindow::ParseConfig()
{
    EventDecoding::decodeConfigBuffer(configBuffer, config, userStatus);
    SetConfig();
}

void MainWindow::ParseEvents(int device)
{
    keypadEvents.clear();
    lockEvents = EventDecoding::decodeEventBuffer(eventBuffer, sizeof eventBuffer, quint8(device));
}

void MainWindow::ParseEventsBuffer(const unsigned char *image)
{
    // Decode first: a reset zeroes keyImage, which `image` usually is. A reset keeps config and
    // userStatus, so what the key updated before a data error stays, as after any reset.
    const KeyImage::Decoded decoded = KeyImage::ParseEventsBuffer(image, config, userStatus);
    config = decoded.config;
    std::memcpy(userStatus, decoded.userStatus, sizeof userStatus);
    keypadEvents = decoded.keypadEvents;
    lockEvents = decoded.lockEvents;

    // The messages come in order: checksum errors, then at most one data error or empty key.
    for (const KeyImage::Message message : decoded.messages) {
        switch (message) {
        case KeyImage::Message::CrcError:
            showMessage(true, tr("CRC error"));
            break;
        case KeyImage::Message::DataError:
            ResetContent();
            showMessage(true, tr("Dallas key data error"));
            return;
        case KeyImage::Message::KeyEmpty:
            showMessage(false, tr("The Dallas audit key is empty"));
            return;
        }
    }
    if (decoded.configBlocks > 0)
        SetConfig();
}

void MainWindow::MergeEvents()
{
    events = EventDecoding::mergeEvents(lockEvents, keypadEvents);
}

void MainWindow::FilterEvents()
{
    EventDecoding::resolveDynamicUsers(events);
}

// ---- events table, configuration tab and filter bar ------------------------------------------

void MainWindow::SetupTable()
{
    QTableWidget *table = ui->tableWidget;
    table->setColumnCount(EventTexts::ColumnCount);
    table->setHorizontalHeaderLabels({tr("#"), tr("Device"), tr("Date"), tr("User"), tr("Event")});
    const int widths[] = {NumberColumnWidth, 150, DateColumnWidth, 150, 545};
    for (int column = 0; column < EventTexts::ColumnCount; ++column)
        table->setColumnWidth(column, widths[column]);
    table->horizontalHeader()->setStretchLastSection(true);

    auto setColumns = [](QTableWidget *t, const QStringList &headers, std::initializer_list<int> columnWidths) {
        t->setColumnCount(headers.size());
        t->setHorizontalHeaderLabels(headers);
        int column = 0;
        for (int width : columnWidths)
            t->setColumnWidth(column++, width);
        t->horizontalHeader()->setStretchLastSection(false);
    };
    setColumns(ui->tableWidget_2, {tr("User"), tr("Status")}, {120, 120});
    setColumns(ui->tableWidgetCl, {tr("Closing time"), tr("Opening time")}, {145, 145});
    setColumns(ui->tableWidgetOp, {tr("Opening time"), tr("Closing time")}, {145, 145});
    setColumns(ui->tableWidgetDst, {tr("Start date"), tr("End date")}, {145, 145});
    for (QTableWidget *weekly : {ui->tableWidgetT1, ui->tableWidgetT2, ui->tableWidgetT3})
        setColumns(weekly, {tr("Day"), tr("Opening time"), tr("Closing time")}, {100, 95, 95});

    if (table->rowCount() > 0) {
        ParseListView();
        SetConfig();
    }
    refillTimeLockTables();
    BuildFilterBar();
}

void MainWindow::ParseListView()
{
    QTableWidget *table = ui->tableWidget;
    const QVector<EventTexts::EventRowTexts> rows = EventTexts::buildRows(events);

    // One fill without per-row repaints or resizing: a full audit has thousands of rows.
    table->setUpdatesEnabled(false);
    table->setSortingEnabled(false);
    table->setRowCount(0);
    table->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < EventTexts::ColumnCount; ++column)
            table->setItem(row, column, new QTableWidgetItem(rows[row].column(column)));
    // The last row has the largest number, and the most digits (digits share one width in
    // interface fonts): the column takes what the view needs to show it whole, and the cell's
    // grid line. The filter bar follows through sectionResized.
    int numberWidth = NumberColumnWidth;
    if (!rows.isEmpty()) {
        const QModelIndex last = table->model()->index(rows.size() - 1, EventTexts::ColumnNumber);
        numberWidth = qMax(numberWidth, table->sizeHintForIndex(last).width() + (table->showGrid() ? 1 : 0));
    }
    table->setColumnWidth(EventTexts::ColumnNumber, numberWidth);
    // Dates in the 12-hour format, or in a larger font, are wider than the column's 150
    // pixels: it takes what the widest date needs, so that no date reads "05/03/2024 …".
    // Dates of one pattern differ only in their digits (one width, as above) and AM/PM, so each
    // shape is measured once: measuring every date took a third of an audit's opening.
    int dateText = 0;
    int dateRow = -1;
    const QFontMetrics metrics(table->font());
    QSet<QString> measuredShapes;
    for (int row = 0; row < rows.size(); ++row) {
        QString shape = rows[row].date;
        for (QChar &c : shape) {
            if (c.isDigit())
                c = QLatin1Char('0');
        }
        if (measuredShapes.contains(shape))
            continue;
        measuredShapes.insert(shape);
        const int advance = metrics.horizontalAdvance(rows[row].date);
        if (advance > dateText) {
            dateText = advance;
            dateRow = row;
        }
    }
    if (dateRow >= 0) {
        const QModelIndex widest = table->model()->index(dateRow, EventTexts::ColumnDate);
        const int needed = table->sizeHintForIndex(widest).width() + (table->showGrid() ? 1 : 0);
        table->setColumnWidth(EventTexts::ColumnDate, qMax(DateColumnWidth, needed));
    } else {
        table->setColumnWidth(EventTexts::ColumnDate, DateColumnWidth);
    }
    table->setUpdatesEnabled(true);

    PopulateFilters();
}

void MainWindow::PopulateFilters()
{
    EventFilters::FilterChoices choices;
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row)
        choices.addRow(cellText(row, EventTexts::ColumnDate), cellText(row, EventTexts::ColumnUser),
                       cellText(row, EventTexts::ColumnEvent));

    const QPair<QCheckList *, const QStringList *> lists[] = {
        {dateFilter, &choices.dates()}, {userFilter, &choices.users()}, {eventFilter, &choices.events()}};
    for (const auto &list : lists) {
        list.first->clear();
        for (const QString &label : *list.second)
            list.first->appendItem(label, false, Qt::Unchecked);
    }
}

void MainWindow::onSetFilter()
{
    const EventFilters::FilterSelection selection(checkedLabels(*dateFilter), checkedLabels(*userFilter),
                                                  checkedLabels(*eventFilter));
    QTableWidget *table = ui->tableWidget;
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHidden(row, !selection.matches(cellText(row, EventTexts::ColumnDate),
                                                    cellText(row, EventTexts::ColumnUser),
                                                    cellText(row, EventTexts::ColumnEvent)));
}

QString MainWindow::cellText(int row, int column) const
{
    const QTableWidgetItem *item = ui->tableWidget->item(row, column);
    return item ? item->text() : QString();
}

void MainWindow::onResetFilter()
{
    for (QCheckList *list : {dateFilter, userFilter, eventFilter})
        for (int row = 0; row < list->model->rowCount(); ++row)
            list->model->item(row)->setCheckState(Qt::Unchecked);
    for (int row = 0; row < ui->tableWidget->rowCount(); ++row)
        ui->tableWidget->setRowHidden(row, false);
}

void MainWindow::BuildFilterBar()
{
    if (filtersBuilt) {
        delete filterLayout;  // with the button layout inside it
        delete resetButton;
        delete setButton;
    }
    setButton = new QPushButton(tr("Set"), ui->widget);
    resetButton = new QPushButton(tr("Reset"), ui->widget);
    connect(setButton, &QPushButton::clicked, this, &MainWindow::onSetFilter);
    connect(resetButton, &QPushButton::clicked, this, &MainWindow::onResetFilter);

    filterButtonsLayout = new QHBoxLayout;
    filterButtonsLayout->setContentsMargins(0, 0, 0, 0);
    filterButtonsLayout->addWidget(setButton);
    filterButtonsLayout->addWidget(resetButton);

    filterLayout = new ColumnAlignedLayout;
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filterLayout->addWidget(filterSpacer);
    filterLayout->addLayout(filterButtonsLayout);
    filterLayout->addWidget(dateFilter);
    filterLayout->addWidget(userFilter);
    filterLayout->addWidget(eventFilter);
    ui->widget->setLayout(filterLayout);
    filterLayout->headerView = ui->tableWidget->horizontalHeader();

    if (!filtersBuilt) {
        connect(ui->tableWidget->horizontalHeader(), &QHeaderView::sectionResized, this,
                &MainWindow::invalidateAlignedLayout);
        connect(ui->tableWidget->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &MainWindow::invalidateAlignedLayout);
    }
    filtersBuilt = true;
}

void MainWindow::invalidateAlignedLayout()
{
    if (filterLayout)
        filterLayout->invalidate();
}

void MainWindow::SetConfig()
{
    ui->labelDlDate->setText(ConfigTexts::downloadDateCaption(config.downloadDate));
    ui->labelKeypadName->setText(ConfigTexts::shownText(config.keypadName));
    ui->labelKeypadVersion->setText(ConfigTexts::shownText(config.keypadVersion));
    ui->labelKeypadDate->setText(ConfigTexts::shownText(config.keypadDate));
    ui->labelKeypadDescription->setText(ConfigTexts::shownText(config.keypadDescription));
    ui->labelLockName->setText(ConfigTexts::shownText(config.lockName));
    ui->labelLockVersion->setText(ConfigTexts::shownText(config.lockVersion));
    ui->labelLockSN->setText(ConfigTexts::shownText(config.lockSN));
    ui->labelTD->setText(ConfigTexts::shownText(config.timeDelay));
    ui->labelOW->setText(ConfigTexts::shownText(config.openWindow));

    const QVector<ConfigTexts::UserRow> rows = ConfigTexts::userRows(userStatus);
    QTableWidget *users = ui->tableWidget_2;
    users->setRowCount(0);
    users->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        users->setItem(row, 0, new QTableWidgetItem(rows[row].name));
        users->setItem(row, 1, new QTableWidgetItem(rows[row].status));
    }
}

// ---- time lock tab ---------------------------------------------------------------------------

namespace {

// The columns have fixed widths: a text wider than its column (a dated period with AM/PM in
// most fonts) wraps at its blank and the row grows, so that no part of it is cut off.
void fillTable(QTableWidget *table, const TimeLockTexts::Rows &rows)
{
    table->setRowCount(0);
    table->setRowCount(rows.size());
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(rows[row].at(column)));
    table->setWordWrap(true);
    table->resizeRowsToContents();
}

void fillWeeklyTable(QTableWidget *table, QLabel *title, const unsigned char *programme)
{
    fillTable(table, TimeLockTexts::weeklyRows(programme, TimeLockTexts::Formats::fromSettings()));
    if (title) {
        table->setVisible(table->rowCount() > 0);
        title->setVisible(table->rowCount() > 0);
    }
}

}  // namespace

void MainWindow::ParseT1()
{
    fillWeeklyTable(ui->tableWidgetT1, nullptr, timeLockBuffer1);
}

void MainWindow::ParseT2()
{
    fillWeeklyTable(ui->tableWidgetT2, ui->label_13, timeLockBuffer2);
}

void MainWindow::ParseT3()
{
    fillWeeklyTable(ui->tableWidgetT3, ui->label_15, timeLockBuffer3);
}

void MainWindow::ParseCl()
{
    fillTable(ui->tableWidgetCl,
              TimeLockTexts::closingRows(closingBuffer, openingBuffer, TimeLockTexts::Formats::fromSettings()));
}

void MainWindow::ParseOp()
{
    fillTable(ui->tableWidgetOp,
              TimeLockTexts::openingRows(closingBuffer, openingBuffer, TimeLockTexts::Formats::fromSettings()));
}

void MainWindow::ParseExtendedClOp()
{
    const TimeLockTexts::PeriodTables tables =
        TimeLockTexts::extendedRows(closingBuffer, openingBuffer, TimeLockTexts::Formats::fromSettings());
    fillTable(ui->tableWidgetCl, tables.closing);
    fillTable(ui->tableWidgetOp, tables.opening);
}

void MainWindow::ParseDst()
{
    fillTable(ui->tableWidgetDst, TimeLockTexts::dstRows(dstBuffer, TimeLockTexts::Formats::fromSettings()));
}

void MainWindow::ParseTimeLock(bool extendedPeriods)
{
    ParseT1();
    ParseT2();
    ParseT3();
    if (extendedPeriods) {
        ParseExtendedClOp();
    } else {
        ParseCl();
        ParseOp();
    }
    ParseDst();
}

void MainWindow::refillTimeLockTables()
{
    const QPair<QTableWidget *, void (MainWindow::*)()> tables[] = {
        {ui->tableWidgetT1, &MainWindow::ParseT1}, {ui->tableWidgetT2, &MainWindow::ParseT2},
        {ui->tableWidgetT3, &MainWindow::ParseT3}, {ui->tableWidgetCl, &MainWindow::ParseCl},
        {ui->tableWidgetOp, &MainWindow::ParseOp}, {ui->tableWidgetDst, &MainWindow::ParseDst}};
    for (const auto &table : tables)
        if (table.first->rowCount() > 0)
            (this->*table.second)();
}

// ---- exports ---------------------------------------------------------------------------------

namespace {

// The texts of every row of the events table, hidden ones included, as the user sees them:
// what the exports write out.
QVector<EventTexts::EventRowTexts> tableRows(const QTableWidget *table)
{
    auto text = [table](int row, int column) {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    };
    QVector<EventTexts::EventRowTexts> rows(table->rowCount());
    for (int row = 0; row < rows.size(); ++row)
        rows[row] = {text(row, EventTexts::ColumnNumber), text(row, EventTexts::ColumnDevice),
                     text(row, EventTexts::ColumnDate), text(row, EventTexts::ColumnUser),
                     text(row, EventTexts::ColumnEvent)};
    return rows;
}

// The wait cursor for a scope: restored however the scope is left.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

using Exporter = std::function<bool(const QString &fileName, QString *error)>;

// Asks for the file, writes it under the wait cursor and reports a file that could not be written.
void runExport(QWidget *parent, const QString &title, const QString &filter, const Exporter &exporter)
{
    const QString fileName = QFileDialog::getSaveFileName(parent, QString(), QString(), filter);
    if (fileName.isEmpty())
        return;
    QString error;
    bool written;
    {
        WaitCursor wait;
        written = exporter(fileName, &error);
    }
    if (written)
        return;
    QMessageBox box(QMessageBox::Critical, title,
                    MainWindow::tr("The file \"%1\" could not be written.").arg(QDir::toNativeSeparators(fileName)),
                    QMessageBox::Ok, parent);
    box.setInformativeText(error);
    box.exec();
}

}  // namespace

void MainWindow::onExportPdf()
{
    runExport(this, applicationTitle, tr("Pdf Files (*.pdf)"), [this](const QString &fileName, QString *error) {
        return PdfExport::write(fileName, tableRows(ui->tableWidget), ui->labelDlDate->text(), error);
    });
}

void MainWindow::onExportXlsx()
{
    runExport(this, applicationTitle, tr("Excel Files (*.xlsx)"), [this](const QString &fileName, QString *error) {
        return XlsxExport::write(fileName, tableRows(ui->tableWidget), error);
    });
}

// ---- time-lock download ----------------------------------------------------------------------

namespace {

// The six time-lock buffers of an audit, copied for a download to write into. The window
// takes the copy only when the download succeeded: a failed or cancelled one leaves the
// window's buffers exactly as its tables show them (a later save stores what is on screen),
// and marks of extended-format periods (see TimeLockTexts.h) never stay in them undecoded.
struct TimeLockCopy
{
    unsigned char weekly1[TimeLockBufferSize];
    unsigned char weekly2[TimeLockBufferSize];
    unsigned char weekly3[TimeLockBufferSize];
    unsigned char closing[PeriodBufferSize];
    unsigned char opening[PeriodBufferSize];
    unsigned char dst[DstBufferSize];

    explicit TimeLockCopy(const AuditState &audit)
    {
        std::memcpy(weekly1, audit.timeLockBuffer1, sizeof weekly1);
        std::memcpy(weekly2, audit.timeLockBuffer2, sizeof weekly2);
        std::memcpy(weekly3, audit.timeLockBuffer3, sizeof weekly3);
        std::memcpy(closing, audit.closingBuffer, sizeof closing);
        std::memcpy(opening, audit.openingBuffer, sizeof opening);
        std::memcpy(dst, audit.dstBuffer, sizeof dst);
    }

    void storeInto(AuditState &audit) const
    {
        std::memcpy(audit.timeLockBuffer1, weekly1, sizeof weekly1);
        std::memcpy(audit.timeLockBuffer2, weekly2, sizeof weekly2);
        std::memcpy(audit.timeLockBuffer3, weekly3, sizeof weekly3);
        std::memcpy(audit.closingBuffer, closing, sizeof closing);
        std::memcpy(audit.openingBuffer, opening, sizeof opening);
        std::memcpy(audit.dstBuffer, dst, sizeof dst);
    }
};

}  // namespace

void MainWindow::onTimeLock()
{
    // A programme read from a keypad replaces a Dallas key's audit on screen.
    if (!refreshAndCheckInterfaces() || (!directAudit && !mayDiscardAudit()))
        return;

    // The time-lock programme joins the audit on screen. Bytes the keypad does not send
    // keep their contents, so the copy starts from the window's buffers.
    TimeLockCopy download(*this);
    bool extendedPeriods = false;
    DownloadTlDialog dialog(this, selectedPortName(), download.weekly1, download.weekly2, download.weekly3,
                            download.closing, download.opening, download.dst, &extendedPeriods);
    prepareDialog(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // A programme read from the device makes the audit a direct one: the events of a Dallas
    // key shown until now go, with the key's image.
    if (!directAudit) {
        directAudit = true;
        ui->tableWidget->setRowCount(0);
        keypadEvents.clear();
        lockEvents.clear();
        events.clear();
        std::memset(keyImage, 0, sizeof keyImage);
    }
    download.storeInto(*this);
    ParseTimeLock(extendedPeriods);
    unsavedAudit = true;
}



// ---- audit files -----------------------------------------------------------------------------

void MainWindow::setFileTitle(const QString &path)
{
    setPlainTitle();
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + QFileInfo(path).fileName());
}

void MainWindow::on_buttonSave_clicked()
{
    if (events.isEmpty())
        return;
    const unsigned char deviceCode = cellText(0, EventTexts::ColumnDevice) == tr("Keypad")
                                         ? AuditFile::KeypadDeviceCode
                                         : AuditFile::LockDeviceCode;
    const AuditFile::Content content = AuditFile::capture(*this, ui->labelDlDate->text(), deviceCode);
    const QString path =
        QFileDialog::getSaveFileName(this, QString(), QString(), tr("Brevant Harlen Audit Files (*.aud)"));
    if (path.isEmpty())
        return;
    // A file that could not be written whole is said so: the title keeps telling what the
    // audit on screen is, and an existing file is left as it was.
    QString error;
    if (!AuditFile::save(path, content, &error)) {
        QMessageBox::critical(this, applicationTitle, error);
        return;
    }
    unsavedAudit = false;
    setFileTitle(path);
}

void MainWindow::on_buttonOpen_clicked()
{
    if (!mayDiscardAudit())
        return;
    ResetContent();
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), QString(), tr("Brevant Harlen Audit Files (*.aud)"));
    if (!path.isEmpty())
        OpenAuditFile(path);
}

bool MainWindow::OpenAuditFile(const QString &path)
{
    AuditFile::Content content;
    AuditFileReader reader;
    const bool valid = reader.readFile(path, content);
    directAudit = content.directAudit;
    if (!valid) {
        showMessage(true, tr("File not valid"));
        return false;
    }

    ui->labelDlDate->setText(content.label);
    AuditFile::restore(content, *this);
    if (directAudit) {
        ParseEvents(content.deviceCode);
        ParseTimeLock();
        ParseConfig();
    } else {
        ParseEventsBuffer(keyImage);
    }
    MergeEvents();
    FilterEvents();
    ParseListView();
    setFileTitle(path);
    return true;
}

namespace {

// The one audit file a drag carries, or an empty string.
QString droppedAuditFile(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return QString();
    const QString path = mime->urls().first().toLocalFile();
    return QFileInfo(path).suffix().compare(QLatin1String("aud"), Qt::CaseInsensitive) == 0 ? path : QString();
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedAuditFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = droppedAuditFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // As the Open button does once its dialog has named the file.
    if (!mayDiscardAudit())
        return;
    ResetContent();
    OpenAuditFile(path);
}

bool MainWindow::ExportTo(const QString &path, QString *error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return PdfExport::write(path, tableRows(ui->tableWidget), ui->labelDlDate->text(), error);
    if (suffix == QLatin1String("xlsx"))
        return XlsxExport::write(path, tableRows(ui->tableWidget), error);
    if (error)
        *error = tr("The name must end in .pdf or .xlsx.");
    return false;
}
