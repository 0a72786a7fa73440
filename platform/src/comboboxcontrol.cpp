/*
 * A QComboBox whose Style switches between editable (0) and a fixed drop-down list (any other
 * value, reported as 2). List replaces the items, and Text selects an item by text.
 */
#include "comboboxcontrol.h"

#include <QLineEdit>

namespace Platform {

ComboBoxControl::ComboBoxControl(QWidget *parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(15);
}

void ComboBoxControl::setStyle(int style)
{
    setEditable(style == 0);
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
    // In an editable box the typed text is saved first, because clear() would wipe it, and it is
    // restored once the new items are added.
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

} // namespace Platform
