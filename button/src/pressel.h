// SPDX-License-Identifier: MIT
#pragma once

#include "fontobject.h"
#include "hostedcontrol.h"
#include "hostresult.h"
#include "olecolor.h"
#include "pictureobject.h"
#include "presselstate.h"
#include "presseltypes.h"

#include <QRegion>

#include <type_traits>

namespace Tactora {

// An owner-drawn push button of seven looks. Hosts create it by class
// identifier, configure it through the members below (in the order of its
// interface) and keep it configured through their property store. Setters
// follow one rule: store the value or refuse it, tell the host the property
// changed, then draw again as strongly as the change needs (not at all,
// repaint, forced repaint, or new layout and forced repaint).
class Pressel : public Platform::HostedControl
{
    Q_OBJECT
    Q_PROPERTY(Tactora::sbStyle Button_Type READ buttonType WRITE setButtonType)
    Q_PROPERTY(double ButtonCaptionPercent READ buttonCaptionPercent WRITE setButtonCaptionPercent)
    Q_PROPERTY(Tactora::sbLayout ButtonCaptionLayout READ buttonCaptionLayout WRITE setButtonCaptionLayout)
    Q_PROPERTY(Tactora::sbAreaLayout ButtonCaptionPosition READ buttonCaptionPosition WRITE setButtonCaptionPosition)
    Q_PROPERTY(Tactora::ColorSets ButtonColorSet READ buttonColorSet WRITE setButtonColorSet)
    Q_PROPERTY(QString ButtonSound_Over READ buttonSoundOver WRITE setButtonSoundOver)
    Q_PROPERTY(QString ButtonSound_Click READ buttonSoundClick WRITE setButtonSoundClick)
    Q_PROPERTY(Platform::PictureObject ButtonPicture_Normal READ buttonPictureNormal WRITE setButtonPictureNormal DESIGNABLE false)
    // Written through setButtonPicture_Addin, which can fail.
    Q_PROPERTY(Platform::PictureObject ButtonPicture_Addin READ buttonPictureAddin DESIGNABLE false)
    Q_PROPERTY(Platform::PictureObject ButtonPicture_Over READ buttonPictureOver WRITE setButtonPictureOver DESIGNABLE false)
    Q_PROPERTY(Tactora::sbLayout ButtonPictureLayout READ buttonPictureLayout WRITE setButtonPictureLayout)
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ buttonEnabled WRITE setButtonEnabled)
    Q_PROPERTY(Platform::FontObject Font READ buttonFont WRITE setButtonFont DESIGNABLE false)
    Q_PROPERTY(bool FontUnderline READ fontUnderline WRITE setFontUnderline)
    Q_PROPERTY(bool FontStrikethru READ fontStrikethru WRITE setFontStrikethru)
    // Written through setFontSize, which refuses a size no font can have.
    Q_PROPERTY(float FontSize READ fontSize DESIGNABLE false)
    Q_PROPERTY(QString FontName READ fontName WRITE setFontName)
    Q_PROPERTY(bool FontItalic READ fontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontBold READ fontBold WRITE setFontBold)
    Q_PROPERTY(quint32 hdc READ drawingHandle)
    Q_PROPERTY(quint32 hwnd READ handle)
    Q_PROPERTY(Platform::PictureObject MouseIcon READ mouseIcon WRITE setMouseIcon DESIGNABLE false)
    // Written through setMousePointer, which refuses codes no pointer shape stands for.
    Q_PROPERTY(qint16 MousePointer READ mousePointer DESIGNABLE false)
    Q_PROPERTY(quint32 CaptionBackgroundColor READ captionBackgroundColor WRITE setCaptionBackgroundColor)
    Q_PROPERTY(quint32 CaptionBackColor_Click READ captionBackColorClick WRITE setCaptionBackColorClick)
    Q_PROPERTY(quint32 CaptionBackSmoothColor READ captionBackSmoothColor WRITE setCaptionBackSmoothColor)
    Q_PROPERTY(quint32 CaptionBackColor_Over READ captionBackColorOver WRITE setCaptionBackColorOver)
    Q_PROPERTY(qint16 CaptionMargin_Bottom READ captionMarginBottom WRITE setCaptionMarginBottom DESIGNABLE false)
    Q_PROPERTY(qint16 CaptionMargin_Top READ captionMarginTop WRITE setCaptionMarginTop DESIGNABLE false)
    Q_PROPERTY(qint16 CaptionMargin_Left READ captionMarginLeft WRITE setCaptionMarginLeft DESIGNABLE false)
    Q_PROPERTY(qint16 CaptionMargin_Right READ captionMarginRight WRITE setCaptionMarginRight DESIGNABLE false)
    Q_PROPERTY(quint32 CaptionNormalColor READ captionNormalColor WRITE setCaptionNormalColor)
    Q_PROPERTY(quint32 CaptionClickColor READ captionClickColor WRITE setCaptionClickColor)
    Q_PROPERTY(quint32 SwitchCaptionOverColor READ switchCaptionOverColor WRITE setSwitchCaptionOverColor)
    Q_PROPERTY(bool SwitchCaptionClickColor READ switchCaptionClickColor WRITE setSwitchCaptionClickColor)
    Q_PROPERTY(bool SwitchCaptionSmoothColor READ switchCaptionSmoothColor WRITE setSwitchCaptionSmoothColor)
    Q_PROPERTY(bool Caption_MultiLines READ captionMultiLines WRITE setCaptionMultiLines)
    Q_PROPERTY(bool SwitchShowCaption READ switchShowCaption WRITE setSwitchShowCaption)
    Q_PROPERTY(quint32 Frame_Color READ frameColor WRITE setFrameColor)
    Q_PROPERTY(bool SwitchBorder_Over READ switchBorderOver WRITE setSwitchBorderOver)
    Q_PROPERTY(bool WithoutDisEnabledEffect READ withoutDisEnabledEffect WRITE setWithoutDisEnabledEffect)
    // Both written through their setters, which report an add-in area too wide to hold.
    Q_PROPERTY(qint16 PictureAddin_Margin READ pictureAddinMargin DESIGNABLE false)
    Q_PROPERTY(qint16 PictureAddin_Width READ pictureAddinWidth DESIGNABLE false)
    Q_PROPERTY(qint16 PictureAddin_Height READ pictureAddinHeight WRITE setPictureAddinHeight DESIGNABLE false)
    Q_PROPERTY(qint16 ToolBarHandle_LineSpace READ toolBarHandleLineSpace WRITE setToolBarHandleLineSpace DESIGNABLE false)
    Q_PROPERTY(qint16 ToolBarHandle_Width READ toolBarHandleWidth WRITE setToolBarHandleWidth DESIGNABLE false)
    Q_PROPERTY(quint32 ToolBarForeColor READ toolBarForeColor WRITE setToolBarForeColor)
    Q_PROPERTY(qint16 FocusRectDis READ focusRectDis WRITE setFocusRectDis DESIGNABLE false)
    Q_PROPERTY(bool SwitchFocusRect READ switchFocusRect WRITE setSwitchFocusRect)
    Q_PROPERTY(QString HotKey READ hotKey WRITE setHotKey)
    Q_PROPERTY(bool SwitchPictureForeColor READ switchPictureForeColor WRITE setSwitchPictureForeColor)
    Q_PROPERTY(quint32 PictureForeColor READ pictureForeColor WRITE setPictureForeColor)
    Q_PROPERTY(bool SwitchScalePicture READ switchScalePicture WRITE setSwitchScalePicture)
    Q_PROPERTY(quint32 PictureAreaBackColor READ pictureAreaBackColor WRITE setPictureAreaBackColor)
    Q_PROPERTY(quint32 PictureAreaBackColor_Click READ pictureAreaBackColorClick WRITE setPictureAreaBackColorClick)
    Q_PROPERTY(quint32 PictureAreaBackSmoothColor READ pictureAreaBackSmoothColor WRITE setPictureAreaBackSmoothColor)
    Q_PROPERTY(quint32 PictureFrameBackColor_Over READ pictureFrameBackColorOver WRITE setPictureFrameBackColorOver)
    Q_PROPERTY(bool SwitchPictureFrameBackColor_Click READ switchPictureFrameBackColorClick WRITE setSwitchPictureFrameBackColorClick)
    Q_PROPERTY(bool SwitchPictureFrameBackSmoothColor READ switchPictureFrameBackSmoothColor WRITE setSwitchPictureFrameBackSmoothColor)
    Q_PROPERTY(quint32 PictureFrameBackColor READ pictureFrameBackColor WRITE setPictureFrameBackColor)
    Q_PROPERTY(bool SwitchPictureFrameBackColor READ switchPictureFrameBackColor WRITE setSwitchPictureFrameBackColor)
    Q_PROPERTY(qint32 PictureFrame_Height READ pictureFrameHeight WRITE setPictureFrameHeight)
    Q_PROPERTY(qint32 PictureFrame_Width READ pictureFrameWidth WRITE setPictureFrameWidth)
    Q_PROPERTY(qint16 PictureFrameMargin_Bottom READ pictureFrameMarginBottom WRITE setPictureFrameMarginBottom DESIGNABLE false)
    Q_PROPERTY(qint16 PictureFrameMargin_Top READ pictureFrameMarginTop WRITE setPictureFrameMarginTop DESIGNABLE false)
    Q_PROPERTY(qint16 PictureFrameMargin_Left READ pictureFrameMarginLeft WRITE setPictureFrameMarginLeft DESIGNABLE false)
    Q_PROPERTY(qint16 PictureFrameMargin_Right READ pictureFrameMarginRight WRITE setPictureFrameMarginRight DESIGNABLE false)
    Q_PROPERTY(Tactora::PicFrameStyles PictureFrameEffect READ pictureFrameEffect WRITE setPictureFrameEffect)
    Q_PROPERTY(qint16 ShadowLength READ shadowLength WRITE setShadowLength DESIGNABLE false)
    Q_PROPERTY(quint32 ShadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(bool Switch_ShowShadow READ switchShowShadow WRITE setSwitchShowShadow)

public:
    // The name on the library's own message boxes.
    static QString libraryTitle();

    explicit Pressel(QWidget *parent = nullptr);
    ~Pressel() override;

    sbStyle buttonType() const { return m_state.buttonType; }
    void setButtonType(Tactora::sbStyle buttonType);
    double buttonCaptionPercent() const { return m_state.buttonCaptionPercent; }
    void setButtonCaptionPercent(double buttonCaptionPercent);
    sbLayout buttonCaptionLayout() const { return m_state.buttonCaptionLayout; }
    void setButtonCaptionLayout(Tactora::sbLayout buttonCaptionLayout);
    sbAreaLayout buttonCaptionPosition() const { return m_state.buttonCaptionPosition; }
    void setButtonCaptionPosition(Tactora::sbAreaLayout buttonCaptionPosition);
    ColorSets buttonColorSet() const { return m_state.buttonColorSet; }
    void setButtonColorSet(Tactora::ColorSets buttonColorSet);
    QString buttonSoundOver() const { return m_state.buttonSoundOver; }
    void setButtonSoundOver(const QString &buttonSoundOver);
    QString buttonSoundClick() const { return m_state.buttonSoundClick; }
    void setButtonSoundClick(const QString &buttonSoundClick);
    Platform::PictureObject buttonPictureNormal() const { return m_state.buttonPictureNormal; }
    void setButtonPictureNormal(const Platform::PictureObject &picture);
    Platform::PictureObject buttonPictureAddin() const { return m_state.buttonPictureAddin; }
    Q_INVOKABLE Platform::HostError setButtonPicture_Addin(const Platform::PictureObject &picture);
    Platform::PictureObject buttonPictureOver() const { return m_state.buttonPictureOver; }
    void setButtonPictureOver(const Platform::PictureObject &picture);
    sbLayout buttonPictureLayout() const { return m_state.buttonPictureLayout; }
    void setButtonPictureLayout(Tactora::sbLayout buttonPictureLayout);
    QString caption() const { return m_state.caption; }
    void setCaption(const QString &caption);
    bool buttonEnabled() const;
    void setButtonEnabled(bool enabled);
    Platform::FontObject buttonFont() const { return m_font; }
    void setButtonFont(const Platform::FontObject &font);
    bool fontUnderline() const { return m_font.underline; }
    void setFontUnderline(bool fontUnderline);
    bool fontStrikethru() const { return m_font.strikethrough; }
    void setFontStrikethru(bool fontStrikethru);
    float fontSize() const { return float(m_font.size); }
    Q_INVOKABLE Platform::HostError setFontSize(float size);
    QString fontName() const { return m_font.name; }
    void setFontName(const QString &fontName);
    bool fontItalic() const { return m_font.italic; }
    void setFontItalic(bool fontItalic);
    bool fontBold() const { return m_font.bold; }
    void setFontBold(bool fontBold);
    Platform::PictureObject mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const Platform::PictureObject &mouseIcon);
    qint16 mousePointer() const { return m_mousePointer; }
    Q_INVOKABLE Platform::HostError setMousePointer(qint16 pointer);
    // Reading recomputes the smooth companion first, and marks it.
    Platform::OleColor captionBackgroundColor();
    void setCaptionBackgroundColor(Platform::OleColor captionBackgroundColor);
    Platform::OleColor captionBackColorClick() const { return m_state.captionBackColorClick; }
    void setCaptionBackColorClick(Platform::OleColor captionBackColorClick);
    Platform::OleColor captionBackSmoothColor() const { return m_state.captionBackSmoothColor; }
    // The value given is ignored: the smooth colour always derives from the background.
    void setCaptionBackSmoothColor(Platform::OleColor captionBackSmoothColor);
    Platform::OleColor captionBackColorOver() const { return m_state.captionBackColorOver; }
    void setCaptionBackColorOver(Platform::OleColor captionBackColorOver);
    qint16 captionMarginBottom() const { return m_state.captionMarginBottom; }
    void setCaptionMarginBottom(qint16 captionMarginBottom);
    qint16 captionMarginTop() const { return m_state.captionMarginTop; }
    void setCaptionMarginTop(qint16 captionMarginTop);
    qint16 captionMarginLeft() const { return m_state.captionMarginLeft; }
    void setCaptionMarginLeft(qint16 captionMarginLeft);
    qint16 captionMarginRight() const { return m_state.captionMarginRight; }
    void setCaptionMarginRight(qint16 captionMarginRight);
    Platform::OleColor captionNormalColor() const { return m_state.captionNormalColor; }
    void setCaptionNormalColor(Platform::OleColor captionNormalColor);
    Platform::OleColor captionClickColor() const { return m_state.captionClickColor; }
    void setCaptionClickColor(Platform::OleColor captionClickColor);
    Platform::OleColor switchCaptionOverColor() const { return m_state.switchCaptionOverColor; }
    void setSwitchCaptionOverColor(Platform::OleColor switchCaptionOverColor);
    bool switchCaptionClickColor() const { return m_state.switchCaptionClickColor; }
    void setSwitchCaptionClickColor(bool switchCaptionClickColor);
    bool switchCaptionSmoothColor() const { return m_state.switchCaptionSmoothColor; }
    void setSwitchCaptionSmoothColor(bool switchCaptionSmoothColor);
    bool captionMultiLines() const { return m_state.captionMultiLines; }
    void setCaptionMultiLines(bool captionMultiLines);
    bool switchShowCaption() const { return m_state.switchShowCaption; }
    void setSwitchShowCaption(bool switchShowCaption);
    Platform::OleColor frameColor() const { return m_state.frameColor; }
    void setFrameColor(Platform::OleColor frameColor);
    bool switchBorderOver() const { return m_state.switchBorderOver; }
    void setSwitchBorderOver(bool switchBorderOver);
    bool withoutDisEnabledEffect() const { return m_state.withoutDisEnabledEffect; }
    void setWithoutDisEnabledEffect(bool withoutDisEnabledEffect);
    qint16 pictureAddinMargin() const { return m_state.pictureAddinMargin; }
    Q_INVOKABLE Platform::HostError setPictureAddin_Margin(qint16 margin);
    qint16 pictureAddinWidth() const { return m_state.pictureAddinWidth; }
    Q_INVOKABLE Platform::HostError setPictureAddin_Width(qint16 width);
    qint16 pictureAddinHeight() const { return m_state.pictureAddinHeight; }
    void setPictureAddinHeight(qint16 pictureAddinHeight);
    qint16 toolBarHandleLineSpace() const { return m_state.toolBarHandleLineSpace; }
    void setToolBarHandleLineSpace(qint16 toolBarHandleLineSpace);
    qint16 toolBarHandleWidth() const { return m_state.toolBarHandleWidth; }
    void setToolBarHandleWidth(qint16 toolBarHandleWidth);
    Platform::OleColor toolBarForeColor() const { return m_state.toolBarForeColor; }
    void setToolBarForeColor(Platform::OleColor toolBarForeColor);
    qint16 focusRectDis() const { return m_state.focusRectDis; }
    void setFocusRectDis(qint16 focusRectDis);
    bool switchFocusRect() const { return m_state.switchFocusRect; }
    void setSwitchFocusRect(bool switchFocusRect);
    QString hotKey() const { return m_state.hotKey; }
    void setHotKey(const QString &hotKey);
    bool switchPictureForeColor() const { return m_state.switchPictureForeColor; }
    void setSwitchPictureForeColor(bool switchPictureForeColor);
    Platform::OleColor pictureForeColor() const { return m_state.pictureForeColor; }
    void setPictureForeColor(Platform::OleColor pictureForeColor);
    bool switchScalePicture() const { return m_state.switchScalePicture; }
    void setSwitchScalePicture(bool switchScalePicture);
    // Reading recomputes the smooth companion first, and marks it.
    Platform::OleColor pictureAreaBackColor();
    void setPictureAreaBackColor(Platform::OleColor pictureAreaBackColor);
    Platform::OleColor pictureAreaBackColorClick() const { return m_state.pictureAreaBackColorClick; }
    void setPictureAreaBackColorClick(Platform::OleColor pictureAreaBackColorClick);
    Platform::OleColor pictureAreaBackSmoothColor() const { return m_state.pictureAreaBackSmoothColor; }
    // The value given is ignored: the smooth colour always derives from the background.
    void setPictureAreaBackSmoothColor(Platform::OleColor pictureAreaBackSmoothColor);
    Platform::OleColor pictureFrameBackColorOver() const { return m_state.pictureFrameBackColorOver; }
    void setPictureFrameBackColorOver(Platform::OleColor pictureFrameBackColorOver);
    bool switchPictureFrameBackColorClick() const { return m_state.switchPictureFrameBackColorClick; }
    void setSwitchPictureFrameBackColorClick(bool switchPictureFrameBackColorClick);
    bool switchPictureFrameBackSmoothColor() const { return m_state.switchPictureFrameBackSmoothColor; }
    void setSwitchPictureFrameBackSmoothColor(bool switchPictureFrameBackSmoothColor);
    Platform::OleColor pictureFrameBackColor() const { return m_state.pictureFrameBackColor; }
    void setPictureFrameBackColor(Platform::OleColor pictureFrameBackColor);
    bool switchPictureFrameBackColor() const { return m_state.switchPictureFrameBackColor; }
    void setSwitchPictureFrameBackColor(bool switchPictureFrameBackColor);
    qint32 pictureFrameHeight() const { return m_state.pictureFrameHeight; }
    void setPictureFrameHeight(qint32 pictureFrameHeight);
    qint32 pictureFrameWidth() const { return m_state.pictureFrameWidth; }
    void setPictureFrameWidth(qint32 pictureFrameWidth);
    qint16 pictureFrameMarginBottom() const { return m_state.pictureFrameMarginBottom; }
    void setPictureFrameMarginBottom(qint16 pictureFrameMarginBottom);
    qint16 pictureFrameMarginTop() const { return m_state.pictureFrameMarginTop; }
    void setPictureFrameMarginTop(qint16 pictureFrameMarginTop);
    qint16 pictureFrameMarginLeft() const { return m_state.pictureFrameMarginLeft; }
    void setPictureFrameMarginLeft(qint16 pictureFrameMarginLeft);
    qint16 pictureFrameMarginRight() const { return m_state.pictureFrameMarginRight; }
    void setPictureFrameMarginRight(qint16 pictureFrameMarginRight);
    PicFrameStyles pictureFrameEffect() const { return m_state.pictureFrameEffect; }
    void setPictureFrameEffect(Tactora::PicFrameStyles pictureFrameEffect);
    qint16 shadowLength() const { return m_state.shadowLength; }
    void setShadowLength(qint16 shadowLength);
    Platform::OleColor shadowColor() const { return m_state.shadowColor; }
    void setShadowColor(Platform::OleColor shadowColor);
    bool switchShowShadow() const { return m_state.switchShowShadow; }
    void setSwitchShowShadow(bool switchShowShadow);

    // Lays the button out again, then repaints all of it.
    Q_INVOKABLE void Refresh();
    // Paints the button; without `force` only what a state change can alter.
    Q_INVOKABLE void ReDraw(bool force = false);

Q_SIGNALS:
    void Click();
    void KeyDown(qint16 &KeyCode, qint16 &Shift);
    void KeyPress(qint16 &KeyAscii);
    void KeyUp(qint16 &KeyCode, qint16 &Shift);
    void MouseOut();
    void MouseDown(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void MouseMove(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void MouseUp(qint16 &Button, qint16 &Shift, float &X, float &Y);
    void Resize();
    void MouseHold();
    void MouseExit();
    void DropDownClick();

protected:
    void initProperties() override;
    Platform::Result<void> readProperties(const Platform::PropertyStore &store) override;
    void writeProperties(Platform::PropertyStore &store) const override;

    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The drawing tool, the accessibility interface and the tests reach the
    // state through it (pressel_p.h); hosts see properties only.
    friend class PresselInternals;

    // How often the button was laid out and painted, so that the strength of
    // every change can be observed.
    struct DrawCounts
    {
        int layouts = 0;
        int repaints = 0;
        int forcedRepaints = 0;
    };

    // The layout pass; rewrites the rectangles of the current style.
    void relayout();
    // The window's outline for the current style and size, handed to the
    // window only when one of them changed, so that setting it never starts
    // another round of painting.
    void applyWindowShape();

    void mark(const char *name) { markPropertyChanged(QString::fromLatin1(name)); }
    // The three strengths of drawing again after a change.
    void requestLayout() { Refresh(); }
    void requestRepaint() { ReDraw(false); }
    void forceRedraw() { ReDraw(true); }

    // How strongly a setting needs the button drawn again.
    enum class Redraw { None, Repaint, Layout };
    // The rule of every setting without one of its own: store the value,
    // tell the host under the property's name, draw again as strongly as
    // the setting needs. A look that refuses the setting keeps the old value
    // and draws nothing, but the host still hears of the attempt.
    template<typename T>
    void storeSetting(T PresselState::*field, const std::type_identity_t<T> &value, const char *key, Redraw redraw,
                      bool accepted = true);
    // The rules of settings only some looks use (see their definitions).
    Platform::HostError setAddinMetric(qint16 PresselState::*field, qint16 value, const char *key,
                                       bool areaWidthFollows);
    template<typename T>
    void storeForFramedLooks(T PresselState::*field, const std::type_identity_t<T> &value, const char *key);
    // The rule of the font's parts: the whole font is applied and announced.
    template<typename T>
    void changeFont(T Platform::FontObject::*part, const std::type_identity_t<T> &value);

    // A background colour and its smooth companion, which always follows it:
    // reading the colour refreshes the companion, and so does writing either.
    Platform::OleColor readBackColor(Platform::OleColor base, Platform::OleColor &smooth, const char *smoothKey);
    void writeBackColor(Platform::OleColor &base, const char *baseKey, Platform::OleColor value,
                        Platform::OleColor &smooth, const char *smoothKey);
    void refreshSmoothColor(Platform::OleColor base, Platform::OleColor &smooth, const char *smoothKey);

    void applyFont();
    void applyPointer();
    void resetToStandardColors();
    // 2 x margin + width, or an overflow when that leaves 16 bits.
    Platform::HostError recomputeAddinAreaWidth();
    // Adds the characters of HotKey to the access keys, once each, upper-cased.
    void applyHotKeys();
    // Alt + the key anywhere in the host window acts as the access key.
    void addAccessShortcut(const QString &key);

    // Input: each step as the notification of its name arrives.
    // left: the pointer has left the window, wherever the point lies.
    void mouseMoveStep(qint16 button, qint16 shift, float x, float y, bool left);
    void handleClick();
    void accessKeyStep(qint16 keyAscii);
    void moveFocus(bool next);
    void playButtonSound(const QString &path);
    bool isStyleIn(int first, int last) const
    {
        return m_state.buttonType >= first && m_state.buttonType <= last;
    }

    PresselState m_state;
    Platform::FontObject m_font;
    Platform::PictureObject m_mouseIcon;
    qint16 m_mousePointer = 0;
    QString m_accessKeys;
    DrawCounts m_drawCounts;
    // Pointer moves reach the button while it holds the capture; it gives the
    // capture up when it sees the pointer outside.
    bool m_captured = false;
    // Counts the ends of hover, so that the click step can tell whether its
    // Click handler took the pointer away (a modal box does).
    quint64 m_hoverEnds = 0;
    // A left press began over the button: its release there is a click.
    bool m_clickArmed = false;
    // What the last repaint left of the caption on the face.
    struct PaintedCaption
    {
        bool shown = false;
        Platform::OleColor colour = 0;
        PresselRect rect;
        QString text;
        QFont font;
        qint32 format = 0;
        friend bool operator==(const PaintedCaption &, const PaintedCaption &) = default;
    };
    PaintedCaption m_paintedCaption;
    // The outline last handed to the window, and what it was made for.
    int m_shapeStyle = -1;
    QSize m_shapeSize;
};

} // namespace Tactora
