// SPDX-License-Identifier: MIT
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
        QTest::addColumn<QSize>("size"); // as the window shows it at 100 %

        QTest::newRow("splash window") << u":/pictures/splash.svg"_s << QSize(594, 449);
        QTest::newRow("hub banner") << u":/pictures/banner.svg"_s << QSize(698, 100);
        QTest::newRow("hub abilities") << u":/pictures/abilities.svg"_s << QSize(697, 341);
    }

    void drawnAsTheSvgDraws()
    {
        QFETCH(QString, svg);
        QFETCH(QSize, size);

        const QImage drawn = Platform::RenderedSvg::drawnBeforehand(Platform::RenderedSvg::drawnFile(svg, size), size);
        QVERIFY2(!drawn.isNull(), qPrintable(Platform::RenderedSvg::drawnFile(svg, size)));

        QSvgRenderer renderer(svg);
        QCOMPARE(renderer.defaultSize(), size);
        QImage expected(size, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        QCOMPARE(drawn, expected);
    }
};

QTEST_MAIN(TestDrawnArtwork)
#include "tst_drawnartwork.moc"
