// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QLineEdit>

namespace Controls {

// A single-line text field; Text is always plain text on one line. Line
// breaks and tabs become spaces as they are entered (SingleLineValidator).
// A number field's own validator takes that place; it keeps digits only.
class TextInput : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int MaxLength READ maxLength WRITE setMaxLength)
    Q_PROPERTY(TextAlign Alignment READ textAlign WRITE setTextAlign)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)

public:
    enum TextAlign { Left = 0, Right = 1, Center = 2 };
    Q_ENUM(TextAlign)

    explicit TextInput(QWidget *parent = nullptr);

    TextAlign textAlign() const;
    void setTextAlign(TextAlign align);

    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &color);

    Q_INVOKABLE void SetFocus();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QColor m_backColor = Qt::white;
};

} // namespace Controls
