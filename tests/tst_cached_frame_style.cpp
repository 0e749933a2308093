#include "common/look/cached_frame_style.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>

#include <memory>

namespace {

const QSize Canvas(240, 45);

// A text box's frame as a line edit asks for it, on the window's background.
QImage drawnFrame(const QStyle &style, const QStyleOptionFrame &option,
                  const QTransform &transform = {}) {
    QImage image(Canvas, QImage::Format_RGB32);
    image.fill(option.palette.color(QPalette::Window));
    QPainter painter(&image);
    painter.setTransform(transform);
    style.drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter);
    return image;
}

// The largest difference of any colour channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

// The text box frames that the programs' style copies from a cache look as the base style draws
// them, in whatever state, size and colours the box is.
class CachedFrameStyleTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QPixmapCache::clear(); }

    void framesLookAsTheBaseDrawsThem_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QTransform>("transform");

        QTest::newRow("goal box") << QSize(25, 18) << QTransform();
        QTest::newRow("name box") << QSize(113, 18) << QTransform();
        QTest::newRow("moved by whole pixels") << QSize(41, 18) << QTransform::fromTranslate(7, 3);
        QTest::newRow("moved by half a pixel")
            << QSize(41, 18) << QTransform::fromTranslate(7.5, 3);
        QTest::newRow("scaled") << QSize(41, 12) << QTransform::fromScale(2, 2);
    }

    // Every state is drawn twice through the cache, the second time from the copy; each state
    // after the first finds the frames of the others in the cache, so that a copy taken for the
    // wrong state shows.
    void framesLookAsTheBaseDrawsThem() {
        QFETCH(QSize, size);
        QFETCH(QTransform, transform);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        CachedFrameStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));

        QPalette red = fusion->standardPalette();
        red.setColor(QPalette::Window, Qt::red);
        red.setColor(QPalette::Highlight, Qt::darkGreen);
        struct State {
            const char *name;
            QStyle::State flags;
            QPalette palette;
            Qt::LayoutDirection direction = Qt::LeftToRight;
        };
        const QStyle::State enabled = QStyle::State_Enabled;
        const State states[] = {
            {"plain", enabled, fusion->standardPalette()},
            {"focused", enabled | QStyle::State_HasFocus, fusion->standardPalette()},
            {"disabled", QStyle::State_None, fusion->standardPalette()},
            {"read-only", enabled | QStyle::State_ReadOnly, fusion->standardPalette()},
            {"other colours", enabled, red},
            {"other colours, focused", enabled | QStyle::State_HasFocus, red},
            {"right to left", enabled, fusion->standardPalette(), Qt::RightToLeft},
        };
        for (const State &state : states) {
            QStyleOptionFrame option;
            option.rect = QRect(QPoint(2, 3), size);
            option.state = state.flags;
            option.palette = state.palette;
            option.direction = state.direction;
            option.lineWidth = fusion->pixelMetric(QStyle::PM_DefaultFrameWidth);
            const QImage expected = drawnFrame(*fusion, option, transform);
            for (const char *turn : {"drawn", "copied"}) {
                // Compositing the copy may round a partly covered pixel the other way.
                QVERIFY2(largestDifference(drawnFrame(cached, option, transform), expected) <= 1,
                         qPrintable(QStringLiteral("%1, %2").arg(state.name, turn)));
            }
        }
    }

    // A zoom changes the size of every box at once: each size gets a frame of its own, also
    // while the frames of the sizes before are still in the cache.
    void framesFollowTheZoom() {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        CachedFrameStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
        // One palette, as the boxes of a window share theirs.
        const QPalette palette = fusion->standardPalette();
        for (const QSize &nameBox : {QSize(113, 18), QSize(141, 23), QSize(226, 36)}) {
            QStyleOptionFrame option;
            option.rect = QRect(QPoint(2, 3), nameBox);
            option.state = QStyle::State_Enabled;
            option.palette = palette;
            option.lineWidth = fusion->pixelMetric(QStyle::PM_DefaultFrameWidth);
            QVERIFY2(
                largestDifference(drawnFrame(cached, option), drawnFrame(*fusion, option)) <= 1,
                qPrintable(QStringLiteral("%1 x %2").arg(nameBox.width()).arg(nameBox.height())));
        }
    }
};

QTEST_MAIN(CachedFrameStyleTest)
#include "tst_cached_frame_style.moc"
