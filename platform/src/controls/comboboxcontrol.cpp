// SPDX-License-Identifier: MIT
#include "comboboxcontrol.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

namespace Platform {

ComboBoxControl::ComboBoxControl(QWidget *parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(15);
}

void ComboBoxControl::setStyle(int style)
{
    setEditable(style == 0);
    // What is typed is what is read: no entry of the list completes it.
    if (isEditable())
        setCompleter(nullptr);
}

QStringList ComboBoxControl::list() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void ComboBoxControl::setList(const QStringList &items)
{
    const QString keep = isEditable() ? currentText() : QString();
    clear();
    addItems(items);
    if (isEditable())
        setEditText(keep);
}

void ComboBoxControl::setText(const QString &text)
{
    if (isEditable()) {
        const int i = findText(text);
        if (i >= 0)
            setCurrentIndex(i);
        setEditText(text);
        return;
    }
    const int i = findText(text);
    if (i >= 0)
        setCurrentIndex(i);
}

void ComboBoxControl::showPopup()
{
    QComboBox::showPopup();
    QWidget *popup = view()->window();
    if (popup == window())
        return;
    // Long entries ("國立台灣師範大學,National Taiwan Normal University") are
    // shown whole: the list grows to its longest entry, within the screen.
    // The entries' own width plus what the list's frame and scroll bar take.
    const int longest = view()->sizeHintForColumn(0) + popup->width() - view()->viewport()->width();
    const QScreen *shown = popup->screen() ? popup->screen() : screen();
    const QRect room = shown ? shown->availableGeometry() : QRect(popup->geometry());
    const int width = popupWidth(popup->width(), longest, room.width());
    if (width == popup->width())
        return;
    const QRect at = popup->geometry();
    popup->setGeometry(popupLeft(at.left(), width, room.left(), room.right()), at.top(), width, at.height());
}

int ComboBoxControl::popupWidth(int boxWidth, int longestEntry, int screenWidth)
{
    const int wanted = std::max(boxWidth, longestEntry);
    return screenWidth > 0 ? std::min(wanted, screenWidth) : wanted;
}

int ComboBoxControl::popupLeft(int boxLeft, int width, int screenLeft, int screenRight)
{
    const int right = boxLeft + width - 1;
    const int left = right > screenRight ? screenRight - width + 1 : boxLeft;
    return std::max(left, screenLeft);
}

} // namespace Platform
