// Paint costs of the multi-style button beside their Qt counterparts, measured
// in the same run: a full repaint of each look at 120 x 32 against a
// QPushButton painted by the Fusion style, the lighter repaint against the
// full one, and the grey and disabled picture effects on a 48 x 48 picture
// against the disabled pixmap QStyle::generatedIconPixmap makes.
//
// Usage: bench_pressel [milliseconds per measurement, default 300]
#include "drawingcontext.h"
#include "pressel.h"
#include "presselpictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Tactora;

namespace {
int budgetMs = 300;

// Microseconds per call: the best of five rounds, each as many calls as fit the budget.
double measure(const std::function<void()> &work)
{
    for (int i = 0; i < 20; ++i)
        work(); // warm caches and glyphs
    QElapsedTimer probe;
    probe.start();
    int calls = 0;
    while (probe.elapsed() < budgetMs / 10 || calls < 10) {
        work();
        ++calls;
    }
    const qint64 perRound = std::max<qint64>(10, calls * 2);
    std::vector<double> rounds;
    for (int r = 0; r < 5; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (qint64 i = 0; i < perRound; ++i)
            work();
        rounds.push_back(double(timer.nsecsElapsed()) / 1000.0 / double(perRound));
    }
    return *std::min_element(rounds.begin(), rounds.end());
}

QImage sampleIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x2a, 0x7a, 0xb0));
    painter.setPen(QPen(QColor(0x10, 0x40, 0x60), 2));
    painter.drawEllipse(QRectF(3, 3, size - 6, size - 6));
    painter.setBrush(QColor(0xf0, 0xc0, 0x40));
    painter.drawRect(QRectF(size * 0.3, size * 0.3, size * 0.4, size * 0.4));
    return image;
}

void row(const char *name, double ours, const char *against, double theirs)
{
    std::printf("%-34s %9.2f us   %-28s %9.2f us   ratio %5.2f\n", name, ours, against, theirs, ours / theirs);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1)
        budgetMs = std::max(10, QString::fromLocal8Bit(argv[1]).toInt());

    // The Qt counterpart: what a QPushButton's paintEvent does, on an image of the same size.
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QPushButton push(QStringLiteral("列印 Print"));
    push.setStyle(fusion);
    push.resize(120, 32);
    QImage pushImage(120, 32, QImage::Format_ARGB32_Premultiplied);
    const double pushPaint = measure([&] {
        QPainter painter(&pushImage);
        QStyleOptionButton option;
        option.initFrom(&push);
        option.text = push.text();
        option.state |= QStyle::State_Raised;
        fusion->drawControl(QStyle::CE_PushButton, &option, &painter, &push);
    });

    std::printf("%d ms per measurement; best of five rounds\n\n", budgetMs);
    static const char *const Looks[] = {"WindowsPressel", "OfficePressel", "OfficePresselPro", "IEButton",
                                        "HintsUp_DownArrow", "OfficeXPSeparator", "OfficeXPHandle"};
    Pressel *rounded = nullptr;
    std::vector<std::unique_ptr<Pressel>> buttons;
    for (int style = WindowsPressel; style <= OfficeXPHandle; ++style) {
        auto button = std::make_unique<Pressel>();
        button->initNew(Platform::AmbientProperties{QStringLiteral("Pressel1"), {}});
        button->resize(120, 32);
        QResizeEvent resized(button->size(), QSize());
        QCoreApplication::sendEvent(button.get(), &resized);
        button->setButton_Type(sbStyle(style));
        button->setCaption(QStringLiteral("列印 Print"));
        button->Refresh();
        const double full = measure([&] { button->ReDraw(true); });
        row((QByteArray("full repaint, ") + Looks[style]).constData(), full, "QPushButton, Fusion", pushPaint);
        if (style == WindowsPressel)
            rounded = button.get();
        buttons.push_back(std::move(button));
    }

    // The lighter repaint of a hover change, against the full repaint of the same state.
    rounded->state().IsMouseOver = true;
    const double lighter = measure([&] { rounded->ReDraw(false); });
    const double fullHover = measure([&] { rounded->ReDraw(true); });
    row("lighter repaint, hovered", lighter, "full repaint, hovered", fullHover);
    rounded->state().IsMouseOver = false;
    const double lighterPlain = measure([&] { rounded->ReDraw(false); });
    const double fullPlain = measure([&] { rounded->ReDraw(true); });
    row("lighter repaint, plain", lighterPlain, "full repaint, plain", fullPlain);
    const double refresh = measure([&] { rounded->Refresh(); });
    row("layout and full repaint", refresh, "QPushButton, Fusion", pushPaint);

    // Picture effects on a 48 x 48 picture.
    const QImage art = sampleIcon(48);
    const Platform::PictureObject icon = Platform::PictureObject::fromImage(art, Platform::PictureObject::Type::Icon);
    const Platform::PictureObject bitmap = Platform::PictureObject::fromImage(art, Platform::PictureObject::Type::Bitmap);
    QImage canvas(64, 64, QImage::Format_RGB32);
    canvas.fill(QColor(0xf0, 0xf0, 0xf0));
    Platform::DrawingContext dc(&canvas);
    const QPixmap pixmap = QPixmap::fromImage(art);
    QStyleOption option;
    option.initFrom(&push);
    // Made and drawn, as ours are.
    const double qtDisabled = measure([&] {
        const QPixmap disabled = fusion->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
        QPainter painter(&canvas);
        painter.drawPixmap(8, 8, disabled);
    });
    const double greyIcon = measure([&] { DrawPicture(dc, 8, 8, 48, 48, icon, Icon_Grey, TrueGrey); });
    const double greyBitmap = measure([&] { DrawPicture(dc, 8, 8, 48, 48, bitmap, Icon_Grey, TrueGrey); });
    const double disabledIcon = measure([&] { DrawPicture(dc, 8, 8, 48, 48, icon, Icon_Disabled, TrueGrey); });
    const double normalIcon = measure([&] { DrawPicture(dc, 8, 8, 48, 48, icon, Icon_Normal, TrueGrey); });
    row("grey icon 48 x 48", greyIcon, "generatedIconPixmap", qtDisabled);
    row("grey bitmap 48 x 48", greyBitmap, "generatedIconPixmap", qtDisabled);
    row("disabled icon 48 x 48", disabledIcon, "generatedIconPixmap", qtDisabled);
    row("plain icon 48 x 48", normalIcon, "generatedIconPixmap", qtDisabled);
    return 0;
}
