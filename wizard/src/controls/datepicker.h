// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateEdit>

class QCalendarWidget;
class QFrame;

namespace Controls {

// A date field with a calendar that drops down from the button on its right.
class DatePicker : public QDateEdit
{
    Q_OBJECT
    Q_PROPERTY(QDate Value READ date WRITE setDate)
    Q_PROPERTY(QDate MinDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(QDate MaxDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(int Year READ year)

public:
    explicit DatePicker(QWidget *parent = nullptr);

    int year() const { return date().year(); }

    Q_INVOKABLE void SetFocus();

    // The month the calendar opens on while the field shows its special
    // value text (no date chosen yet), and the date the first typed digit or
    // arrow key starts from; null leaves both to the minimum date.
    void setUnchosenPage(const QDate &page) { m_unchosenPage = page; }
    QDate unchosenPage() const { return m_unchosenPage; }

    // Drops the calendar down below the field, on the chosen date.
    void showCalendar();
    bool isCalendarVisible() const;
    QCalendarWidget *calendar() const { return m_calendar; }

    // The drop-down button of a field of the given size.
    static QRect buttonRect(const QRect &field);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeEditor();

    QFrame *m_popup = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    bool m_buttonHovered = false;
    QDate m_unchosenPage;
};

} // namespace Controls
