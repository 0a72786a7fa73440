// SPDX-License-Identifier: MIT
#pragma once

#include "hostresult.h"

#include <QFont>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QTextLayout;

// The autobiography set in pages for a printer or a PDF: each line of the
// text a paragraph, wrapped at word boundaries to the width of the body, the
// font at the device's own resolution, lines that do not fit moved to the
// next page. Empty lines keep their height, as on the screen.
class ResultTypesetter
{
public:
    // A4 portrait with 2 cm margins.
    static QPageLayout pageLayout();

    // Lays the text out for the device: body is the size of the printable
    // area in the device's pixels.
    ResultTypesetter(const QString &text, const QFont &font, const QPaintDevice *device, const QSizeF &body);
    ~ResultTypesetter();
    ResultTypesetter(const ResultTypesetter &) = delete;
    ResultTypesetter &operator=(const ResultTypesetter &) = delete;

    int pageCount() const { return m_pageCount; }
    // Where each line of the text stands: its page and its box on the page,
    // relative to the top left of the body.
    struct Line
    {
        int page = 0;
        QRectF box;
        QString text;
    };
    QList<Line> lines() const;

    void drawPage(QPainter *painter, int page) const;

    // Typesets the text on the device's page layout and paints every page.
    // Gives the number of pages, or why the device could not be painted on.
    static Platform::Result<int> print(const QString &text, const QFont &font, QPagedPaintDevice *device);

private:
    struct Placed
    {
        int layout = 0;
        int line = 0;
        int page = 0;
    };
    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    QList<Placed> m_placed;
    int m_pageCount = 1;
};
