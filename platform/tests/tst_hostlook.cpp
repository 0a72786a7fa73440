// SPDX-License-Identifier: MIT
#include "messageiconengine.h"
#include "messageservice.h"
#include "renderedsvg.h"
#include "windowbackground.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using Platform::MessageAnswer;
using Platform::MessageButtons;
using Platform::MessageIcon;

Q_DECLARE_METATYPE(MessageIcon)
Q_DECLARE_METATYPE(MessageButtons)

namespace {

// What a real box showed, read while it was open.
struct Seen
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QImage iconImage;
    qreal iconRatio = 0;
};

// White, with black up to half a pixel past x = 5.
const char halfBlackSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">)"
    R"(<rect width="20" height="20" fill="#ffffff"/><rect width="5.5" height="20" fill="#000000"/></svg>)";

// The drawing above as a file in `dir`; empty when it cannot be written.
QString writeHalfBlackSvg(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("half.svg"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(halfBlackSvg) != qint64(sizeof halfBlackSvg - 1))
        return {};
    return path;
}

// Pixels only partly covered: the edges of what was drawn.
int partial(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            if (a > 0 && a < 255)
                ++n;
        }
    }
    return n;
}

} // namespace

// The message service's own boxes and the windows' pictures: what they show
// and that they are drawn at the device pixel ratio.
class TestHostLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void realBoxKeepsItsContent_data()
    {
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<int>("expectedIcon");
        QTest::addColumn<QStringList>("expectedButtons");
        QTest::addColumn<MessageAnswer>("answer");

        QTest::newRow("warning, OK") << MessageIcon::Warning << MessageButtons::Ok << int(QMessageBox::Warning)
                                     << QStringList{QStringLiteral("確定")} << MessageAnswer::Ok;
        QTest::newRow("error, OK") << MessageIcon::Error << MessageButtons::Ok << int(QMessageBox::Critical)
                                   << QStringList{QStringLiteral("確定")} << MessageAnswer::Ok;
        QTest::newRow("information, OK") << MessageIcon::Information << MessageButtons::Ok
                                         << int(QMessageBox::Information) << QStringList{QStringLiteral("確定")}
                                         << MessageAnswer::Ok;
        QTest::newRow("question, Yes and No") << MessageIcon::Question << MessageButtons::YesNo
                                              << int(QMessageBox::Question)
                                              << QStringList{QStringLiteral("是(&Y)"), QStringLiteral("否(&N)")}
                                              << MessageAnswer::Yes;
    }
    void realBoxKeepsItsContent()
    {
        QFETCH(MessageIcon, icon);
        QFETCH(MessageButtons, buttons);
        QFETCH(int, expectedIcon);
        QFETCH(QStringList, expectedButtons);
        QFETCH(MessageAnswer, answer);

        Seen seen;
        QTimer::singleShot(0, this, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            for (QAbstractButton *b : box->buttons())
                seen.buttons << b->text();
            const QPixmap pixmap = box->iconPixmap();
            seen.iconImage = pixmap.toImage();
            seen.iconRatio = pixmap.devicePixelRatio();
            // The default button answers.
            QTest::keyClick(box, Qt::Key_Return);
        });
        const MessageAnswer given = Platform::MessageService::show(QStringLiteral("請先選擇欲應徵職業"), icon, buttons);

        QCOMPARE(given, answer);
        QCOMPARE(seen.title, QStringLiteral("Quillora"));
        QCOMPARE(seen.text, QStringLiteral("請先選擇欲應徵職業"));
        QCOMPARE(int(seen.icon), expectedIcon);
        seen.buttons.sort();
        expectedButtons.sort();
        QCOMPARE(seen.buttons, expectedButtons);
        // The icon is the family's own drawing, filled at its centre.
        QVERIFY(!seen.iconImage.isNull());
        QCOMPARE(seen.iconRatio, qApp->devicePixelRatio());
        QVERIFY(qAlpha(seen.iconImage.pixel(seen.iconImage.width() / 2, seen.iconImage.height() * 3 / 4)) > 0);
    }

    // Asked for at 200 %, an icon has twice the pixels and edges as sharp as at 100 %.
    void iconsDrawnAtThePixelRatio_data()
    {
        QTest::addColumn<MessageIcon>("icon");
        QTest::newRow("warning") << MessageIcon::Warning;
        QTest::newRow("error") << MessageIcon::Error;
        QTest::newRow("information") << MessageIcon::Information;
        QTest::newRow("question") << MessageIcon::Question;
    }
    void iconsDrawnAtThePixelRatio()
    {
        QFETCH(MessageIcon, icon);
        const QIcon drawn(new Platform::MessageIconEngine(icon));
        const QPixmap single = drawn.pixmap(QSize(36, 36), 1.0);
        const QPixmap twice = drawn.pixmap(QSize(36, 36), 2.0);
        QCOMPARE(single.size(), QSize(36, 36));
        QCOMPARE(twice.size(), QSize(72, 72));
        QCOMPARE(twice.devicePixelRatio(), 2.0);

        // Part-covered pixels lie only along edges: twice the pixels, about
        // twice the edge length, never a magnified blur of four times as many.
        const int edgeSingle = partial(single.toImage());
        const int edgeTwice = partial(twice.toImage());
        QVERIFY(edgeSingle > 0);
        QVERIFY2(edgeTwice < edgeSingle * 3, qPrintable(QStringLiteral("%1 %2").arg(edgeSingle).arg(edgeTwice)));
    }

    // A window's SVG picture is rendered at the ratio of what it is drawn on:
    // an edge at half a logical pixel is a sharp edge of device pixels at 200 %.
    void windowPictureAtThePixelRatio()
    {
        QTemporaryDir dir;
        const QString svg = writeHalfBlackSvg(dir);
        QVERIFY(!svg.isEmpty());

        QWidget window;
        window.resize(20, 20);
        QVERIFY(Platform::WindowBackground::attach(&window, svg));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot open file")));
        QVERIFY(!Platform::WindowBackground::attach(&window, dir.filePath(QStringLiteral("missing.svg"))));

        QImage twice(QSize(40, 40), QImage::Format_RGB32);
        twice.setDevicePixelRatio(2);
        twice.fill(Qt::red);
        window.render(&twice);
        QCOMPARE(twice.pixelColor(10, 10), QColor(Qt::black));
        QCOMPARE(twice.pixelColor(11, 10), QColor(Qt::white));

        QImage single(QSize(20, 20), QImage::Format_RGB32);
        single.fill(Qt::red);
        window.render(&single);
        QCOMPARE(single.pixelColor(4, 10), QColor(Qt::black));
        QCOMPARE(single.pixelColor(6, 10), QColor(Qt::white));

        // Kept as pixels between paints, it is drawn anew for a new size.
        window.resize(40, 20);
        QImage wider(QSize(40, 20), QImage::Format_RGB32);
        wider.fill(Qt::red);
        window.render(&wider);
        QCOMPARE(wider.pixelColor(10, 10), QColor(Qt::black));
        QCOMPARE(wider.pixelColor(12, 10), QColor(Qt::white));
        QCOMPARE(wider.pixelColor(39, 10), QColor(Qt::white));
    }

    // Pixels drawn beforehand are taken for exactly their size; any other
    // size, or a file of the wrong length, draws the SVG.
    void pictureDrawnBeforehand()
    {
        QTemporaryDir dir;
        const QString svg = writeHalfBlackSvg(dir);
        QVERIFY(!svg.isEmpty());
        QImage green(QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
        green.fill(Qt::green);
        QFile drawn(Platform::RenderedSvg::drawnFile(svg, QSize(20, 20)));
        QCOMPARE(QFileInfo(drawn).fileName(), QStringLiteral("half.20x20.argb"));
        QVERIFY(drawn.open(QIODevice::WriteOnly));
        drawn.write(reinterpret_cast<const char *>(green.constBits()), green.sizeInBytes());
        drawn.close();
        QFile shortOne(Platform::RenderedSvg::drawnFile(svg, QSize(40, 40)));
        QVERIFY(shortOne.open(QIODevice::WriteOnly));
        shortOne.write(QByteArray(100, '\0'));
        shortOne.close();

        QWidget window;
        window.resize(20, 20);
        QVERIFY(Platform::WindowBackground::attach(&window, svg));
        QImage single(QSize(20, 20), QImage::Format_RGB32);
        window.render(&single);
        QCOMPARE(single.pixelColor(4, 10), QColor(Qt::green));
        QCOMPARE(single.pixelColor(15, 10), QColor(Qt::green));

        QImage twice(QSize(40, 40), QImage::Format_RGB32);
        twice.setDevicePixelRatio(2);
        window.render(&twice);
        QCOMPARE(twice.pixelColor(10, 10), QColor(Qt::black));
        QCOMPARE(twice.pixelColor(11, 10), QColor(Qt::white));
    }

    // A window sized beyond any screen leaves its drawing out instead of
    // allocating gigabytes for it.
    void oversizedBackgroundIsLeftOut()
    {
        QTemporaryDir dir;
        const QString svg = writeHalfBlackSvg(dir);
        QVERIFY(!svg.isEmpty());

        QWidget window;
        window.resize(20000, 20000);
        QVERIFY(Platform::WindowBackground::attach(&window, svg));
        QImage corner(QSize(20, 20), QImage::Format_RGB32);
        corner.fill(Qt::red);
        window.render(&corner);
        QVERIFY(corner.pixelColor(4, 10) != QColor(Qt::black));
    }
};

QTEST_MAIN(TestHostLook)
#include "tst_hostlook.moc"
