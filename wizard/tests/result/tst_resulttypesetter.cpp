// SPDX-License-Identifier: MIT
#include "resulttypesetter.h"

#include <QBuffer>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The page's font: bold Times at 11.25 points.
QFont pageFont()
{
    QFont font(u"Times New Roman"_s);
    font.setPointSizeF(11.25);
    font.setBold(true);
    return font;
}

QStringList wordsOf(const QString &text)
{
    static const QRegularExpression space(u"\\s+"_s);
    return text.split(space, Qt::SkipEmptyParts);
}

const QString paragraph = u"I am a self-starter and finisher, always putting high emphasis on quality of the job. "
                          "If I need help while working alone, I will actively ask my supervisor or people who are "
                          "more experienced. Tom & Jerry taught me English; office profit fluffy field."_s;

// A result of several pages: paragraphs with empty lines between them.
QString longText(int paragraphs)
{
    QStringList parts;
    for (int i = 0; i < paragraphs; ++i)
        parts << u"%1. "_s.arg(i + 1) + paragraph;
    return parts.join(u"\r\n\r\n"_s);
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestResultTypesetter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pageLayoutIsA4WithTwoCentimetreMargins()
    {
        const QPageLayout layout = ResultTypesetter::pageLayout();
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(20, 20, 20, 20));
    }

    // Lines fill the body's width and no more, follow each other without
    // gaps or overlaps, and pages hold only what fits; an empty line keeps
    // its height, and the text comes out whole and in order.
    void linesStayInTheBody_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pages");
        QTest::newRow("one paragraph") << paragraph << 1;
        QTest::newRow("paragraphs with empty lines") << longText(3) << 1;
        QTest::newRow("three pages") << longText(40) << 3;
        QTest::newRow("empty") << QString() << 1;
    }

    void linesStayInTheBody()
    {
        QFETCH(QString, text);
        QFETCH(int, pages);
        QImage device(10, 10, QImage::Format_RGB32);
        device.setDotsPerMeterX(11811); // 300 dpi
        device.setDotsPerMeterY(11811);
        const QSizeF body = ResultTypesetter::pageLayout().paintRectPixels(300).size();
        const ResultTypesetter typesetter(text, pageFont(), &device, body);
        QCOMPARE(typesetter.pageCount(), pages);

        const auto lines = typesetter.lines();
        QVERIFY(!lines.isEmpty());
        QStringList words;
        int page = 0;
        qreal bottom = 0;
        for (const auto &line : lines) {
            QVERIFY(line.page == page || line.page == page + 1);
            if (line.page != page) {
                // The line did not fit below the last one.
                QVERIFY(bottom + line.box.height() > body.height());
                page = line.page;
                bottom = 0;
            }
            // Lines start on whole pixels, as on the screen.
            QVERIFY(line.box.top() >= bottom && line.box.top() < bottom + 1);
            QCOMPARE(line.box.top(), std::ceil(line.box.top()));
            QVERIFY(line.box.height() > 0);
            QVERIFY(line.box.bottom() <= body.height());
            QVERIFY(line.box.width() <= body.width());
            bottom = line.box.bottom();
            words << wordsOf(line.text);
        }
        QCOMPARE(words, wordsOf(text));
        // At 300 dpi an 11.25-point line is about 47 pixels high, leading included.
        QVERIFY2(std::abs(lines.first().box.height() - 11.25 / 72 * 300 * 1.15) < 6,
                 qPrintable(QString::number(lines.first().box.height())));
    }

    // The PDF holds real text in the page's font, embedded: pdftotext gives
    // every word back in order, and pdffonts lists the font as embedded.
    void pdfGivesTheTextBack()
    {
        const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
        const QString pdffonts = QStandardPaths::findExecutable(u"pdffonts"_s);
        QVERIFY2(!pdftotext.isEmpty() && !pdffonts.isEmpty(), "poppler-utils is not installed");
        QTemporaryDir dir;
        const QString path = dir.filePath(u"result.pdf"_s);
        const QString text = longText(40) + u"\r\nThe end."_s;
        {
            QPdfWriter writer(path);
            writer.setPageLayout(ResultTypesetter::pageLayout());
            const auto printed = ResultTypesetter::print(text, pageFont(), &writer);
            QVERIFY2(printed, qPrintable(printed.message()));
            QCOMPARE(printed.value(), 3);
        }
        QCOMPARE(wordsOf(run(pdftotext, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s})), wordsOf(text));
        QCOMPARE(run(u"pdfinfo"_s, {path}).contains(QRegularExpression(u"Pages:\\s+3"_s)), true);
        const QStringList fonts = run(pdffonts, {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts) {
            QVERIFY2(font.contains(u"LiberationSerif-Bold"_s), qPrintable(font));
            QVERIFY2(wordsOf(font).value(wordsOf(font).size() - 5) == u"yes"_s, qPrintable(font)); // emb
        }
    }

    void unopenableDeviceFails()
    {
        QPdfWriter writer(u"/nonexistent-folder/result.pdf"_s);
        QVERIFY(!ResultTypesetter::print(paragraph, pageFont(), &writer));
    }
};

QTEST_MAIN(TestResultTypesetter)
#include "tst_resulttypesetter.moc"
