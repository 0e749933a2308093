/*
 * Switches on the layout cache of the blocks each document change touches, for as long as the box
 * lives.
 */
#include "common/controls/shaped_text_kept.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

void keepShapedText(QPlainTextEdit *box) {
    QTextDocument *document = box->document();
    // Told before the document's layout lays out the changed blocks.
    QObject::connect(
        document, &QTextDocument::contentsChange, box, [document](int from, int, int added) {
            // A line break typed at 5 starts a block at 6, which "<=" includes.
            for (QTextBlock block = document->findBlock(from);
                 block.isValid() && block.position() <= from + added; block = block.next())
                block.layout()->setCacheEnabled(true);
        });
}
