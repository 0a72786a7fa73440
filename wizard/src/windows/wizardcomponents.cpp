// SPDX-License-Identifier: MIT
#include "wizardcomponents.h"

#include "componentregistry.h"
#include "formbuilder.h"
#include "gearbininterface.h"
#include "messageservice.h"
#include "panelinterface.h"
#include "presselinterface.h"
#include "spokeplotinterface.h"
#include "wizardcontrols.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextStream>
#include <QWidget>

#include <memory>

namespace WizardComponents {

namespace {

// Keys reach the window after its controls have passed them on; Escape
// stops here instead of rejecting the dialog.
class EscapeKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

QStringList classIds()
{
    return {
        Spokeplot::Interface::RadarSmallClassId, // the job step's chart
        Panel::Interface::bPanelClassId,         // the language and computer steps' panels
        Tactora::Interface::PresselClassId,      // the computer step's toggles, the result window's buttons
        Gearbin::Interface::VellTooltipClassId,  // the result window's button tips
    };
}

bool selfCheck(QTextStream &out)
{
    bool all = true;
    for (const QString &classId : classIds()) {
        // A control wants a parent it can live on; a class ignores it.
        QWidget host;
        const auto created = Platform::ComponentRegistry::create(classId, &host);
        if (created) {
            out << classId << ": created from " << Platform::ComponentRegistry::libraryOf(classId) << '\n';
            // Classes that are not widgets do not take the host as parent.
            if (created.value()->parent() != &host)
                delete created.value();
        } else {
            out << classId << ": NOT created: " << created.message() << '\n';
            all = false;
        }
    }
    out.flush();
    return all;
}

bool buildWindow(QWidget *window, const QString &formPath, Platform::FormControls &controls,
                 const std::function<Platform::Result<void>(const Platform::FormControls &)> &takeControls)
{
    registerWizardControls();
    auto built = Platform::FormBuilder::build(window, formPath);
    Platform::Result<void> complete;
    if (built) {
        controls = built.value();
        complete = takeControls(controls);
        if (!complete)
            complete = Platform::Result<void>(complete.error(),
                                              window->objectName() + QLatin1String(": ") + complete.failure().detail);
    }
    if (built && complete)
        return true;
    const QString reason = built ? complete.message() : built.message();
    Platform::MessageService::show(QStringLiteral("這個視窗無法開啟，它所需的元件或設計有誤：\n%1").arg(reason),
                                   Platform::MessageIcon::Error);
    return false;
}

void refuseEntry(QWidget *field, const QString &message)
{
    Platform::MessageService::show(message, Platform::MessageIcon::Error);
    // A field that cannot take the focus just does not get it.
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

bool refuseUnacceptable(QLineEdit *field, const QString &message)
{
    if (field->hasAcceptableInput())
        return false;
    refuseEntry(field, message);
    return true;
}

void closeWithCloseBoxOnly(QDialog *dialog)
{
    dialog->installEventFilter(new EscapeKeeper(dialog));
}

} // namespace WizardComponents
