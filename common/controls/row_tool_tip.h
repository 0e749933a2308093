#pragma once

class QLineEdit;
class QString;

// Gives `box` a tool tip naming its row ("選手 4", "監督", "チーム名") and, while its text is
// longer than the box shows, the whole text as well. The tip follows every change of the text
// and of the box's size and font.
void keepRowToolTip(QLineEdit *box, const QString &rowName);
