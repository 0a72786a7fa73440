// SPDX-License-Identifier: MIT
#pragma once

#include "hostedcontrol.h"

// A control that exercises every way a host reaches a component by name.
class ProbeControl : public Platform::HostedControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(qint16 Level READ level WRITE setLevel)
    Q_PROPERTY(bool Enabled READ isOn WRITE setOn)

public:
    explicit ProbeControl(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    qint16 level() const { return m_level; }
    void setLevel(qint16 level) { m_level = level; }
    bool isOn() const { return m_on; }
    void setOn(bool on) { m_on = on; }

    // An indexed write-only property: ValueAt(Index) = value.
    Q_INVOKABLE Platform::HostError setValueAt(qint16 &Index, float &value);
    Q_INVOKABLE float ValueAt(qint16 &Index) const;
    // Doubles its argument in place.
    Q_INVOKABLE void Twice(qint32 &n) { n *= 2; }
    // Raises KeyPress and returns the key the handlers left.
    Q_INVOKABLE qint16 RaiseKey(qint16 code);

Q_SIGNALS:
    void KeyPress(qint16 &KeyAscii);

protected:
    void initProperties() override;
    Platform::Result<void> readProperties(const Platform::PropertyStore &store) override;
    void writeProperties(Platform::PropertyStore &store) const override;

private:
    QString m_caption;
    qint16 m_level = 0;
    bool m_on = false;
    float m_values[3] = {0, 0, 0};
};
