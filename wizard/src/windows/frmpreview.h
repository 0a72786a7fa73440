#pragma once

#include "formcontrols.h"

#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <array>

// The result window: the assembled autobiography on a page, and five picture
// buttons down the right side to print it, save it, visit the forum, see the
// maker's other programs and end the program, each explained by a balloon tip.
class FrmPreview : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FunctionCount = 5;
    enum Function { Print = 0, Save = 1, Forum = 2, Showcase = 3, End = 4 };

    explicit FrmPreview(QWidget *parent = nullptr);
    ~FrmPreview() override;

    // False when the window could not be built; the user has been told, and
    // the window must not be shown. Tips that cannot be attached are reported
    // but keep nobody from the text.
    bool isReady() const { return m_ready; }
    const Platform::FormControls &controls() const { return m_controls; }

    // The autobiography, shown exactly as given (ampersands included).
    QString text() const;
    void setText(const QString &text);

    // The tooltip object of each function button, owned by the window.
    QObject *FunctionTips(int index) const;

    // MyAuto.txt in the user's home directory.
    static QString savePath();
    static QUrl forumAddress();
    static QString tipText(int index);

private:
    void attachTips();
    void functionClicked(int index);
    void print();
    void save();
    void forum();
    void showcase();

    Platform::FormControls m_controls;
    std::array<QPointer<QObject>, FunctionCount> m_functionTips;
    bool m_ready = false;
};
