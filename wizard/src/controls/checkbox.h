// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>

namespace Controls {

// A tick box whose caption wraps. Click is raised when the user changes it.
class CheckBox : public QCheckBox
{
    Q_OBJECT
    Q_PROPERTY(bool Value READ isChecked WRITE setChecked)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(double FontSize READ fontSize WRITE setFontSize)

public:
    static constexpr qreal IndicatorSize = 14;

    explicit CheckBox(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    double fontSize() const;
    void setFontSize(double points);

    QSize sizeHint() const override;

Q_SIGNALS:
    void Click();

protected:
    bool hitButton(const QPoint &pos) const override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Controls
