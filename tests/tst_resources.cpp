// Every image the program loads from ":/Resources/" must be compiled in, decodable,
// drawn at least twice the size it is shown at, and actually carry a picture.

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QtTest>

#include "testsupport/TestSupport.h"

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void image_data();
    void image();
};

void TestResources::initTestCase()
{
    TestSupport::useFreshApplicationDir();
}

void TestResources::image_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("shown");       // size the widgets display it at
    QTest::addColumn<QList<int>>("frames"); // sizes a multi-size icon must hold

    const QSize toolbar(40, 40);
    const QSize menu(24, 24);
    const QSize flag(24, 16);
    const QList<int> single;

    QTest::newRow("new") << ":/Resources/new_page-128.png" << toolbar << single;
    QTest::newRow("save") << ":/Resources/Save.png" << toolbar << single;
    QTest::newRow("open") << ":/Resources/Open.png" << toolbar << single;
    QTest::newRow("export") << ":/Resources/if_export_32403.png" << toolbar << single;
    QTest::newRow("write key") << ":/Resources/build-256.png" << toolbar << single;
    QTest::newRow("read key") << ":/Resources/down-256.png" << toolbar << single;
    QTest::newRow("download") << ":/Resources/down-red.png" << toolbar << single;
    QTest::newRow("settings") << ":/Resources/Settings.png" << toolbar << single;
    QTest::newRow("language") << ":/Resources/Select-language-256.png" << toolbar << single;
    QTest::newRow("about") << ":/Resources/Information.png" << toolbar << single;
    QTest::newRow("interface") << ":/Resources/Flash Disk.png" << toolbar << single;
    QTest::newRow("error") << ":/Resources/Delete.png" << toolbar << single;
    QTest::newRow("refresh") << ":/Resources/Refresh.png" << QSize(25, 25) << single;
    QTest::newRow("pdf") << ":/Resources/if_pdf_272705.png" << menu << single;
    QTest::newRow("excel") << ":/Resources/if_excel_272703.png" << menu << single;
    QTest::newRow("it") << ":/Resources/Italy.png" << flag << single;
    QTest::newRow("en") << ":/Resources/United Kingdom.png" << flag << single;
    QTest::newRow("de") << ":/Resources/Germany.png" << flag << single;
    QTest::newRow("fr") << ":/Resources/France.png" << flag << single;
    QTest::newRow("nl") << ":/Resources/Netherlands.png" << flag << single;
    QTest::newRow("es") << ":/Resources/Spain.png" << flag << single;
    QTest::newRow("logo") << ":/Resources/Logo.png" << QSize(200, 26) << single;
    QTest::newRow("window icon") << ":/Resources/LogoBrevant.ico" << QSize(32, 32)
                                 << QList<int>{16, 32, 48, 256};
}

void TestResources::image()
{
    QFETCH(QString, path);
    QFETCH(QSize, shown);
    QFETCH(QList<int>, frames);

    // Decode every image the file holds (several in a multi-size icon) and keep the largest.
    QImageReader reader(path);
    QVERIFY2(reader.canRead(), qPrintable(path + ": " + reader.errorString()));
    const int count = reader.imageCount();
    QVERIFY(count >= 1);
    QSet<int> found;
    QImage largest;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            QVERIFY(reader.jumpToImage(i));
        const QImage frame = reader.read();
        QVERIFY2(!frame.isNull(), qPrintable(path + ": " + reader.errorString()));
        if (frame.width() == frame.height())
            found.insert(frame.width());
        if (frame.width() * frame.height() > largest.width() * largest.height())
            largest = frame;
    }
    for (int size : frames)
        QVERIFY2(found.contains(size), qPrintable(QStringLiteral("%1 lacks %2x%2").arg(path).arg(size)));

    // Drawn at twice the shown size or more, in the shown proportions (within a pixel),
    // so scaling down keeps it sharp and undistorted.
    QVERIFY2(largest.width() >= 2 * shown.width() && largest.height() >= 2 * shown.height(),
             qPrintable(QStringLiteral("%1 is only %2x%3").arg(path).arg(largest.width()).arg(largest.height())));
    QCOMPARE(qRound(double(largest.width()) * shown.height() / shown.width()), largest.height());

    // A picture, not an empty or one-colour canvas.
    const QImage image = largest.convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 128) {
                ++opaque;
                colours.insert(line[x]);
            }
        }
    }
    QVERIFY2(opaque * 5 >= image.width() * image.height(), qPrintable(path + " is mostly transparent"));
    QVERIFY2(colours.size() >= 3, qPrintable(path + " has hardly any colours"));

    // Widgets use it through QIcon: it must give a pixmap at the shown size.
    const QIcon icon(path);
    QVERIFY(!icon.isNull());
    const QPixmap atShown = icon.pixmap(shown);
    QVERIFY(!atShown.isNull());
    QVERIFY(atShown.width() <= shown.width() && atShown.height() <= shown.height());
    QVERIFY(atShown.width() == shown.width() || atShown.height() == shown.height());
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
