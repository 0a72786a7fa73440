// SPDX-License-Identifier: MIT
// Paint costs of the multi-style button beside their Qt counterparts, measured
// in the same run: a full repaint of each look at 120 x 32 against a
// QPushButton painted by the Fusion style, the lighter repaint against the
// full one, and the grey and disabled picture effects on a 48 x 48 picture
// against the disabled pixmap QStyle::generatedIconPixmap makes.
//
// Ends with the summary table of ratios against their targets.
//
// Usage: bench_pressel [--json FILE] [milliseconds per measurement, default 300]
//        bench_pressel --callgrind [calls]   (under valgrind --tool=callgrind)
// The second form times nothing: it runs each measured piece of work a fixed
// number of times and has callgrind dump its instruction count under the
// measurement's name, a figure that does not move with the machine's load.
// --json also writes the summary's ratios to FILE, for bench/run.py.
#include "drawingcontext.h"
#include "pressel.h"
#include "pressel_p.h"
#include "presselpictures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleFactory>
#include <QStyleOption>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QUILLORA_CALLGRIND 1
#endif

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Tactora;

namespace {
int budgetMs = 300;
int callgrindCalls = 0;
#ifdef QUILLORA_CALLGRIND
int measurements = 0;
#endif

// Microseconds per call: the best of five rounds, each as many calls as fit the budget.
// Under callgrind the count is dumped as "measurement-N name".
double measure(const char *name, const std::function<void()> &work)
{
    if (callgrindCalls > 0) {
        work(); // glyphs and caches, as the timed runs warm them
#ifdef QUILLORA_CALLGRIND
        CALLGRIND_ZERO_STATS;
#endif
        for (int i = 0; i < callgrindCalls; ++i)
            work();
#ifdef QUILLORA_CALLGRIND
        const QByteArray label = "measurement-" + QByteArray::number(++measurements) + ' ' + name;
        CALLGRIND_DUMP_STATS_AT(label.constData());
#else
        Q_UNUSED(name);
#endif
        return 1.0;
    }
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
    QString jsonPath;
    QStringList args = app.arguments().mid(1);
    if (const qsizetype at = args.indexOf(QStringLiteral("--json")); at >= 0 && at + 1 < args.size()) {
        jsonPath = args.at(at + 1);
        args.remove(at, 2);
    }
    if (!args.isEmpty() && args.first() == u"--callgrind")
        callgrindCalls = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 100;
    else if (!args.isEmpty())
        budgetMs = std::max(10, args.first().toInt());

    // The Qt counterpart: what a QPushButton's paintEvent does, on an image of the same size.
    QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QPushButton push(QStringLiteral("列印 Print"));
    push.setStyle(fusion);
    push.resize(120, 32);
    QImage pushImage(120, 32, QImage::Format_ARGB32_Premultiplied);
    const double pushPaint = measure("QPushButton Fusion", [&] {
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
    std::vector<double> fullRatios;
    std::vector<std::unique_ptr<Pressel>> buttons;
    for (int style = WindowsPressel; style <= OfficeXPHandle; ++style) {
        auto button = std::make_unique<Pressel>();
        button->initNew(Platform::AmbientProperties{QStringLiteral("Pressel1"), {}});
        button->resize(120, 32);
        QResizeEvent resized(button->size(), QSize());
        QCoreApplication::sendEvent(button.get(), &resized);
        button->setButtonType(sbStyle(style));
        button->setCaption(QStringLiteral("列印 Print"));
        button->Refresh();
        const double full = measure(Looks[style], [&] { button->ReDraw(true); });
        row((QByteArray("full repaint, ") + Looks[style]).constData(), full, "QPushButton, Fusion", pushPaint);
        if (style <= IEButton)
            fullRatios.push_back(full / pushPaint);
        if (style == WindowsPressel)
            rounded = button.get();
        buttons.push_back(std::move(button));
    }

    // The lighter repaint of a hover change, against the full repaint of the same state.
    PresselInternals::state(*rounded).isMouseOver = true;
    const double lighter = measure("lighter hovered", [&] { rounded->ReDraw(false); });
    const double fullHover = measure("full hovered", [&] { rounded->ReDraw(true); });
    row("lighter repaint, hovered", lighter, "full repaint, hovered", fullHover);
    PresselInternals::state(*rounded).isMouseOver = false;
    const double lighterPlain = measure("lighter plain", [&] { rounded->ReDraw(false); });
    const double fullPlain = measure("full plain", [&] { rounded->ReDraw(true); });
    row("lighter repaint, plain", lighterPlain, "full repaint, plain", fullPlain);
    const double refresh = measure("layout and full", [&] { rounded->Refresh(); });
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
    const double qtDisabled = measure("generatedIconPixmap", [&] {
        const QPixmap disabled = fusion->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
        QPainter painter(&canvas);
        painter.drawPixmap(8, 8, disabled);
    });
    const double greyIcon = measure("grey icon", [&] { drawPicture(dc, 8, 8, 48, 48, icon, Icon_Grey, TrueGrey); });
    const double greyBitmap = measure("grey bitmap", [&] { drawPicture(dc, 8, 8, 48, 48, bitmap, Icon_Grey, TrueGrey); });
    const double disabledIcon = measure("disabled icon", [&] { drawPicture(dc, 8, 8, 48, 48, icon, Icon_Disabled, TrueGrey); });
    const double normalIcon = measure("plain icon", [&] { drawPicture(dc, 8, 8, 48, 48, icon, Icon_Normal, TrueGrey); });
    row("grey icon 48 x 48", greyIcon, "generatedIconPixmap", qtDisabled);
    row("grey bitmap 48 x 48", greyBitmap, "generatedIconPixmap", qtDisabled);
    row("disabled icon 48 x 48", disabledIcon, "generatedIconPixmap", qtDisabled);
    row("plain icon 48 x 48", normalIcon, "generatedIconPixmap", qtDisabled);

    // The summary, as the targets are stated.
    const auto [fewest, most] = std::minmax_element(fullRatios.begin(), fullRatios.end());
    const auto met = [](bool ok) { return ok ? "yes" : "NO"; };
    std::printf("\n| what | measured | target | met |\n|---|---|---|---|\n");
    std::printf("| full repaint, styles 0-3, 120x32 | %.2f-%.2fx QPushButton (Fusion) | <= 1.0x | %s |\n", *fewest, *most,
                met(*most <= 1.0));
    std::printf("| layout and full repaint | %.2fx | <= 1.5x | %s |\n", refresh / pushPaint, met(refresh / pushPaint <= 1.5));
    std::printf("| lighter repaint (hover, plain) | %.2fx / %.2fx the full one | <= 0.5x | %s |\n", lighter / fullHover,
                lighterPlain / fullPlain, met(lighter / fullHover <= 0.5 && lighterPlain / fullPlain <= 0.5));
    std::printf("| grey icon / grey bitmap / disabled icon, 48x48 | %.2fx / %.2fx / %.2fx generatedIconPixmap | <= 1.0x | %s |\n",
                greyIcon / qtDisabled, greyBitmap / qtDisabled, disabledIcon / qtDisabled,
                met(greyIcon <= qtDisabled && greyBitmap <= qtDisabled && disabledIcon <= qtDisabled));
    if (!jsonPath.isEmpty()) {
        QFile file(jsonPath);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(jsonPath));
            return 1;
        }
        const QJsonObject ratios{
            {QStringLiteral("lighter_hovered"), lighter / fullHover},
            {QStringLiteral("lighter_plain"), lighterPlain / fullPlain},
            {QStringLiteral("grey_icon"), greyIcon / qtDisabled},
            {QStringLiteral("grey_bitmap"), greyBitmap / qtDisabled},
            {QStringLiteral("disabled_icon"), disabledIcon / qtDisabled},
            {QStringLiteral("full_fewest"), *fewest},
            {QStringLiteral("full_most"), *most},
        };
        file.write(QJsonDocument(ratios).toJson(QJsonDocument::Compact));
    }
    return 0;
}
