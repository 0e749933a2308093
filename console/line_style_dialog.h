#pragma once

#include "console/lines/line_style.h"
#include "console/posts/post_length.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// "文面の設定": the style the lines are composed in, the operator's own templates, and where
// the posts go, whose length they are split to. One box
// per template, with the line it gives for a sample match beside it, updated as one types; the
// fields the box with the cursor may name are listed, and a double click (or Enter, or
// "項目を入れる") puts one in at the cursor. The built-in styles show their templates as they
// are; "自分の文面" can be edited, and starts from either of them with "写す". While an own
// template cannot be used, the dialog names it and why, and OK stays disabled.
class LineStyleDialog : public QDialog {
    Q_OBJECT

public:
    explicit LineStyleDialog(const LineStyles &styles, PostService service = PostService::X,
                             QWidget *parent = nullptr);

    // The style chosen and the own templates, as the operator left them.
    LineStyles styles() const { return m_styles; }
    // Where the posts go, as chosen.
    PostService service() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The widgets of one template: its box, its sample line and what keeps it from being used.
    struct Row {
        QWidget *box = nullptr;
        QLabel *sample = nullptr;
        QLabel *problem = nullptr;
    };

    QWidget *buildTemplates();
    QWidget *buildFieldList();
    // A box's template, its lines joined by CR LF.
    QString templateText(LineKind kind) const;
    void setTemplateText(LineKind kind, const QString &text);
    // Shows the chosen style's templates, editable only for the own style.
    void showStyle();
    void copyIntoOwn(const LineStyle &style);
    void templateEdited(LineKind kind);
    // Lists the fields of the template with the cursor.
    void offerFields(LineKind kind);
    void insertField(const QListWidgetItem *item);
    // Updates every sample line and problem, and whether OK may be pressed.
    void refresh();

    LineStyles m_styles;
    std::array<Row, LineKindCount> m_rows;
    LineKind m_current = LineKind::GoalHome; // the template that fields go into
    bool m_showing = false;                  // the boxes are being filled, not edited
    QComboBox *m_choice = nullptr;
    QComboBox *m_service = nullptr;
    QPushButton *m_copyWritten = nullptr;
    QPushButton *m_copyBulletin = nullptr;
    QListWidget *m_fields = nullptr;
    QPushButton *m_insert = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_ok = nullptr;
};
