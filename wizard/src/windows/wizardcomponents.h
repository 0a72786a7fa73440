// SPDX-License-Identifier: MIT
#pragma once

#include "formcontrols.h"

#include <QStringList>

#include <functional>

class QDialog;
class QLineEdit;
class QTextStream;
class QWidget;

// The component libraries the wizard's windows create, and how a window that
// needs them is built.
namespace WizardComponents {

// Every class identifier a window of the wizard creates.
QStringList classIds();

// Creates one object of each class and writes one line per class: where it
// came from, or why it could not be created. True when all were created.
bool selfCheck(QTextStream &out);

// Builds a window from its form data and takes its controls: takeControls
// fills the window's control access from them. On failure the user is told in
// a message box naming what is missing (a component that cannot be created, a
// faulty design), and the window must not be shown.
bool buildWindow(QWidget *window, const QString &formPath, Platform::FormControls &controls,
                 const std::function<Platform::Result<void>(const Platform::FormControls &)> &takeControls);
// The same for a window's generated control access (<form>_ui.h), which
// knows its form.
template<typename Ui>
bool buildWindow(QWidget *window, Ui &ui, Platform::FormControls &controls)
{
    return buildWindow(window, Ui::formPath, controls,
                       [&ui](const Platform::FormControls &built) { return ui.setup(built); });
}

// Refuses a confirmation because of one entry: the message with the error
// icon, then the keyboard focus in the field to mend. The dialog stays open.
void refuseEntry(QWidget *field, const QString &message);
// Refuses the confirmation, as above, when the field's text is not
// acceptable to its validator (a number out of its range); true then.
bool refuseUnacceptable(QLineEdit *field, const QString &message);

// A window without a cancel button: Escape does nothing, so a stray key
// cannot dismiss it, and only its close box closes it.
void closeWithCloseBoxOnly(QDialog *dialog);

} // namespace WizardComponents
