#pragma once

#include "formcontrols.h"

#include <QStringList>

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

// Builds a window from its form data and checks the controls its behaviour
// needs. On failure the user is told in a message box naming what is missing
// (a component that cannot be created, a faulty design), and the window must
// not be shown.
bool buildWindow(QWidget *window, const QString &formPath, Platform::FormControls &controls,
                 const QList<Platform::FormControls::Need> &needs);

// Refuses a confirmation because of one entry: the message with the error
// icon, then the keyboard focus in the field to mend. The dialog stays open.
void refuseEntry(QWidget *field, const QString &message);
// Refuses the confirmation, as above, when the field's text is not
// acceptable to its validator (a number out of its range); true then.
bool refuseUnacceptable(QLineEdit *field, const QString &message);

// A window without a cancel button: Escape does nothing, as on the platform,
// and only its close box closes it.
void closeWithCloseBoxOnly(QDialog *dialog);

} // namespace WizardComponents
