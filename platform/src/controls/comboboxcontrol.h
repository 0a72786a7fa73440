// SPDX-License-Identifier: MIT
#pragma once

#include "platform_export.h"

#include <QComboBox>

namespace Platform {

// The combo box of window designs: a drop-down list (Style 2) or an editable
// box with a list (Style 0).
class PLATFORM_EXPORT ComboBoxControl : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int Style READ style WRITE setStyle)
    Q_PROPERTY(QStringList List READ list WRITE setList)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int ListIndex READ currentIndex WRITE setCurrentIndex)

public:
    explicit ComboBoxControl(QWidget *parent = nullptr);

    int style() const { return isEditable() ? 0 : 2; }
    void setStyle(int style);
    QStringList list() const;
    void setList(const QStringList &items);
    QString text() const { return currentText(); }
    void setText(const QString &text);

    Q_INVOKABLE void SetFocus() { setFocus(Qt::OtherFocusReason); }

    void showPopup() override;

    // The width of the open list: at least the box's own width and enough
    // for the longest entry, but never wider than the screen.
    static int popupWidth(int boxWidth, int longestEntry, int screenWidth);
    // The left edge that keeps a list of that width on the screen, as near
    // the box's left edge as it can be.
    static int popupLeft(int boxLeft, int width, int screenLeft, int screenRight);
};

} // namespace Platform
