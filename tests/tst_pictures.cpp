// The nine pictures: built into the program in their formats and sizes,
// decoded once for every screen that shows them, and drawn for the boxes
// that show them.
#include "controls.h"
#include "pictures.h"
#include "support.h"
#include "units.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <optional>
#include <utility>

using page::Picture;

namespace {

// How a drawing is composed: the proportions it is drawn in before it is
// squeezed into its stored pixels, and for a drawing whose subject may
// stretch, the range of proportions it is made to be shown in.
struct Composition {
    double aspect = 0;             // width over height
    double stretchFrom = 0, stretchTo = 0;
    QString problem;
};

Composition composition(const QString& picture)
{
    Composition c;
    QFile file(QStringLiteral(PICTURE_DRAWINGS_DIR "/") + picture + QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        c.problem = QStringLiteral("no drawing ") + file.fileName();
        return c;
    }
    const QString svg = QString::fromUtf8(file.readAll());
    const auto root = QRegularExpression(QStringLiteral("<svg\\b[^>]*>")).match(svg);
    const auto number = [](const QString& tag, const char* attribute) {
        const auto m = QRegularExpression(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(QLatin1String(attribute))).match(tag);
        return m.hasMatch() ? m.captured(1) : QString();
    };
    const double width = number(root.captured(), "width").toDouble();
    const double height = number(root.captured(), "height").toDouble();
    if (!root.hasMatch() || width <= 0 || height <= 0) {
        c.problem = QStringLiteral("no size on the drawing of ") + picture;
        return c;
    }
    // The whole drawing lies in one group that squeezes it into the stored
    // size; without one it is drawn in the stored proportions.
    double sx = 1, sy = 1;
    const auto group = QRegularExpression(QStringLiteral("<g\\b[^>]*>")).match(svg, root.capturedEnd());
    const auto squeeze = QRegularExpression(QStringLiteral("^<g transform=\"scale\\(([0-9.]+),\\s*([0-9.]+)\\)\">$"))
                             .match(group.captured());
    if (squeeze.hasMatch()) {
        sx = squeeze.captured(1).toDouble();
        sy = squeeze.captured(2).toDouble();
    }
    c.aspect = (width / sx) / (height / sy);
    const QStringList stretch = number(root.captured(), "data-stretch").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (stretch.size() == 2) {
        c.stretchFrom = stretch[0].toDouble();
        c.stretchTo = stretch[1].toDouble();
    }
    return c;
}

struct Box {
    QString screen, control, picture;
    int width = 0, height = 0;
    double aspect = 0;
};

QList<Box> boxes()
{
    QList<Box> list;
    QFile file(QStringLiteral(PICTURE_DRAWINGS_DIR "/boxes.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    bool header = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (std::exchange(header, false))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 6)
            return {};
        list.append({f[0], f[1], f[2], f[3].toInt(), f[4].toInt(), f[5].toDouble()});
    }
    return list;
}

std::optional<Picture> pictureNamed(const QString& name)
{
    for (int i = 0; i <= int(Picture::books_apple); ++i) {
        if (pictures::name(Picture(i)) == name)
            return Picture(i);
    }
    return std::nullopt;
}

} // namespace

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

    // Every image control stretches its picture to its box, so each drawing
    // is composed for the proportions of the boxes that show it: a circle of
    // the drawing must still look round (within 15 %) in each of them.  A
    // drawing made to stretch (no round shapes in it) names the range of
    // proportions it may be shown in.  The boxes are listed beside the
    // drawings; on every screen built so far each image control must be one
    // of those boxes.
    void boxesMatchDrawings()
    {
        const QList<Box> table = boxes();
        QVERIFY2(table.size() > 9, "no table of boxes beside the drawings");
        QSet<QString> shown;
        QStringList wrong;
        for (const Box& box : table) {
            const QString row = box.screen + QLatin1Char(' ') + box.control + QLatin1Char(' ') + box.picture;
            const double aspect = box.height > 0 ? double(box.width) / box.height : 0;
            const Composition drawn = composition(box.picture);
            if (!pictureNamed(box.picture) || box.width <= 0 || box.height <= 0)
                wrong << row + QStringLiteral(": no such picture, or no size");
            else if (std::abs(box.aspect - aspect) > 0.006)
                wrong << row + QStringLiteral(": proportions written wrong");
            else if (!drawn.problem.isEmpty())
                wrong << drawn.problem;
            else if (drawn.stretchFrom > 0) {
                if (aspect < drawn.stretchFrom || aspect > drawn.stretchTo || drawn.aspect < drawn.stretchFrom
                    || drawn.aspect > drawn.stretchTo)
                    wrong << QStringLiteral("%1: %2 and the drawing's %3 must lie within %4 to %5")
                                 .arg(row).arg(aspect, 0, 'f', 3).arg(drawn.aspect, 0, 'f', 3)
                                 .arg(drawn.stretchFrom).arg(drawn.stretchTo);
            } else {
                const double circle = aspect / drawn.aspect;
                if (circle < 0.87 || circle > 1.15)
                    wrong << QStringLiteral("%1: a circle of the drawing shows %2 times as wide as high")
                                 .arg(row).arg(circle, 0, 'f', 3);
            }
            shown.insert(box.picture);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n"))));
        QCOMPARE(shown.size(), 9);

        support::quietOffscreenWarnings();
        ScreenRegistry registry(textbookCatalogue());
        for (const QString& name : registry.catalogue().names()) {
            if (!registry.catalogue().definition(name))
                continue;
            registry.show(name);
            Screen* screen = registry.live(name);
            QVERIFY(screen);
            for (const Image* image : screen->findChildren<Image*>()) {
                const QString where = name + QLatin1Char(' ') + image->objectName();
                bool listed = false;
                for (const Box& box : table) {
                    const auto picture = pictureNamed(box.picture);
                    listed = box.screen == name
                        && (box.control == QLatin1String("*") || box.control == image->objectName())
                        && picture && image->pixmap().cacheKey() == pictures::pixmap(*picture).cacheKey()
                        && image->size() == QSize(px(box.width), px(box.height));
                    if (listed)
                        break;
                }
                QVERIFY2(listed, qPrintable(QStringLiteral("%1 (%2 x %3 px) is not a box of the table")
                                                .arg(where).arg(image->width()).arg(image->height())));
            }
            registry.hide(name);
        }
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
