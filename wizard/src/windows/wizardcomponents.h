#pragma once

#include "formcontrols.h"

#include <QStringList>

class QDialog;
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

// A window without a cancel button: Escape does nothing, as on the platform,
// and only its close box closes it.
void closeWithCloseBoxOnly(QDialog *dialog);

} // namespace WizardComponents
