#pragma once

#include <QFont>
#include <QList>
#include <QRect>
#include <QStringList>

class QLineEdit;
class QWidget;

// The rectangle a control draws its text in, as its style lays it out: inside a button's
// frame, beside an option's round mark, inside a label's margins, inside a text box's frame and
// margins (for the period box, in its edit field), inside a multi-line box's margins. Empty for
// a control that draws no text.
QRect textRoom(const QWidget *control);

// Marks a text box that must always show its whole text, as the clock box must: its text then
// counts as its caption.
void keepTextWhole(QLineEdit *box);
bool keepsTextWhole(const QWidget *control);

// `font`, made smaller where needed until the control shows its text without cutting any off,
// never below a legible size: the texts it must show whole (a button's, an option's or a
// label's caption, a whole-text box's text, a combo box's items) fit the width of its text
// room; a caption's glyphs, or a text box's whole line, fit its height.
QFont fontThatFits(const QWidget *control, QFont font);

// The font in which buttons alike (of one kind and one height in the layout, in one font) draw
// their captions, so that rounding their places to pixels or the glyphs of one caption do not
// make it smaller than its neighbours': `font`, made smaller until the Japanese of every caption
// keeps its ink inside its button's room. fontThatFits then makes smaller only a caption that
// cannot fit that font: one too wide, or one whose Latin letters reach below the Japanese.
QFont sharedCaptionFont(const QList<const QWidget *> &buttons, QFont font);

// fontThatFits for the many controls of a window, worked out once for the controls that are
// alike: of one class, size, alignment, caption and font (their frames and margins alike too,
// as a window's are). A window of 200 controls holds some 20 kinds.
class FontFitter {
public:
    QFont fontThatFits(const QWidget *control, const QFont &font);

private:
    struct Fitted {
        const QMetaObject *kind;
        QSize size;
        int alignment;
        QStringList captions;
        QFont font;
        QFont fitted;
    };
    QList<Fitted> m_fitted;
};
