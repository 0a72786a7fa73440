#include "renderedsvg.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The artwork the build draws beforehand is the artwork the program would
// draw: of the size the windows show it at, and pixel for pixel the SVG.
class TestDrawnArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawnAsTheSvgDraws_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QSize>("size"); // logical, as the window shows it
        QTest::addColumn<int>("ratio");

        for (int ratio : {1, 2}) {
            const QByteArray at = ratio == 1 ? " at 100 %" : " at 200 %";
            QTest::newRow("splash window" + at) << u":/pictures/splash.svg"_s << QSize(594, 449) << ratio;
            QTest::newRow("hub banner" + at) << u":/pictures/banner.svg"_s << QSize(698, 100) << ratio;
            QTest::newRow("hub abilities" + at) << u":/pictures/abilities.svg"_s << QSize(697, 341) << ratio;
        }
    }

    void drawnAsTheSvgDraws()
    {
        QFETCH(QString, svg);
        QFETCH(QSize, size);
        QFETCH(int, ratio);

        const QImage drawn = Platform::RenderedSvg::drawnBeforehand(
            Platform::RenderedSvg::drawnFile(svg, size * ratio), size * ratio);
        QVERIFY2(!drawn.isNull(), qPrintable(Platform::RenderedSvg::drawnFile(svg, size * ratio)));

        QSvgRenderer renderer(svg);
        QCOMPARE(renderer.defaultSize(), size);
        QImage expected(size * ratio, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(ratio, ratio);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        QCOMPARE(drawn, expected);
    }
};

QTEST_MAIN(TestDrawnArtwork)
#include "tst_drawnartwork.moc"
