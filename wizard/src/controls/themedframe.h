// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

namespace Controls {

// A container with a header band that shows a caption. The host places the
// children absolutely in the frame's coordinates; contentsRect() is the
// area below the header where they usually go, once the frame is shown.
class ThemedFrame : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    explicit ThemedFrame(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    int headerHeight() const;
    QRect headerRect() const;

    // The header band of a frame of the given size, for a caption of the
    // given line height.
    static QRect headerRect(const QRect &frame, int lineHeight);
    static int headerHeightFor(int lineHeight);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateMargins();

    QString m_caption;
    bool m_measured = false; // the margins follow the bold face
};

} // namespace Controls
