// The nine pictures: built into the program in their formats and sizes, and
// decoded once for every screen that shows them.
#include "pictures.h"

#include <QImageReader>
#include <QtTest>

using page::Picture;

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void storedAsDrawn_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        QTest::newRow("open_books") << int(Picture::open_books) << QByteArray("jpeg") << QSize(300, 240) << 1;
        QTest::newRow("graduate_baby") << int(Picture::graduate_baby) << QByteArray("jpeg") << QSize(280, 265) << 1;
        QTest::newRow("embroidered_map") << int(Picture::embroidered_map) << QByteArray("jpeg") << QSize(662, 324) << 1;
        QTest::newRow("scroll_quill") << int(Picture::scroll_quill) << QByteArray("jpeg") << QSize(500, 541) << 1;
        QTest::newRow("professor") << int(Picture::professor) << QByteArray("bmp") << QSize(331, 368) << 1;
        QTest::newRow("owl_teacher") << int(Picture::owl_teacher) << QByteArray("jpeg") << QSize(400, 293) << 1;
        QTest::newRow("pencils") << int(Picture::pencils) << QByteArray("gif") << QSize(72, 94) << 6;
        QTest::newRow("reading_goose") << int(Picture::reading_goose) << QByteArray("gif") << QSize(135, 110) << 4;
        QTest::newRow("books_apple") << int(Picture::books_apple) << QByteArray("jpeg") << QSize(261, 241) << 1;
    }

    void storedAsDrawn()
    {
        QFETCH(int, picture);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QFETCH(int, frames);
        const auto which = Picture(picture);
        QCOMPARE(pictures::name(which), QString::fromLatin1(QTest::currentDataTag()));
        QImageReader reader(pictures::resourcePath(which));
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), size);
        if (format == "gif") {
            QCOMPARE(reader.imageCount(), frames);
            QVERIFY(reader.supportsAnimation());
        }
        if (format == "bmp") {
            QFile file(pictures::resourcePath(which));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray header = file.read(30);
            QCOMPARE(quint8(header[28]) | (quint8(header[29]) << 8), 24);   // bits per pixel
        }
        const QPixmap pixmap = pictures::pixmap(which);
        QCOMPARE(pixmap.size(), size);
        // The same decoded picture for every control that shows it.
        QCOMPARE(pictures::pixmap(which).cacheKey(), pixmap.cacheKey());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
