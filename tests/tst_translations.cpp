#include "acquisition/DownloadAuditDialog.h"
#include "acquisition/SelectLockDialog.h"
#include "app/AboutDialog.h"
#include "app/AppPaths.h"
#include "app/MainWindow.h"
#include "app/SettingsDialog.h"
#include "app/UpdateDialog.h"
#include "audit/EventTexts.h"
#include "testsupport/TestSupport.h"
#include "timelock/DownloadTlDialog.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

#include <cstring>

// The five catalogues: complete, in step with the code, and really used: switched to each
// language, the windows, menus, dialogs and event texts show no English text left.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::useFreshApplicationDir(); }

    void cataloguesAreCompleteAndCurrent_data();
    void cataloguesAreCompleteAndCurrent();
    void noEnglishLeft_data();
    void noEnglishLeft();
    void languageAtStartUp_data();
    void languageAtStartUp();
};

namespace {

const QString Languages[] = {"it", "de", "fr", "nl", "es"};

QString cataloguePath(const QString &language)
{
    return QStringLiteral(BHA_SOURCE_DIR "/resources/translations/audit_%1.ts").arg(language);
}

// One translation source file: context + source → translation, and what is wrong with it.
struct Catalogue
{
    QHash<QString, QString> translations;  // key "context|source"
    QStringList problems;
};

Catalogue readCatalogue(const QString &path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.problems << "cannot read " + path;
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context, source, translation, type;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                type = xml.attributes().value("type").toString();
                translation = numerus ? QString() : xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            const QString key = context + '|' + source;
            if (!type.isEmpty())
                catalogue.problems << type + ": " + key;
            else if (translation.isEmpty() && !numerus)
                catalogue.problems << "empty: " + key;
            // The same placeholders, so that arg() fills them all.
            QRegularExpression placeholder(QStringLiteral("%\\d"));
            QStringList wanted, given;
            for (auto m = placeholder.globalMatch(source); m.hasNext();)
                wanted << m.next().captured();
            for (auto m = placeholder.globalMatch(translation); m.hasNext();)
                given << m.next().captured();
            wanted.sort();
            given.sort();
            if (!numerus && !type.size() && wanted != given)
                catalogue.problems << "placeholders differ: " + key;
            catalogue.translations.insert(key, translation);
            type.clear();
        }
    }
    if (xml.hasError())
        catalogue.problems << xml.errorString();
    return catalogue;
}

// A lock audit with events of many kinds, a lock report and a time-lock programme.
void fillAudit(MainWindow &window)
{
    const int codes[] = {1, 2, 3, 5, 8, 9, 12, 14, 16, 17, 18, 19, 41, 51, 52, 56, 58, 64, 100, 160, 240, 245, 249, 150};
    const int users[] = {7, 0, 1, 3, 7, 7, 4, 2, 9, 93, 9, 9, 0, 0, 1, 1, 0, 4, 5, 85, 85, 3, 85, 1};
    int i = 0;
    for (int k = 0; k < int(sizeof codes / sizeof *codes); ++k) {
        unsigned char *record = window.eventBuffer + 8 * i++;
        const unsigned char bytes[8] = {24, 3, 5, static_cast<unsigned char>(k % 24), 7, 9,
                                        static_cast<unsigned char>(codes[k]), static_cast<unsigned char>(users[k])};
        std::memcpy(record, bytes, 8);
    }
    const char text[] = "CORVANE v4.02 KPD200  15/03/21  ";
    std::memcpy(window.configBuffer + 6, text, 32);
    const char report[] = "C21034567  CV200 V 3.07 T10/05 USERS:";
    std::memcpy(window.configBuffer + 38, report, sizeof report - 1);
    for (int slot = 0; slot < 91; ++slot)
        window.configBuffer[85 + slot] = static_cast<unsigned char>("57546C0"[slot % 7]);
    const unsigned char window1[8] = {30, 8, 0, 12, 0, 14, 0, 18};
    for (int day = 0; day < 7; ++day)
        std::memcpy(window.timeLockBuffer1 + 16 * day, window1, sizeof window1);
    std::memcpy(window.timeLockBuffer2, window1, 4);
    const unsigned char period[8] = {25, 0x1C, 0, 18, 26, 0x9C, 30, 7};
    std::memcpy(window.closingBuffer, period, 8);
    std::memcpy(window.openingBuffer, period, 8);
    const unsigned char dst[5] = {29, 3, 25, 10, 26};
    std::memcpy(window.dstBuffer, dst, 5);
    window.ParseConfig();
    window.ParseEvents(1);
    window.ParseTimeLock();
    window.MergeEvents();
    window.FilterEvents();
    window.ParseListView();
}

using Texts = QMap<QString, QString>;  // where → text

void addWidgetTexts(Texts &texts, const QString &where, const QWidget *top)
{
    // Labels that show data (names, versions, dates) rather than words of the program.
    static const QStringList dataLabels = {"labelKeypadName", "labelKeypadVersion", "labelKeypadDate",
                                           "labelKeypadDescription", "labelLockName", "labelLockVersion",
                                           "labelLockSN", "labelTD", "labelOW", "labelVersion"};
    const auto widgets = top->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const QString name = where + '/' + widget->objectName();
        if (auto *label = qobject_cast<const QLabel *>(widget)) {
            if (!dataLabels.contains(widget->objectName()))
                texts[name] = label->text();
        } else if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            texts[name] = button->text();
        } else if (auto *group = qobject_cast<const QGroupBox *>(widget)) {
            texts[name] = group->title();
        } else if (auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts[name + QStringLiteral("/tab%1").arg(i)] = tabs->tabText(i);
        }
        if (auto *table = qobject_cast<const QTableWidget *>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column)
                if (table->horizontalHeaderItem(column))
                    texts[name + QStringLiteral("/header%1").arg(column)] = table->horizontalHeaderItem(column)->text();
        }
    }
}

// What the main window shows in words: its form, menus, table headings, and the cells of the
// tables that hold words (device, user and event names, user statuses, weekdays).
Texts mainWindowTexts(const MainWindow &window)
{
    Texts texts;
    addWidgetTexts(texts, "window", &window);
    for (const char *button : {"buttonExport", "buttonWriteDallas", "btnDownlad", "btnLanguage"}) {
        const QList<QAction *> actions = window.findChild<QToolButton *>(button)->menu()->actions();
        for (int i = 0; i < actions.size(); ++i)
            texts[QStringLiteral("menu/%1/%2").arg(QLatin1String(button)).arg(i)] = actions[i]->text();
    }
    const QPair<const char *, QList<int>> tables[] = {
        {"tableWidget", {EventTexts::ColumnDevice, EventTexts::ColumnUser, EventTexts::ColumnEvent}},
        {"tableWidget_2", {0, 1}},
        {"tableWidgetT1", {0}},
        {"tableWidgetT2", {0}}};
    for (const auto &table : tables) {
        const auto *widget = window.findChild<QTableWidget *>(table.first);
        for (int row = 0; row < widget->rowCount(); ++row)
            for (int column : table.second)
                texts[QStringLiteral("%1[%2,%3]").arg(QLatin1String(table.first)).arg(row).arg(column)] =
                    widget->item(row, column)->text();
    }
    return texts;
}

// The texts of a dialog of each kind the program shows.
Texts dialogTexts(MainWindow &window)
{
    Texts texts;
    int count = 0, device = 0;
    SelectLockDialog select(&window, &count, &device, 0);
    addWidgetTexts(texts, "SelectLockDialog", &select);
    SettingsDialog settings(&window);
    addWidgetTexts(texts, "SettingsDialog", &settings);
    AboutDialog about(&window);
    addWidgetTexts(texts, "AboutDialog", &about);
    {
        // It starts its download at once: gone before the download can end with a message.
        UpdateDialog update(&window);
        addWidgetTexts(texts, "UpdateDialog", &update);
    }

    // The device dialogs start their operation at once: on a port that does not exist it ends
    // with its first message, which is part of what they show.
    auto addDeviceDialog = [&texts](const QString &where, QDialog *dialog) {
        addWidgetTexts(texts, where, dialog);
        const QStringList messages = TestSupport::answerMessageBoxes([dialog] { dialog->exec(); });
        for (int i = 0; i < messages.size(); ++i)
            texts[where + QStringLiteral("/message%1").arg(i)] = messages[i].section('\n', 0, 0);
    };
    std::vector<unsigned char> events(45000), config(256);
    DownloadAuditDialog audit(&window, QStringLiteral("/dev/bh-no-such-port"), events.data(), config.data(), 1, 0, 0);
    addDeviceDialog("DownloadAuditDialog", &audit);
    std::vector<unsigned char> buffers(6 * 256);
    bool extended = false;
    DownloadTlDialog timeLock(&window, QStringLiteral("/dev/bh-no-such-port"), &buffers[0], &buffers[256],
                              &buffers[512], &buffers[768], &buffers[1024], &buffers[1280], &extended);
    addDeviceDialog("DownloadTlDialog", &timeLock);
    return texts;
}

}  // namespace

void TestTranslations::cataloguesAreCompleteAndCurrent_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every entry translated, none left over from texts that are gone, the placeholders kept; and
// lupdate finds in the code exactly the texts the catalogue holds (a new text needs its five
// translations in the same change).
void TestTranslations::cataloguesAreCompleteAndCurrent()
{
    QFETCH(QString, language);
    const Catalogue catalogue = readCatalogue(cataloguePath(language));
    QVERIFY2(catalogue.problems.isEmpty(), qPrintable(catalogue.problems.join('\n')));

    QTemporaryDir dir;
    const QString fresh = dir.filePath("fresh.ts");
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(BHA_SOURCE_DIR));
    lupdate.start("lupdate", {"-silent", "-no-obsolete", "-I", BHA_SOURCE_DIR, "app", "acquisition", "audit",
                              "device", "documents", "timelock", "-target-language", language, "-ts", fresh});
    if (!lupdate.waitForStarted())
        QSKIP("lupdate is not installed");
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    QStringList inCode = readCatalogue(fresh).translations.keys();
    QStringList inCatalogue = catalogue.translations.keys();
    inCode.sort();
    inCatalogue.sort();
    QCOMPARE(inCatalogue, inCode);
}

void TestTranslations::noEnglishLeft_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("entry");  // in the Language menu, in English
    QTest::newRow("Italian") << "it" << "Italian";
    QTest::newRow("German") << "de" << "German";
    QTest::newRow("French") << "fr" << "French";
    QTest::newRow("Dutch") << "nl" << "Dutch";
    QTest::newRow("Spanish") << "es" << "Spanish";
}

// With an audit on screen, the language is chosen from its menu entry. Every text that reads the
// same as in English must be one the catalogue keeps as it is (a word both languages share), or
// a number or a name; the audit stays.
void TestTranslations::noEnglishLeft()
{
    QFETCH(QString, language);
    QFETCH(QString, entry);
    QVERIFY(TestSupport::installCatalogues());
    const Catalogue catalogue = readCatalogue(cataloguePath(language));
    QSet<QString> sameInBoth = {QStringLiteral("Tolvik"), QStringLiteral("Ambrel"), QStringLiteral("#"),
                                QStringLiteral("Brevant Harlen Audit")};
    for (auto it = catalogue.translations.cbegin(); it != catalogue.translations.cend(); ++it)
        if (it.value() == it.key().section('|', 1))
            sameInBoth << it.value();
    // Words shared by every language: numbers and texts built around them.
    auto isWordless = [](const QString &text) { return !text.contains(QRegularExpression("[A-Za-z]{2}")); };

    MainWindow window(nullptr, [] { return QStringList(); });
    fillAudit(window);
    const int rows = window.findChild<QTableWidget *>("tableWidget")->rowCount();
    QVERIFY(rows > 20);
    Texts english = mainWindowTexts(window);
    english.insert(dialogTexts(window));

    QVERIFY(TestSupport::chooseMenuEntry(window.findChild<QToolButton *>("btnLanguage"), entry));
    QCOMPARE(window.findChild<QTableWidget *>("tableWidget")->rowCount(), rows);
    Texts translated = mainWindowTexts(window);
    translated.insert(dialogTexts(window));
    QCOMPARE(translated.keys(), english.keys());

    QStringList leftInEnglish;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString text = it.value();
        const QString now = translated.value(it.key());
        // A text built around a number ("User 07", "Valid code (1)", "Manager 01") counts as its
        // source text.
        const QString source = QString(text).replace(QRegularExpression("[0-9]+"), "%1");
        const QString words = QString(text).remove(QRegularExpression("[0-9]+")).trimmed();
        if (now == text && !isWordless(text) && !sameInBoth.contains(text) && !sameInBoth.contains(source)
            && !sameInBoth.contains(words))
            leftInEnglish << it.key() + ": " + text;
    }
    for (const QString &left : leftInEnglish)
        qWarning("left in English: %s", qPrintable(left));
    QVERIFY2(leftInEnglish.isEmpty(), qPrintable(QStringLiteral("%1 texts left in English").arg(leftInEnglish.size())));
}

void TestTranslations::languageAtStartUp_data()
{
    QTest::addColumn<QString>("stored");  // "Language" in Settings.ini; empty: missing
    QTest::addColumn<int>("rewritten");
    QTest::addColumn<QString>("checked");
    QTest::newRow("missing") << QString() << 1 << "English";
    QTest::newRow("out of range") << "7" << 1 << "English";
    QTest::newRow("Dutch") << "4" << 4 << "Dutch";
    QTest::newRow("Italian") << "0" << 0 << "Italian";
}

void TestTranslations::languageAtStartUp()
{
    QFETCH(QString, stored);
    QFETCH(int, rewritten);
    QFETCH(QString, checked);
    QVERIFY(TestSupport::installCatalogues());
    if (!stored.isEmpty())
        QSettings(AppPaths::settingsPath(), QSettings::IniFormat).setValue("Language", stored.toInt());

    MainWindow window(nullptr, [] { return QStringList(); });
    QCOMPARE(QSettings(AppPaths::settingsPath(), QSettings::IniFormat).value("Language").toInt(), rewritten);
    // The checked entry, whose text is in the language in force: find it by its place.
    const QList<QAction *> actions = window.findChild<QToolButton *>("btnLanguage")->menu()->actions();
    const QStringList order = {"Italian", "English", "German", "French", "Dutch", "Spanish"};
    for (int i = 0; i < actions.size(); ++i)
        QCOMPARE(actions[i]->isChecked(), order[i] == checked);
    const QString eventsTab = window.findChild<QTabWidget *>("tabWidget")->tabText(0);
    QCOMPARE(eventsTab == "Events", checked == "English");
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
