// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace Controls {

// A caption on a soft rounded gradient badge. The caption is plain text,
// read back exactly as written.
class NiceLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(double FontSize READ fontSize WRITE setFontSize)
    Q_PROPERTY(bool Bold READ isBold WRITE setBold)

public:
    explicit NiceLabel(QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

    double fontSize() const;
    void setFontSize(double points);

    bool isBold() const;
    void setBold(bool bold);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Controls
