#pragma once

class QLineEdit;

// Keeps a name box showing the beginning of its text: a name longer than the box shows its
// first characters (the surname), not its last, once the program writes it (a load, a restore,
// also of the text it holds already) and once the cursor leaves the box for another control.
// Leaving for another window or a context menu keeps the cursor where the operator left it.
void keepBeginningInView(QLineEdit *box);
