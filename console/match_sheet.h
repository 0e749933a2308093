#pragma once

#include "console/post_service.h"
#include "console/side.h"

#include <QColor>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class LineStyle;
class MatchLog;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
struct StoryEntry;

// The story of the match: the player events that changed the sheet, oldest first
// (console/story/match_story.h).
using MatchStory = QList<StoryEntry>;

// The event kinds in the order of the option buttons Option1(0..8).
enum class EventKind {
    Goal,
    RedCard,
    YellowCard,
    SubIn,
    SubOut,
    FreeKick,
    CornerKick,
    PenaltyKick,
    NoEvent
};

constexpr int PlayerRows = 23; // rows 0-22 hold players
constexpr int ManagerRow = 23;
constexpr int TeamRow = 24;
constexpr int NameRows = 25;
constexpr int ButtonRows = 24;

// Mark colours as colour numbers, red in the low byte: red + 256 * green + 65536 * blue.
constexpr int SentOffColour = 8421631; // 255, 128, 128
constexpr int SubInColour = 16744576;  // 128, 128, 255
constexpr int SubOutColour = 8454016;  // 128, 255, 128

// A colour number as a colour, and a colour as its number.
QColor colourFromNumber(int colourNumber);
int colourNumber(const QColor &colour);

// One side's cells: Text6/Text7, Text2/Text4, Text3/Text5, Command1/Command2, Label8/Label9.
// Each per-row column is an entry of sideColumns() (side_columns.h) too.
struct SideCells {
    std::array<QLineEdit *, NameRows> names{};
    std::array<QLineEdit *, PlayerRows> goals{};
    std::array<QLineEdit *, PlayerRows> yellows{};
    std::array<QPushButton *, ButtonRows> buttons{};
    QLabel *score = nullptr;
};

// The cells of the console window. The cells are the match state: nothing here keeps a copy of
// what they show.
struct MatchSheet {
    SideCells home;
    SideCells away;
    QComboBox *period = nullptr;             // Combo1
    QLineEdit *clock = nullptr;              // Text10
    QProgressBar *bar = nullptr;             // ProgressBar1
    std::array<QRadioButton *, 9> options{}; // Option1(0..8)
    QButtonGroup *optionGroup = nullptr;
    QPlainTextEdit *report = nullptr;     // Text1
    MatchLog *log = nullptr;              // where the copies are noted, when set
    MatchStory *story = nullptr;          // where the player events tell the story, when set
    const LineStyle *style = nullptr;     // the lines' templates; when unset, the lines as written
    PostService service = PostService::X; // where the posts go, which their parts fit

    SideCells &cells(Side side) { return side == Side::Home ? home : away; }
    const SideCells &cells(Side side) const { return side == Side::Home ? home : away; }

    // The selected event kind, or none.
    std::optional<EventKind> selectedKind() const;
    void selectKind(std::optional<EventKind> kind);

    // The report box's text as it stands, every line break as CR LF, the form reports are
    // composed in.
    QString reportText() const;
    void setReportText(const QString &text);

    QString periodText() const;

    // The parts of the last post still waiting for "続きを写す", the next first.
    QStringList waitingParts() const;
    void setWaitingParts(const QStringList &parts);

    // Puts the report box's text on the system clipboard, every line break as one CR LF, and
    // notes it in the match log.
    void copyReport() const;
    // The same for a text that completes the entry `logRow` of the match log (an IN after its
    // OUT): in the log it takes that entry's place (MatchLog::appendInPlaceOf).
    void copyReportInPlaceOf(qsizetype logRow) const;

    // Enables or disables, shows or hides a player button. A button that holds the focus and
    // goes first hands the focus to the selected event-kind option, where Space records
    // nothing; left to Qt, the focus would move to the next player's button, where a stray
    // Space records an event for someone else.
    void setButtonState(QPushButton *button, bool enabled, bool shown);
    // Disables and then hides a player button.
    void withdraw(QPushButton *button) { setButtonState(button, false, false); }
};

// The parts of a post still waiting to be copied are kept with the report box they follow, as
// a property of that widget, so that an undo step notes and puts them back as a place of the
// sheet like the box's text.
QStringList waitingPartsOf(const QWidget *report);
void setWaitingPartsOf(QWidget *report, const QStringList &parts);

// Sets the back colour of a name cell.
void markName(QLineEdit *nameCell, int colourNumber);
