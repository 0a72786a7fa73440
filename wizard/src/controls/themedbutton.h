// SPDX-License-Identifier: MIT
#pragma once

#include <QFontMetricsF>
#include <QPushButton>
#include <QRectF>

class QSvgRenderer;

namespace Controls {

// Where a button puts its picture and its caption.
struct ButtonLayout
{
    QRectF icon;    // empty when no picture is shown
    QRectF caption;
};

// A themed push button. Style 7 is the tall step button: a picture above a
// caption that wraps; every other style draws the caption centred, with the
// picture, if any, on its left.
class ThemedButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int ButtonStyle READ buttonStyle WRITE setButtonStyle)
    Q_PROPERTY(QString Icon READ iconPath WRITE setIconPath)
    Q_PROPERTY(double FontSize READ fontSize WRITE setFontSize)

public:
    static constexpr int IconAboveCaption = 7;

    explicit ThemedButton(QWidget *parent = nullptr);

    QString caption() const;
    void setCaption(const QString &caption);

    int buttonStyle() const { return m_style; }
    void setButtonStyle(int style);

    QString iconPath() const { return m_iconPath; }
    // A resource or file path of an SVG picture; an empty path removes it.
    void setIconPath(const QString &svgPath);
    bool hasIcon() const;

    double fontSize() const;
    void setFontSize(double points);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static ButtonLayout layout(const QRectF &rect, int style, bool hasIcon,
                               const QFontMetricsF &metrics, const QString &caption);
    static constexpr int captionFlags() { return Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic; }

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_style = 0;
    QString m_iconPath;
    QSvgRenderer *m_svg = nullptr;
};

} // namespace Controls
