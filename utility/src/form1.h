// SPDX-License-Identifier: MIT
#pragma once

#include "olecolor.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace Gearbin {

// The desktop banner: a line of free-standing letters in one colour that
// floats above all other windows and scrolls from right to left along the
// top of the primary screen, over and over. The window is cut to the outline
// of its letters. There is one banner per process; once loaded it keeps its
// first text, shape and colour and scrolls until the process ends.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    // The banner, loaded on first use (placed, shaped from the current text,
    // size and colour, timer running) but not yet shown.
    static Form1 *load(const QString &text, qint16 textSize, Platform::OleColor textColor);
    // The banner once loaded, else nullptr.
    static Form1 *loaded();

    // What the last caller asked for; only the first reaches the screen.
    QString demoText;
    qint16 demoTextSize = 0;
    Platform::OleColor demoTextColor = 0;

    ~Form1() override;

    QColor bannerColor() const { return m_color; }
    // Whether the text gave any letters to show.
    bool hasShape() const { return m_hasShape; }
    QTimer *moveTimer() { return &m_moveTimer; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Form1();

    void startBanner();
    void shapeToText();
    void moveStep();

    QTimer m_moveTimer;
    QColor m_color = QColor(0x00, 0x80, 0x00);
    bool m_hasShape = false;
};

} // namespace Gearbin
