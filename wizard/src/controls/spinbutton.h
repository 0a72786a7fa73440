// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace Controls {

class TextInput;

// A pair of small arrows that step the number shown in a buddy field. The
// field's number is the one its text starts with (anything else counts as
// 0); the stepped value stays within Min..Max and replaces the text.
class SpinButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Increment READ increment WRITE setIncrement)
    Q_PROPERTY(int Min READ minimum WRITE setMinimum)
    Q_PROPERTY(int Max READ maximum WRITE setMaximum)

public:
    enum class Part { None, Up, Down };

    explicit SpinButton(QWidget *parent = nullptr);
    ~SpinButton() override;

    int increment() const { return m_increment; }
    void setIncrement(int increment);
    int minimum() const { return m_min; }
    void setMinimum(int min);
    int maximum() const { return m_max; }
    void setMaximum(int max);

    // The buddy also steps with its Up and Down keys.
    Q_INVOKABLE void setBuddy(Controls::TextInput *buddy);
    Q_INVOKABLE Controls::TextInput *buddy() const;

    // Steps the buddy by count increments (negative: down).
    Q_INVOKABLE void step(int count);

    // The number a text starts with, ignoring leading spaces; 0 if none.
    static qint64 leadingNumber(const QString &text);
    static QString steppedText(const QString &text, int count, int increment, int min, int max);

    static QRect partRect(const QRect &control, Part part);
    static Part partAt(const QRect &control, const QPoint &pos);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void repeat();
    void stopRepeat();

    // Held as a plain object: events still reach the filter while the
    // field is being destroyed, when it is no longer a TextInput.
    QPointer<QObject> m_buddy;
    TextInput *liveBuddy() const;
    int m_increment = 1;
    int m_min = 0;
    int m_max = 999;
    Part m_pressed = Part::None;
    Part m_hover = Part::None;
    QTimer m_repeat;
};

} // namespace Controls
