#pragma once

class QPlainTextEdit;

// Lets the text of `box` keep its shaped glyphs once laid out: Qt lays out a block of text when
// it changes, then shapes the glyphs again, by default, to place the cursor and again to paint
// them. A box whose whole text the program puts in place on every click is shaped once instead.
void keepShapedText(QPlainTextEdit *box);
