#include "common/controls/beginning_in_view.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace {

class BeginningInView : public QObject {
public:
    explicit BeginningInView(QLineEdit *box)
        : QObject(box) {
        box->installEventFilter(this);
        // The program's writes (setText) leave the box unmodified, the operator's typing not,
        // whether or not the box has the focus.
        connect(box, &QLineEdit::textChanged, this, [box] {
            if (!box->isModified())
                box->setCursorPosition(0);
        });
        // Writing the text the box already holds (the same roster loaded again) changes no text
        // but puts the cursor at the end. Without the focus, only the program moves it.
        connect(box, &QLineEdit::cursorPositionChanged, this, [box] {
            if (!box->hasFocus())
                box->setCursorPosition(0);
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A box being destroyed loses the focus too, when it is a box no more.
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (event->type() == QEvent::FocusOut && box) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                box->setCursorPosition(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void keepBeginningInView(QLineEdit *box) {
    new BeginningInView(box);
}
