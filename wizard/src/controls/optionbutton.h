// SPDX-License-Identifier: MIT
#pragma once

#include <QRadioButton>

namespace Controls {

// An option button; those with the same parent form one group, so selecting
// one clears the others. Click(Index) is raised when the user selects an
// option that was not selected before.
class OptionButton : public QRadioButton
{
    Q_OBJECT
    Q_PROPERTY(bool Value READ isChecked WRITE setValue)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int Index READ index WRITE setIndex)

public:
    static constexpr qreal IndicatorSize = 14;

    explicit OptionButton(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    // Writing true clears the rest of the group; writing false leaves the
    // group with no selection.
    void setValue(bool value);

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void Click(int index);

protected:
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index = 0;
    bool m_newlySelected = false;
};

} // namespace Controls
