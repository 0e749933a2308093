#include "common/controls/text_room.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr char WholeTextProperty[] = "keepsTextWhole";

// The smallest font the fitting goes down to, in points: smaller text no longer reads.
constexpr qreal SmallestPointSize = 5;
constexpr qreal PointStep = 0.25;

// Where a line edit draws its text within `rect`: inside the frame and the text margins, less
// the small margin QLineEdit keeps on either side. The line stands centred in the full height
// and is cut at its edges.
QRect lineEditRoom(const QLineEdit *box, const QRect &rect) {
    constexpr int LineEditMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = rect;
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box)
                               .marginsRemoved(box->textMargins());
    return contents.adjusted(LineEditMargin, 0, -LineEditMargin, 0);
}

// The period box's edit field, where the box puts its line edit (also before the box is shown
// and its line edit moved there).
QRect comboEditRoom(const QComboBox *combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = true;
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    return lineEditRoom(combo->lineEdit(), QRect(QPoint(0, 0), field.size()));
}

QRect buttonRoom(const QAbstractButton *button, QStyle::SubElement element) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(element, &option, button);
}

// The texts a control must show whole: a button's, an option's or a label's caption, a
// whole-text box's text, the period box's items.
QStringList captionsOf(const QWidget *control) {
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return {button->text()};
    if (auto *label = qobject_cast<const QLabel *>(control))
        return {label->text()};
    if (auto *box = qobject_cast<const QLineEdit *>(control); box && keepsTextWhole(box))
        return {box->text()};
    if (auto *combo = qobject_cast<const QComboBox *>(control)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return items;
    }
    return {};
}

// Whether a text fits `width` by the sum of its characters' advances, which no kerning
// narrows: measuring the text itself lays it out, which costs far more.
bool fitsByItsCharacters(const QFontMetricsF &metrics, const QString &text, qreal width) {
    qreal sum = 0;
    for (QChar c : text) {
        if (c.isSurrogate())
            return false;
        sum += metrics.horizontalAdvance(c);
    }
    return sum <= width;
}

int alignmentOf(const QWidget *control) {
    const auto *label = qobject_cast<const QLabel *>(control);
    return label ? int(label->alignment()) : 0;
}

bool isCaptioned(const QWidget *control) {
    return qobject_cast<const QAbstractButton *>(control) || qobject_cast<const QLabel *>(control);
}

// Whether a caption keeps all its ink inside its room. The style draws it as one line, at the
// room's top or in its middle, and cuts off what passes the room; a line taller than the room
// loses nothing while its glyphs stay clear of the room's edges, as they mostly do (the line
// holds room for accents and descenders). At a scaling such as 150 % the room's edges are
// rounded to the device's pixels: there the glyphs keep a device pixel clear of them.
bool inkInside(const QWidget *control, const QFontMetricsF &metrics, const QString &caption,
               QRectF room) {
    const qreal ratio = control->devicePixelRatioF();
    if (ratio != std::floor(ratio))
        room.adjust(0, 1 / ratio, 0, -1 / ratio);
    const auto *label = qobject_cast<const QLabel *>(control);
    const Qt::Alignment alignment = label ? label->alignment() : Qt::AlignVCenter;
    qreal top = room.top();
    if (alignment & Qt::AlignVCenter)
        top += (room.height() - metrics.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        top += room.height() - metrics.height();
    const QRectF ink = metrics.tightBoundingRect(caption).translated(0, top + metrics.ascent());
    return ink.top() >= room.top() && ink.bottom() <= room.bottom();
}

// One step smaller, or false at the smallest size.
bool shrink(QFont &font) {
    if (font.pointSizeF() > 0) {
        if (font.pointSizeF() - PointStep < SmallestPointSize)
            return false;
        font.setPointSizeF(font.pointSizeF() - PointStep);
        return true;
    }
    if (font.pixelSize() <= SmallestPointSize * 4 / 3)
        return false;
    font.setPixelSize(font.pixelSize() - 1);
    return true;
}

// Whether the control shows its text in `font` without cutting any off.
bool textFits(const QWidget *control, const QFont &font) {
    const QRect room = textRoom(control);
    if (room.isNull())
        return true;
    const QFontMetricsF metrics(font, control);
    const QStringList captions = captionsOf(control);
    const bool wideEnough =
        std::all_of(captions.cbegin(), captions.cend(), [&](const QString &text) {
            return fitsByItsCharacters(metrics, text, room.width()) ||
                   metrics.horizontalAdvance(text) <= room.width();
        });
    if (!wideEnough)
        return false;
    // A line that fits is never cut. Where it does not, a text box cuts it whatever the text,
    // a caption only where its glyphs pass the room.
    if (metrics.height() <= room.height())
        return true;
    return isCaptioned(control) &&
           std::all_of(captions.cbegin(), captions.cend(), [&](const QString &caption) {
               return inkInside(control, metrics, caption, room);
           });
}

// A caption's Japanese: all of it but its Latin letters, whose descenders reach below the line
// that Japanese fills.
QString japaneseOf(const QString &caption) {
    QString japanese;
    for (QChar c : caption) {
        if (c.script() != QChar::Script_Latin)
            japanese += c;
    }
    return japanese.trimmed();
}

// Whether the Japanese of a button's captions keeps its ink inside the button's room.
bool japaneseFits(const QWidget *button, const QFont &font) {
    const QRect room = textRoom(button);
    const QFontMetricsF metrics(font, button);
    if (room.isNull() || metrics.height() <= room.height())
        return true;
    const QStringList captions = captionsOf(button);
    return std::all_of(captions.cbegin(), captions.cend(), [&](const QString &caption) {
        const QString japanese = japaneseOf(caption);
        return japanese.isEmpty() || inkInside(button, metrics, japanese, room);
    });
}

} // namespace

QRect textRoom(const QWidget *control) {
    if (auto *box = qobject_cast<const QLineEdit *>(control))
        return lineEditRoom(box, box->contentsRect());
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->lineEdit() ? comboEditRoom(combo) : QRect();
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return buttonRoom(button, QStyle::SE_PushButtonContents);
    if (auto *option = qobject_cast<const QRadioButton *>(control))
        return buttonRoom(option, QStyle::SE_RadioButtonContents);
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->contentsRect();
    if (auto *text = qobject_cast<const QPlainTextEdit *>(control)) {
        const int margin = qCeil(text->document()->documentMargin());
        return text->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    return QRect();
}

void keepTextWhole(QLineEdit *box) {
    box->setProperty(WholeTextProperty, true);
}

bool keepsTextWhole(const QWidget *control) {
    return control->property(WholeTextProperty).toBool();
}

QFont fontThatFits(const QWidget *control, QFont font) {
    while (!textFits(control, font) && shrink(font)) {
    }
    return font;
}

QFont sharedCaptionFont(const QList<const QWidget *> &buttons, QFont font) {
    const auto fits = [&font](const QWidget *button) { return japaneseFits(button, font); };
    while (!std::all_of(buttons.cbegin(), buttons.cend(), fits) && shrink(font)) {
    }
    return font;
}

QFont FontFitter::fontThatFits(const QWidget *control, const QFont &font) {
    const QStringList captions = captionsOf(control);
    const int alignment = alignmentOf(control);
    for (const Fitted &fitted : std::as_const(m_fitted)) {
        if (fitted.kind == control->metaObject() && fitted.size == control->size() &&
            fitted.alignment == alignment && fitted.captions == captions && fitted.font == font)
            return fitted.fitted;
    }
    const QFont fitted = ::fontThatFits(control, font);
    m_fitted.append({control->metaObject(), control->size(), alignment, captions, font, fitted});
    return fitted;
}
