// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace Controls {

// The mark of a finished step: a green disc with a white tick, hung over the
// corner of the step's button. Drawn in logical units, so it keeps its
// weight at any scale.
class StepMark : public QWidget
{
    Q_OBJECT

public:
    explicit StepMark(QWidget *parent = nullptr);

    // Hangs the mark over the top right corner of a sibling widget.
    void placeAt(const QWidget *button);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Controls
