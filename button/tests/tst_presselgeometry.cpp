// SPDX-License-Identifier: MIT
#include "pressel.h"
#include "pressel_p.h"
#include "presselgeometry.h"

#include <QTest>

using namespace Tactora;
using Platform::PictureObject;

// Registered so PresselRect can serve as a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Tactora::PresselRect)

namespace QTest {
// Lets QCOMPARE print failing rectangles as (left, top, right, bottom). QTest frees the returned
// string with delete[], hence qstrdup.
template<>
char *toString(const Tactora::PresselRect &r)
{
    return qstrdup(QStringLiteral("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom).toUtf8().constData());
}
} // namespace QTest

namespace {
// The state of a freshly placed button of the given client size.
PresselState freshState(int width, int height)
{
    // A real control is built and initialised as if newly placed, so the test state starts from
    // the control's own defaults. The state is copied out by value, so it outlives the control,
    // and only then resized.
    Pressel control;
    control.initNew(Platform::AmbientProperties{QStringLiteral("Pressel1"), {}});
    PresselState state = PresselInternals::state(control);
    takeSize(state.layout, width, height);
    return state;
}

PictureObject picture(int width, int height, PictureObject::Type type = PictureObject::Type::Bitmap)
{
    // Only the size of the picture matters to the layout; the fill just makes the image valid.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    return PictureObject::fromImage(image, type);
}

// Every caption measures one line 16 pixels high.
const CaptionMeasure lineOf16 = [](PresselRect &, qint32) { return 16; };
} // namespace

class TestPresselGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void takesTheSize()
    {
        PresselLayout layout;
        // Fractional sizes are truncated, 100.5 to 100 and 30.5 to 30. contentRect then spans the
        // full size, 0..100 by 0..30, not size minus one.
        takeSize(layout, 100.5, 30.5);
        QCOMPARE(layout.clientWidth, 100);
        QCOMPARE(layout.clientHeight, 30);
        QCOMPARE(layout.contentRect, (PresselRect{0, 0, 100, 30}));
    }

    void splitsByTheCaptionShare_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("percent");
        QTest::addColumn<PresselRect>("picture");
        QTest::addColumn<PresselRect>("caption");
        // On a 100 by 30 button the area rectangles run 0..99 by 0..29. Caption at the right with
        // 30 %: the split is round(99 × 0.7) = 69, and both areas share that column.
        QTest::newRow("30 % right: x = round(69.3)") << 0 << int(LayoutRight) << 30.0 << PresselRect{0, 0, 69, 29}
                                                    << PresselRect{69, 0, 99, 29};
        QTest::newRow("30 % left: x = round(29.7)") << 0 << int(LayoutLeft) << 30.0 << PresselRect{30, 0, 99, 29}
                                                   << PresselRect{0, 0, 30, 29};
        // Vertical splits use the height instead: round(29 × 0.3) = 9 for the top, and round(29 ×
        // 0.7) = 20 for the bottom.
        QTest::newRow("30 % top: y = round(8.7)") << 1 << int(LayoutTop) << 30.0 << PresselRect{0, 9, 99, 29}
                                                 << PresselRect{0, 0, 99, 9};
        QTest::newRow("30 % bottom: y = round(20.3)") << 1 << int(LayoutBottom) << 30.0 << PresselRect{0, 0, 99, 20}
                                                     << PresselRect{0, 20, 99, 29};
        // Style 3 keeps a 14-pixel add-in area on the right, so both overlapping areas end at 99 −
        // 14 = 85.
        QTest::newRow("caption over picture") << 3 << int(CaptionOverPicture) << 30.0 << PresselRect{0, 0, 85, 29}
                                              << PresselRect{0, 0, 85, 29};
        QTest::newRow("picture over caption") << 0 << int(PictureOverCaption) << 50.0 << PresselRect{0, 0, 99, 29}
                                              << PresselRect{0, 0, 99, 29};
        // Style 2 keeps 16 pixels for its add-in, leaving 83 wide. The split is round(83 × 0.7) =
        // round(58.1) = 58, and the caption ends at 83.
        QTest::newRow("add-in area taken first: round(58.1)") << 2 << int(LayoutRight) << 30.0 << PresselRect{0, 0, 58, 29}
                                                             << PresselRect{58, 0, 83, 29};
        // 99 × 0.5 = 49.5 rounds to the even 50, not up to 50 by chance: 48.5 would give 48.
        QTest::newRow("half way ties to even: 49.5") << 0 << int(LayoutLeft) << 50.0 << PresselRect{50, 0, 99, 29}
                                                    << PresselRect{0, 0, 50, 29};
    }
    void splitsByTheCaptionShare()
    {
        QFETCH(int, style);
        QFETCH(int, position);
        QFETCH(double, percent);
        QFETCH(PresselRect, picture);
        QFETCH(PresselRect, caption);
        PresselState s = freshState(100, 30);
        s.buttonType = sbStyle(style);
        s.buttonCaptionPosition = sbAreaLayout(position);
        s.buttonCaptionPercent = percent;
        s.caption = QStringLiteral("OK");
        s.switchShowCaption = true;
        // Passing true lets this pass write the style's add-in metrics, as addinMetricsWritten
        // reports.
        const LayoutEffects effects = computeLayout(s, true, lineOf16);
        QVERIFY(effects.addinMetricsWritten);
        QVERIFY(s.layout.layoutFits);
        QVERIFY(s.layout.showPictureArea);
        QVERIFY(s.layout.showCaption);
        QCOMPARE(s.layout.pictureAreaRect, picture);
        QCOMPARE(s.layout.captionAreaRect, caption);
    }

    void theExtremesGiveOneArea_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("showCaption");
        QTest::addColumn<bool>("pictureShown");
        QTest::addColumn<bool>("captionShown");
        // At 100 % the caption takes the whole button even when switched off or empty. At 0 %,
        // with an empty caption or with the switch off, only the picture area shows.
        QTest::newRow("100 %, empty caption") << 100.0 << QString() << true << false << true;
        QTest::newRow("100 % shows the caption whatever the switch") << 100.0 << QStringLiteral("Go") << false << false << true;
        QTest::newRow("0 % with a caption") << 0.0 << QStringLiteral("Go") << true << true << false;
        QTest::newRow("empty caption") << 50.0 << QString() << true << true << false;
        QTest::newRow("caption switched off") << 50.0 << QStringLiteral("Go") << false << true << false;
    }
    void theExtremesGiveOneArea()
    {
        QFETCH(double, percent);
        QFETCH(QString, caption);
        QFETCH(bool, showCaption);
        QFETCH(bool, pictureShown);
        QFETCH(bool, captionShown);
        PresselState s = freshState(100, 30);
        s.buttonType = OfficePressel;
        s.buttonCaptionPercent = percent;
        s.caption = caption;
        s.switchShowCaption = showCaption;
        computeLayout(s, true, lineOf16);
        QCOMPARE(s.layout.showPictureArea, pictureShown);
        QCOMPARE(s.layout.showCaption, captionShown);
        const PresselRect whole{0, 0, 99, 29};
        QCOMPARE(captionShown ? s.layout.captionAreaRect : s.layout.pictureAreaRect, whole);
        // A hidden picture area is never laid out, so it keeps the default empty rectangle of a
        // fresh state.
        if (!pictureShown)
            QCOMPARE(s.layout.pictureAreaRect, PresselRect{}); // never laid out
    }

    void captionFormatAndPlace_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("multiLines");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        // Inset (2, 2) to (98, 27): 25 high; every text is 16 high.
        QTest::newRow("bottom left, one line") << int(BottomLeft) << false << 32 << 11 << 27;
        QTest::newRow("bottom centre, wrapped") << int(BottomCenter) << true << 17 << 11 << 27;
        QTest::newRow("bottom right") << int(BottomRight) << false << 34 << 11 << 27;
        QTest::newRow("centre left, wrapped") << int(CenterLeft) << true << 16 << 6 << 22;
        // The vertical centre is 2 + floor(25 / 2 − 8) = 6 and 2 + floor(25 / 2 + 8) = 22. Bottom
        // alignment gives 27 − 16 = 11, and top alignment gives 2 + 16 = 18.
        QTest::newRow("centre: floor(12.5 - 8) and floor(12.5 + 8)") << int(CenterCenter) << false << 33 << 6 << 22;
        QTest::newRow("centre right, wrapped") << int(CenterRight) << true << 18 << 6 << 22;
        QTest::newRow("top left") << int(TopLeft) << false << 32 << 2 << 18;
        QTest::newRow("top centre, wrapped") << int(TopCenter) << true << 17 << 2 << 18;
        QTest::newRow("top right") << int(TopRight) << false << 34 << 2 << 18;
    }
    void captionFormatAndPlace()
    {
        QFETCH(int, layout);
        QFETCH(bool, multiLines);
        QFETCH(int, format);
        QFETCH(int, top);
        QFETCH(int, bottom);
        PresselState s = freshState(101, 30);
        s.buttonCaptionPercent = 100;
        s.buttonCaptionLayout = sbLayout(layout);
        s.captionMultiLines = multiLines;
        s.caption = QStringLiteral("Save");
        qint32 measuredWith = 0;
        PresselRect measuredIn;
        // Records what the layout measures with: the caption format with 1024 added, in the inset
        // rectangle.
        computeLayout(s, true, [&](PresselRect &rect, qint32 flags) {
            measuredWith = flags;
            measuredIn = rect;
            return 16;
        });
        QCOMPARE(s.layout.captionFormat, format);
        QCOMPARE(measuredWith, format | 1024);
        QCOMPARE(measuredIn, (PresselRect{2, 2, 98, 27}));
        QCOMPARE(s.layout.captionTextHeight, 16);
        QCOMPARE(s.layout.captionRect, (PresselRect{2, top, 98, bottom}));
    }

    void anUnknownCaptionLayoutChangesNothing()
    {
        PresselState s = freshState(100, 30);
        s.buttonCaptionPercent = 100;
        s.caption = QStringLiteral("Save");
        computeLayout(s, true, lineOf16);
        const PresselLayout before = s.layout;
        // 9 lies outside sbLayout. The pass then neither measures nor touches the caption
        // rectangle or format, so both keep the values of the previous pass.
        s.buttonCaptionLayout = sbLayout(9);
        bool measured = false;
        computeLayout(s, true, [&](PresselRect &, qint32) {
            measured = true;
            return 99;
        });
        QVERIFY(!measured);
        QCOMPARE(s.layout.captionRect, before.captionRect);
        QCOMPARE(s.layout.captionFormat, before.captionFormat);
    }

    void layoutFindsNoRoom_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("margins"); // left and right picture frame margins
        QTest::addColumn<int>("lineSpace");
        QTest::addColumn<bool>("fits");
        // A fit means the style's glyph or bar, plus its margins, leaves room inside the button.
        // For style 2, 16 pixels wide fails and 18 fits.
        QTest::newRow("pro on 16 pixels: W = 15 <= 16") << 2 << 16 << 30 << 4 << 2 << false;
        QTest::newRow("pro on 18 pixels") << 2 << 18 << 30 << 4 << 2 << true;
        QTest::newRow("pro no higher than its arrow") << 2 << 60 << 16 << 4 << 2 << false;
        QTest::newRow("explorer, arrow 3 high: H = 3") << 3 << 60 << 4 << 4 << 2 << false;
        QTest::newRow("hints glyph wider than the button") << 4 << 9 << 30 << 4 << 2 << false;
        QTest::newRow("hints glyph higher than the button") << 4 << 60 << 15 << 4 << 2 << false;
        QTest::newRow("hints glyph fits") << 4 << 10 << 16 << 4 << 2 << true;
        // Width 9 ends at column 8; less the 4-pixel margins on both sides that leaves 0, while
        // width 10 leaves one pixel.
        QTest::newRow("separator margins fill the width") << 5 << 9 << 30 << 4 << 2 << false;
        QTest::newRow("separator, one pixel left") << 5 << 10 << 30 << 4 << 2 << true;
        QTest::newRow("handle: line space as high as the band") << 6 << 30 << 11 << 1 << 2 << false;
        QTest::newRow("handle: bar as wide as the band") << 6 << 6 << 30 << 1 << 2 << false;
        QTest::newRow("handle fits") << 6 << 30 << 30 << 1 << 2 << true;
        QTest::newRow("handle with line space 0") << 6 << 30 << 30 << 1 << 0 << true;
    }
    void layoutFindsNoRoom()
    {
        QFETCH(int, style);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, margins);
        QFETCH(int, lineSpace);
        QFETCH(bool, fits);
        PresselState s = freshState(width, height);
        s.buttonType = sbStyle(style);
        // The style's add-in metrics are filled in by hand, because these rows test the room check
        // alone.
        styleAddinMetrics(style, &s.pictureAddinWidth, &s.pictureAddinHeight, &s.pictureAddinMargin, &s.addinAreaWidth);
        s.pictureFrameMarginLeft = s.pictureFrameMarginRight = qint16(margins);
        s.toolBarHandleLineSpace = qint16(lineSpace);
        // Preset to the opposite answer, so a pass that never wrote layoutFits would fail.
        s.layout.layoutFits = !fits;
        computeLayout(s, true, lineOf16);
        QCOMPARE(s.layout.layoutFits, fits);
    }

    void aPassWithoutRoomKeepsTheLastRectangles()
    {
        PresselState s = freshState(40, 30);
        s.buttonType = OfficeXPSeparator;
        // Only a pass given true reports disableControl; the false pass straight after does not.
        const LayoutEffects effects = computeLayout(s, true, lineOf16);
        QVERIFY(effects.disableControl);
        QVERIFY(!computeLayout(s, false, lineOf16).disableControl);
        // Width 40 insets to 4..35, which is 31 wide; the separator sits at 4 + floor(31 / 2) =
        // 19. Vertically it runs 4..25, the 29-pixel height less 4 each side.
        QCOMPARE(s.layout.pictureRect, (PresselRect{19, 4, 19, 25})); // 4 + floor(31 / 2)
        takeSize(s.layout, 8, 30);
        // Without room the pass only clears layoutFits and keeps the last rectangles, for the
        // separator and for style 2 alike.
        computeLayout(s, false, lineOf16);
        QVERIFY(!s.layout.layoutFits);
        QCOMPARE(s.layout.pictureRect, (PresselRect{19, 4, 19, 25}));

        PresselState pro = freshState(100, 30);
        pro.buttonType = OfficePresselPro;
        pro.buttonCaptionPercent = 100;
        computeLayout(pro, true, lineOf16);
        const PresselLayout before = pro.layout;
        takeSize(pro.layout, 16, 30);
        computeLayout(pro, true, lineOf16);
        QVERIFY(!pro.layout.layoutFits);
        QCOMPARE(pro.layout.addinRect, before.addinRect);
        QCOMPARE(pro.layout.captionAreaRect, before.captionAreaRect);
    }

    void handleBandIsCentred()
    {
        PresselState s = freshState(20, 30);
        s.buttonType = OfficeXPHandle;
        s.toolBarHandleWidth = 3;
        computeLayout(s, true, lineOf16);
        // Inset (4, 4, 15, 25): w = 11; bar from 4 + floor(4) to 4 + floor(7).
        QCOMPARE(s.layout.pictureRect, (PresselRect{8, 4, 11, 25}));
    }

    void addinMetricsByStyle()
    {
        PresselState s = freshState(100, 30);
        s.buttonType = IEButton;
        computeLayout(s, true, lineOf16);
        // Style 3 gets add-in metrics 6, 3 and 4, and a 14-wide area, so addinRect covers 99 − 14
        // = 85 to 99.
        QCOMPARE(s.pictureAddinWidth, qint16(6));
        QCOMPARE(s.pictureAddinHeight, qint16(3));
        QCOMPARE(s.pictureAddinMargin, qint16(4));
        QCOMPARE(s.addinAreaWidth, qint16(14));
        QCOMPARE(s.layout.addinRect, (PresselRect{85, 0, 99, 29}));

        // An add-in picture keeps its own metrics.
        s.buttonPictureAddin = picture(10, 10);
        s.pictureAddinWidth = 10;
        s.pictureAddinHeight = 10;
        s.pictureAddinMargin = 3;
        s.addinAreaWidth = 16;
        const LayoutEffects effects = computeLayout(s, true, lineOf16);
        // With an add-in picture set, the pass leaves the metrics alone, and the hand-set width of
        // 16 moves addinRect to 83.
        QVERIFY(!effects.addinMetricsWritten);
        QCOMPARE(s.layout.addinRect, (PresselRect{83, 0, 99, 29}));
    }

    void placesThePicture_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<PresselRect>("expected");
        // Inset (4, 4, 56, 36); an 18 by 18 picture; cx = 21, cy = 11.
        QTest::newRow("bottom left") << int(BottomLeft) << PresselRect{4, 18, 22, 36};
        QTest::newRow("bottom centre") << int(BottomCenter) << PresselRect{21, 18, 39, 36};
        QTest::newRow("bottom right") << int(BottomRight) << PresselRect{38, 18, 56, 36};
        QTest::newRow("centre left") << int(CenterLeft) << PresselRect{4, 11, 22, 29};
        QTest::newRow("centre") << int(CenterCenter) << PresselRect{21, 11, 39, 29};
        QTest::newRow("centre right") << int(CenterRight) << PresselRect{38, 11, 56, 29};
        QTest::newRow("top left") << int(TopLeft) << PresselRect{4, 4, 22, 22};
        QTest::newRow("top centre") << int(TopCenter) << PresselRect{21, 4, 39, 22};
        QTest::newRow("top right") << int(TopRight) << PresselRect{38, 4, 56, 22};
        // 12 lies outside sbLayout, and the earlier pictureRect is kept as it was.
        QTest::newRow("other: unchanged") << 12 << PresselRect{1, 2, 3, 4};
    }
    void placesThePicture()
    {
        QFETCH(int, layout);
        QFETCH(PresselRect, expected);
        PresselState s = freshState(60, 40);
        s.buttonPictureNormal = picture(18, 18);
        s.pictureFrameWidth = 26;
        s.pictureFrameHeight = 26;
        s.buttonPictureLayout = sbLayout(layout);
        s.layout.pictureAreaRect = PresselRect{0, 0, 60, 40};
        s.layout.pictureRect = PresselRect{1, 2, 3, 4};
        placePicture(s);
        QCOMPARE(s.layout.pictureInsetRect, (PresselRect{4, 4, 56, 36}));
        QCOMPARE(s.layout.pictureRect, expected);
    }

    void thePictureThatCountsFollowsTheState()
    {
        PresselState s = freshState(60, 40);
        s.buttonPictureNormal = picture(18, 18);
        s.buttonPictureLayout = CenterCenter;
        s.layout.pictureAreaRect = PresselRect{0, 0, 60, 40};
        placePicture(s);
        QCOMPARE(s.layout.pictureRect.width(), 18);
        // Hovered, the over picture counts; none is set, so the box is empty.
        s.isMouseOver = true;
        placePicture(s);
        QCOMPARE(s.layout.pictureRect, (PresselRect{30, 20, 30, 20}));
    }
};

// Builds the test executable's main, which creates the application object that freshState's
// controls need.
QTEST_MAIN(TestPresselGeometry)
#include "tst_presselgeometry.moc"
