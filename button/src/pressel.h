#pragma once

#include "fontobject.h"
#include "hostedcontrol.h"
#include "hostresult.h"
#include "olecolor.h"
#include "pictureobject.h"
#include "presselstate.h"
#include "presseltypes.h"

#include <QRegion>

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
    Q_PROPERTY(Tactora::sbStyle Button_Type READ Button_Type WRITE setButton_Type)
    Q_PROPERTY(double ButtonCaptionPercent READ ButtonCaptionPercent WRITE setButtonCaptionPercent)
    Q_PROPERTY(Tactora::sbLayout ButtonCaptionLayout READ ButtonCaptionLayout WRITE setButtonCaptionLayout)
    Q_PROPERTY(Tactora::sbAreaLayout ButtonCaptionPosition READ ButtonCaptionPosition WRITE setButtonCaptionPosition)
    Q_PROPERTY(Tactora::ColorSets ButtonColorSet READ ButtonColorSet WRITE setButtonColorSet)
    Q_PROPERTY(QString ButtonSound_Over READ ButtonSound_Over WRITE setButtonSound_Over)
    Q_PROPERTY(QString ButtonSound_Click READ ButtonSound_Click WRITE setButtonSound_Click)
    Q_PROPERTY(Platform::PictureObject ButtonPicture_Normal READ ButtonPicture_Normal WRITE setButtonPicture_Normal)
    // Written through setButtonPicture_Addin, which can fail.
    Q_PROPERTY(Platform::PictureObject ButtonPicture_Addin READ ButtonPicture_Addin)
    Q_PROPERTY(Platform::PictureObject ButtonPicture_Over READ ButtonPicture_Over WRITE setButtonPicture_Over)
    Q_PROPERTY(Tactora::sbLayout ButtonPictureLayout READ ButtonPictureLayout WRITE setButtonPictureLayout)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(bool Enabled READ buttonEnabled WRITE setButtonEnabled)
    Q_PROPERTY(Platform::FontObject Font READ buttonFont WRITE setButtonFont)
    Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)
    Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)
    // Written through setFontSize, which refuses a size no font can have.
    Q_PROPERTY(float FontSize READ FontSize)
    Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
    Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
    Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
    Q_PROPERTY(quint32 hdc READ hdc)
    Q_PROPERTY(quint32 hwnd READ hwnd)
    Q_PROPERTY(Platform::PictureObject MouseIcon READ MouseIcon WRITE setMouseIcon)
    // Written through setMousePointer, which refuses codes the platform has no pointer for.
    Q_PROPERTY(qint16 MousePointer READ MousePointer)
    Q_PROPERTY(quint32 CaptionBackgroundColor READ CaptionBackgroundColor WRITE setCaptionBackgroundColor)
    Q_PROPERTY(quint32 CaptionBackColor_Click READ CaptionBackColor_Click WRITE setCaptionBackColor_Click)
    Q_PROPERTY(quint32 CaptionBackSmoothColor READ CaptionBackSmoothColor WRITE setCaptionBackSmoothColor)
    Q_PROPERTY(quint32 CaptionBackColor_Over READ CaptionBackColor_Over WRITE setCaptionBackColor_Over)
    Q_PROPERTY(qint16 CaptionMargin_Bottom READ CaptionMargin_Bottom WRITE setCaptionMargin_Bottom)
    Q_PROPERTY(qint16 CaptionMargin_Top READ CaptionMargin_Top WRITE setCaptionMargin_Top)
    Q_PROPERTY(qint16 CaptionMargin_Left READ CaptionMargin_Left WRITE setCaptionMargin_Left)
    Q_PROPERTY(qint16 CaptionMargin_Right READ CaptionMargin_Right WRITE setCaptionMargin_Right)
    Q_PROPERTY(quint32 CaptionNormalColor READ CaptionNormalColor WRITE setCaptionNormalColor)
    Q_PROPERTY(quint32 CaptionClickColor READ CaptionClickColor WRITE setCaptionClickColor)
    Q_PROPERTY(quint32 SwitchCaptionOverColor READ SwitchCaptionOverColor WRITE setSwitchCaptionOverColor)
    Q_PROPERTY(bool SwitchCaptionClickColor READ SwitchCaptionClickColor WRITE setSwitchCaptionClickColor)
    Q_PROPERTY(bool SwitchCaptionSmoothColor READ SwitchCaptionSmoothColor WRITE setSwitchCaptionSmoothColor)
    Q_PROPERTY(bool Caption_MultiLines READ Caption_MultiLines WRITE setCaption_MultiLines)
    Q_PROPERTY(bool SwitchShowCaption READ SwitchShowCaption WRITE setSwitchShowCaption)
    Q_PROPERTY(quint32 Frame_Color READ Frame_Color WRITE setFrame_Color)
    Q_PROPERTY(bool SwitchBorder_Over READ SwitchBorder_Over WRITE setSwitchBorder_Over)
    Q_PROPERTY(bool WithoutDisEnabledEffect READ WithoutDisEnabledEffect WRITE setWithoutDisEnabledEffect)
    // Both written through their setters, which report an add-in area too wide to hold.
    Q_PROPERTY(qint16 PictureAddin_Margin READ PictureAddin_Margin)
    Q_PROPERTY(qint16 PictureAddin_Width READ PictureAddin_Width)
    Q_PROPERTY(qint16 PictureAddin_Height READ PictureAddin_Height WRITE setPictureAddin_Height)
    Q_PROPERTY(qint16 ToolBarHandle_LineSpace READ ToolBarHandle_LineSpace WRITE setToolBarHandle_LineSpace)
    Q_PROPERTY(qint16 ToolBarHandle_Width READ ToolBarHandle_Width WRITE setToolBarHandle_Width)
    Q_PROPERTY(quint32 ToolBarForeColor READ ToolBarForeColor WRITE setToolBarForeColor)
    Q_PROPERTY(qint16 FocusRectDis READ FocusRectDis WRITE setFocusRectDis)
    Q_PROPERTY(bool SwitchFocusRect READ SwitchFocusRect WRITE setSwitchFocusRect)
    Q_PROPERTY(QString HotKey READ HotKey WRITE setHotKey)
    Q_PROPERTY(bool SwitchPictureForeColor READ SwitchPictureForeColor WRITE setSwitchPictureForeColor)
    Q_PROPERTY(quint32 PictureForeColor READ PictureForeColor WRITE setPictureForeColor)
    Q_PROPERTY(bool SwitchScalePicture READ SwitchScalePicture WRITE setSwitchScalePicture)
    Q_PROPERTY(quint32 PictureAreaBackColor READ PictureAreaBackColor WRITE setPictureAreaBackColor)
    Q_PROPERTY(quint32 PictureAreaBackColor_Click READ PictureAreaBackColor_Click WRITE setPictureAreaBackColor_Click)
    Q_PROPERTY(quint32 PictureAreaBackSmoothColor READ PictureAreaBackSmoothColor WRITE setPictureAreaBackSmoothColor)
    Q_PROPERTY(quint32 PictureFrameBackColor_Over READ PictureFrameBackColor_Over WRITE setPictureFrameBackColor_Over)
    Q_PROPERTY(bool SwitchPictureFrameBackColor_Click READ SwitchPictureFrameBackColor_Click WRITE setSwitchPictureFrameBackColor_Click)
    Q_PROPERTY(bool SwitchPictureFrameBackSmoothColor READ SwitchPictureFrameBackSmoothColor WRITE setSwitchPictureFrameBackSmoothColor)
    Q_PROPERTY(quint32 PictureFrameBackColor READ PictureFrameBackColor WRITE setPictureFrameBackColor)
    Q_PROPERTY(bool SwitchPictureFrameBackColor READ SwitchPictureFrameBackColor WRITE setSwitchPictureFrameBackColor)
    Q_PROPERTY(qint32 PictureFrame_Height READ PictureFrame_Height WRITE setPictureFrame_Height)
    Q_PROPERTY(qint32 PictureFrame_Width READ PictureFrame_Width WRITE setPictureFrame_Width)
    Q_PROPERTY(qint16 PictureFrameMargin_Bottom READ PictureFrameMargin_Bottom WRITE setPictureFrameMargin_Bottom)
    Q_PROPERTY(qint16 PictureFrameMargin_Top READ PictureFrameMargin_Top WRITE setPictureFrameMargin_Top)
    Q_PROPERTY(qint16 PictureFrameMargin_Left READ PictureFrameMargin_Left WRITE setPictureFrameMargin_Left)
    Q_PROPERTY(qint16 PictureFrameMargin_Right READ PictureFrameMargin_Right WRITE setPictureFrameMargin_Right)
    Q_PROPERTY(Tactora::PicFrameStyles PictureFrameEffect READ PictureFrameEffect WRITE setPictureFrameEffect)
    Q_PROPERTY(qint16 ShadowLength READ ShadowLength WRITE setShadowLength)
    Q_PROPERTY(quint32 ShadowColor READ ShadowColor WRITE setShadowColor)
    Q_PROPERTY(bool Switch_ShowShadow READ Switch_ShowShadow WRITE setSwitch_ShowShadow)

public:
    // The name on the library's own message boxes.
    static QString libraryTitle();

    explicit Pressel(QWidget *parent = nullptr);
    ~Pressel() override;

    sbStyle Button_Type() const { return m_state.Button_Type; }
    void setButton_Type(Tactora::sbStyle New_ButtonType);
    double ButtonCaptionPercent() const { return m_state.ButtonCaptionPercent; }
    void setButtonCaptionPercent(double New_CaptionAreaPercent);
    sbLayout ButtonCaptionLayout() const { return m_state.ButtonCaptionLayout; }
    void setButtonCaptionLayout(Tactora::sbLayout New_CaptionLayout);
    sbAreaLayout ButtonCaptionPosition() const { return m_state.ButtonCaptionPosition; }
    void setButtonCaptionPosition(Tactora::sbAreaLayout New_CaptionAreaLayout);
    ColorSets ButtonColorSet() const { return m_state.ButtonColorSet; }
    void setButtonColorSet(Tactora::ColorSets New_ButtonColorSet);
    QString ButtonSound_Over() const { return m_state.ButtonSound_Over; }
    void setButtonSound_Over(const QString &New_SoundOver);
    QString ButtonSound_Click() const { return m_state.ButtonSound_Click; }
    void setButtonSound_Click(const QString &New_SoundClick);
    Platform::PictureObject ButtonPicture_Normal() const { return m_state.ButtonPicture_Normal; }
    void setButtonPicture_Normal(const Platform::PictureObject &newPic);
    Platform::PictureObject ButtonPicture_Addin() const { return m_state.ButtonPicture_Addin; }
    Q_INVOKABLE Platform::HostError setButtonPicture_Addin(const Platform::PictureObject &newPic);
    Platform::PictureObject ButtonPicture_Over() const { return m_state.ButtonPicture_Over; }
    void setButtonPicture_Over(const Platform::PictureObject &newPic);
    sbLayout ButtonPictureLayout() const { return m_state.ButtonPictureLayout; }
    void setButtonPictureLayout(Tactora::sbLayout New_PictureLayout);
    QString Caption() const { return m_state.Caption; }
    void setCaption(const QString &New_Caption);
    bool buttonEnabled() const;
    void setButtonEnabled(bool New_Enabled);
    Platform::FontObject buttonFont() const { return m_font; }
    void setButtonFont(const Platform::FontObject &New_Font);
    bool FontUnderline() const { return m_font.underline; }
    void setFontUnderline(bool New_FontUnderline);
    bool FontStrikethru() const { return m_font.strikethrough; }
    void setFontStrikethru(bool New_FontStrikethru);
    float FontSize() const { return float(m_font.size); }
    Q_INVOKABLE Platform::HostError setFontSize(float New_FontSize);
    QString FontName() const { return m_font.name; }
    void setFontName(const QString &New_FontName);
    bool FontItalic() const { return m_font.italic; }
    void setFontItalic(bool New_FontItalic);
    bool FontBold() const { return m_font.bold; }
    void setFontBold(bool New_FontBold);
    Platform::PictureObject MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const Platform::PictureObject &New_MouseIcon);
    qint16 MousePointer() const { return m_mousePointer; }
    Q_INVOKABLE Platform::HostError setMousePointer(qint16 New_MousePointer);
    // Reading recomputes the smooth companion first, and marks it.
    Platform::OleColor CaptionBackgroundColor();
    void setCaptionBackgroundColor(Platform::OleColor New_CaptionBackColor);
    Platform::OleColor CaptionBackColor_Click() const { return m_state.CaptionBackColor_Click; }
    void setCaptionBackColor_Click(Platform::OleColor New_CaptionBackColorPush);
    Platform::OleColor CaptionBackSmoothColor() const { return m_state.CaptionBackSmoothColor; }
    // The value given is ignored: the smooth colour always derives from the background.
    void setCaptionBackSmoothColor(Platform::OleColor New_CaptionSmoothBackColor);
    Platform::OleColor CaptionBackColor_Over() const { return m_state.CaptionBackColor_Over; }
    void setCaptionBackColor_Over(Platform::OleColor New_CaptionBackColorPop);
    qint16 CaptionMargin_Bottom() const { return m_state.CaptionMargin_Bottom; }
    void setCaptionMargin_Bottom(qint16 New_CaptionMarginBottom);
    qint16 CaptionMargin_Top() const { return m_state.CaptionMargin_Top; }
    void setCaptionMargin_Top(qint16 New_CaptionMarginTop);
    qint16 CaptionMargin_Left() const { return m_state.CaptionMargin_Left; }
    void setCaptionMargin_Left(qint16 New_CaptionMarginLeft);
    qint16 CaptionMargin_Right() const { return m_state.CaptionMargin_Right; }
    void setCaptionMargin_Right(qint16 New_CaptionMarginRight);
    Platform::OleColor CaptionNormalColor() const { return m_state.CaptionNormalColor; }
    void setCaptionNormalColor(Platform::OleColor New_CaptionForeColor);
    Platform::OleColor CaptionClickColor() const { return m_state.CaptionClickColor; }
    void setCaptionClickColor(Platform::OleColor New_CaptionMouseDownColor);
    Platform::OleColor SwitchCaptionOverColor() const { return m_state.SwitchCaptionOverColor; }
    void setSwitchCaptionOverColor(Platform::OleColor New_CaptionMouseOverColor);
    bool SwitchCaptionClickColor() const { return m_state.SwitchCaptionClickColor; }
    void setSwitchCaptionClickColor(bool New_ShowCaptionPushColor);
    bool SwitchCaptionSmoothColor() const { return m_state.SwitchCaptionSmoothColor; }
    void setSwitchCaptionSmoothColor(bool New_ShowCaptionSmooth);
    bool Caption_MultiLines() const { return m_state.Caption_MultiLines; }
    void setCaption_MultiLines(bool New_AutoMultiLine);
    bool SwitchShowCaption() const { return m_state.SwitchShowCaption; }
    void setSwitchShowCaption(bool New_ShowCaption);
    Platform::OleColor Frame_Color() const { return m_state.Frame_Color; }
    void setFrame_Color(Platform::OleColor New_EdgeColor);
    bool SwitchBorder_Over() const { return m_state.SwitchBorder_Over; }
    void setSwitchBorder_Over(bool New_ShowEdgeOnNoFocus);
    bool WithoutDisEnabledEffect() const { return m_state.WithoutDisEnabledEffect; }
    void setWithoutDisEnabledEffect(bool New_IgnoeDisEnabledEffect);
    qint16 PictureAddin_Margin() const { return m_state.PictureAddin_Margin; }
    Q_INVOKABLE Platform::HostError setPictureAddin_Margin(qint16 New_AddinAreaMargin);
    qint16 PictureAddin_Width() const { return m_state.PictureAddin_Width; }
    Q_INVOKABLE Platform::HostError setPictureAddin_Width(qint16 New_AddinPicWidth);
    qint16 PictureAddin_Height() const { return m_state.PictureAddin_Height; }
    void setPictureAddin_Height(qint16 New_AddinPicHeight);
    qint16 ToolBarHandle_LineSpace() const { return m_state.ToolBarHandle_LineSpace; }
    void setToolBarHandle_LineSpace(qint16 New_TbarLineBetweenSpace);
    qint16 ToolBarHandle_Width() const { return m_state.ToolBarHandle_Width; }
    void setToolBarHandle_Width(qint16 New_TBHandleThick);
    Platform::OleColor ToolBarForeColor() const { return m_state.ToolBarForeColor; }
    void setToolBarForeColor(Platform::OleColor New_SeperatorTbarForeColor);
    qint16 FocusRectDis() const { return m_state.FocusRectDis; }
    void setFocusRectDis(qint16 New_FoucsRectOffSet);
    bool SwitchFocusRect() const { return m_state.SwitchFocusRect; }
    void setSwitchFocusRect(bool New_ShowFocusRect);
    QString HotKey() const { return m_state.HotKey; }
    void setHotKey(const QString &New_Hotkeys);
    bool SwitchPictureForeColor() const { return m_state.SwitchPictureForeColor; }
    void setSwitchPictureForeColor(bool NewValue);
    Platform::OleColor PictureForeColor() const { return m_state.PictureForeColor; }
    void setPictureForeColor(Platform::OleColor New_PicMaskColor);
    bool SwitchScalePicture() const { return m_state.SwitchScalePicture; }
    void setSwitchScalePicture(bool New_ShowPictureFixSize);
    // Reading recomputes the smooth companion first, and marks it.
    Platform::OleColor PictureAreaBackColor();
    void setPictureAreaBackColor(Platform::OleColor New_PictureBackColor);
    Platform::OleColor PictureAreaBackColor_Click() const { return m_state.PictureAreaBackColor_Click; }
    void setPictureAreaBackColor_Click(Platform::OleColor New_PictureBackColorPush);
    Platform::OleColor PictureAreaBackSmoothColor() const { return m_state.PictureAreaBackSmoothColor; }
    // The value given is ignored: the smooth colour always derives from the background.
    void setPictureAreaBackSmoothColor(Platform::OleColor New_PictureSmoothBackColor);
    Platform::OleColor PictureFrameBackColor_Over() const { return m_state.PictureFrameBackColor_Over; }
    void setPictureFrameBackColor_Over(Platform::OleColor New_PictureBackColorPop);
    bool SwitchPictureFrameBackColor_Click() const { return m_state.SwitchPictureFrameBackColor_Click; }
    void setSwitchPictureFrameBackColor_Click(bool New_ShowPicturePushColor);
    bool SwitchPictureFrameBackSmoothColor() const { return m_state.SwitchPictureFrameBackSmoothColor; }
    void setSwitchPictureFrameBackSmoothColor(bool New_ShowPictureSmooth);
    Platform::OleColor PictureFrameBackColor() const { return m_state.PictureFrameBackColor; }
    void setPictureFrameBackColor(Platform::OleColor New_PicFraBackColor);
    bool SwitchPictureFrameBackColor() const { return m_state.SwitchPictureFrameBackColor; }
    void setSwitchPictureFrameBackColor(bool NewValue);
    qint32 PictureFrame_Height() const { return m_state.PictureFrame_Height; }
    void setPictureFrame_Height(qint32 New_PictureFrameHeight);
    qint32 PictureFrame_Width() const { return m_state.PictureFrame_Width; }
    void setPictureFrame_Width(qint32 New_PictureFrameWidth);
    qint16 PictureFrameMargin_Bottom() const { return m_state.PictureFrameMargin_Bottom; }
    void setPictureFrameMargin_Bottom(qint16 New_PictureMarginBottom);
    qint16 PictureFrameMargin_Top() const { return m_state.PictureFrameMargin_Top; }
    void setPictureFrameMargin_Top(qint16 New_PictureMarginTop);
    qint16 PictureFrameMargin_Left() const { return m_state.PictureFrameMargin_Left; }
    void setPictureFrameMargin_Left(qint16 New_PictureMarginLeft);
    qint16 PictureFrameMargin_Right() const { return m_state.PictureFrameMargin_Right; }
    void setPictureFrameMargin_Right(qint16 New_PictureMarginRight);
    PicFrameStyles PictureFrameEffect() const { return m_state.PictureFrameEffect; }
    void setPictureFrameEffect(Tactora::PicFrameStyles NewValue);
    qint16 ShadowLength() const { return m_state.ShadowLength; }
    void setShadowLength(qint16 New_ShadowOffset);
    Platform::OleColor ShadowColor() const { return m_state.ShadowColor; }
    void setShadowColor(Platform::OleColor New_ShadowColor);
    bool Switch_ShowShadow() const { return m_state.Switch_ShowShadow; }
    void setSwitch_ShowShadow(bool New_ShowShadow);

    // Lays the button out again, then repaints all of it.
    Q_INVOKABLE void Refresh();
    // Paints the button; without Force only what a state change can alter.
    Q_INVOKABLE void ReDraw(bool Force = false);

    // For the painters and for tests that look closer than a host can.
    const PresselState &state() const { return m_state; }
    PresselState &state() { return m_state; }
    QString accessKeys() const { return m_accessKeys; }
    // A press asked for by an assistive technology: the same step as a click.
    void pressByAccessibility() { ClickHandler(); }

    // How often the button was laid out and painted, so that the strength of
    // every change can be observed.
    struct DrawCounts
    {
        int layouts = 0;
        int repaints = 0;
        int forcedRepaints = 0;
    };
    const DrawCounts &drawCounts() const { return m_drawCounts; }
    void resetDrawCounts() { m_drawCounts = {}; }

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
    // The layout pass; rewrites the rectangles of the current style.
    void LayoutButton();
    // The window's outline for the current style and size, handed to the
    // window only when one of them changed, so that setting it never starts
    // another round of painting.
    void ApplyWindowShape();

    void mark(const char *name) { markPropertyChanged(QString::fromLatin1(name)); }
    // The three strengths of drawing again after a change.
    void requestLayout() { Refresh(); }
    void requestRepaint() { ReDraw(false); }
    void forceRedraw() { ReDraw(true); }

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
    void ClickHandler();
    void accessKeyStep(qint16 keyAscii);
    void moveFocus(bool next);
    void PlayButtonSound(const QString &path);
    bool isStyleIn(int first, int last) const
    {
        return m_state.Button_Type >= first && m_state.Button_Type <= last;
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
