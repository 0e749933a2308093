#pragma once

#include "console/list_tail.h"
#include "console/log/match_log.h"
#include "console/match_sheet.h"
#include "console/story/match_story.h"
#include "console/undo/undo_step.h"

#include <QList>
#include <QPalette>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QWidget;

// One thing on the sheet that an operation can change.
struct SheetPlace {
    enum class Aspect {
        Text,       // of a text box, a score label, the period box or the report box
        BackColour, // of a name cell, where the mark colours go
        Button,     // whether a player button is enabled and shown
        Waiting,    // of the report box: the parts of its post still to be copied
    };
    QWidget *cell = nullptr;
    Aspect aspect = Aspect::Text;
};

struct ButtonState {
    bool enabled = true;
    bool shown = true;
    bool operator==(const ButtonState &other) const {
        return enabled == other.enabled && shown == other.shown;
    }
    bool operator!=(const ButtonState &other) const { return !(*this == other); }
};

// What a place holds: a text, a palette, a button's state or the parts still waiting, as its
// aspect says.
using PlaceValue = std::variant<QString, QPalette, ButtonState, QStringList>;

PlaceValue readPlace(const SheetPlace &place);
void writePlace(MatchSheet &sheet, const SheetPlace &place, const PlaceValue &value);
QList<PlaceValue> readPlaces(const QList<SheetPlace> &places);

// What a player event on `row` of `side` can change: the row's cell of each of the side's
// columns (a name's colour, a count, the button), the side's score and the report box with
// the parts waiting.
QList<SheetPlace> playerEventPlaces(const MatchSheet &sheet, Side side, int row);
// What an event of a player button's context menu can change: what a click can, and the other
// side's score, which an own goal raises.
QList<SheetPlace> menuEventPlaces(const MatchSheet &sheet, Side side, int row);
// What a quick report or a post can change: the report box and the parts still waiting, which
// a line too long for the service leaves as a post does.
QList<SheetPlace> reportPlaces(const MatchSheet &sheet);
// What a roster load can change: the side's 25 name cells.
QList<SheetPlace> namePlaces(const MatchSheet &sheet, Side side);

// One step on the undo stack: the places an operation changed, each with what it held before
// and after, and what it told the story and copied into the match log. Undo writes the befores,
// takes its entries out of the story and marks what it copied as undone; redo puts all of it
// back. Both take the line it copied off the clipboard while the console's copy of it stands
// there, and neither re-reads a cell, composes a line or copies to the clipboard.
class SheetStep : public UndoStep {
public:
    struct Change {
        SheetPlace place;
        PlaceValue before;
        PlaceValue after;
    };

    // `told` and `copied` are what the operation did to the story and the log, if anything,
    // and `line` what it put on the clipboard last.
    SheetStep(MatchSheet &sheet, const QString &name, QList<Change> changes,
              ListTail<StoryEntry> told = {}, ListTail<LogEntry> copied = {},
              std::optional<QString> line = std::nullopt);

    void noteChanges(SheetChanges &changes) const override;

protected:
    void takeBack() override;
    void makeAgain() override;

private:
    MatchSheet &m_sheet;
    QList<Change> m_changes;
    ListTail<StoryEntry> m_told;
    ListTail<LogEntry> m_copied;
    std::optional<QString> m_line;
};

// Runs `operation`, which changes nothing on the sheet outside `places`, and gives back the step
// named `name` that takes back and makes again what it changed there, told and copied; nothing
// when it changed nothing on the sheet, and then it told the story nothing either. An operation
// changes the match log from its last entry on, or from `firstCopy` when it names an earlier
// one.
std::unique_ptr<SheetStep> captureStep(MatchSheet &sheet, const QString &name,
                                       const QList<SheetPlace> &places,
                                       const std::function<void()> &operation,
                                       std::optional<qsizetype> firstCopy = std::nullopt);
