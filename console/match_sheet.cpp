/*
 * Reads and writes the match through the window's own widgets, so a getter gives what they hold at
 * that moment. Text enters the report box through withLf() and leaves it through withCrLf(). Both
 * copying methods take their text from reportText(), so the box has to be filled before a copy is
 * asked for.
 */
#include "console/match_sheet.h"

#include "common/controls/box_text.h"
#include "common/text/line_breaks.h"
#include "console/log/clipboard_copy.h"
#include "console/log/match_log.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const char *const WaitingPartsProperty = "waitingParts";

} // namespace

// Undoes colourNumber() byte by byte: 16744576 is 0xFF8080, so red is 128, green 128 and blue 255.
QColor colourFromNumber(int colourNumber) {
    return QColor(colourNumber & 0xff, (colourNumber >> 8) & 0xff, (colourNumber >> 16) & 0xff);
}

int colourNumber(const QColor &colour) {
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

std::optional<EventKind> MatchSheet::selectedKind() const {
    const int id = optionGroup->checkedId();
    // checkedId() is -1 when no option is checked. An id from 0 up is cast as it is, so the
    // group's ids have to be the EventKind values.
    if (id < 0)
        return std::nullopt;
    return static_cast<EventKind>(id);
}

void MatchSheet::selectKind(std::optional<EventKind> kind) {
    if (kind) {
        options[static_cast<int>(*kind)]->setChecked(true);
        return;
    }
    // An exclusive group never lets its checked button go, so lift the rule for a moment.
    optionGroup->setExclusive(false);
    for (QRadioButton *option : options)
        option->setChecked(false);
    optionGroup->setExclusive(true);
}

QString MatchSheet::reportText() const {
    return withCrLf(boxText(report));
}

void MatchSheet::setReportText(const QString &text) {
    report->setPlainText(withLf(text));
}

QString MatchSheet::periodText() const {
    return period->currentText();
}

QStringList MatchSheet::waitingParts() const {
    return waitingPartsOf(report);
}

void MatchSheet::setWaitingParts(const QStringList &parts) {
    setWaitingPartsOf(report, parts);
}

QStringList waitingPartsOf(const QWidget *report) {
    // A box on which the property was never set gives an invalid QVariant, which reads as an empty
    // list.
    return report->property(WaitingPartsProperty).toStringList();
}

void setWaitingPartsOf(QWidget *report, const QStringList &parts) {
    report->setProperty(WaitingPartsProperty, parts);
}

void MatchSheet::copyReport() const {
    const QString text = reportText();
    copyToClipboard(text);
    if (log)
        log->append(text);
}

void MatchSheet::copyReportInPlaceOf(qsizetype logRow) const {
    const QString text = reportText();
    copyToClipboard(text);
    if (log)
        log->appendInPlaceOf(text, logRow);
}

void markName(QLineEdit *nameCell, int colourNumber) {
    QPalette palette = nameCell->palette();
    palette.setColor(QPalette::Base, colourFromNumber(colourNumber));
    nameCell->setPalette(palette);
}

void MatchSheet::setButtonState(QPushButton *button, bool enabled, bool shown) {
    // The focus has to move before the button is disabled, as Qt would pass it on at that moment.
    // With no kind selected it goes to the NoEvent option, index 8.
    if ((!enabled || !shown) && button->window()->focusWidget() == button) {
        const std::optional<EventKind> kind = selectedKind();
        options[static_cast<int>(kind.value_or(EventKind::NoEvent))]->setFocus(
            Qt::OtherFocusReason);
    }
    button->setEnabled(enabled);
    button->setVisible(shown);
}
