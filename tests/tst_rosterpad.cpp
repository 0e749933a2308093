#include "files.h"
#include "line_breaks.h"
#include "rosterpad_fixture.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

class TestRosterpad : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RosterpadFixture> m_pad;

    template <typename T> T *find(const QString &name) const { return m_pad->find<T>(name); }
    QLineEdit *box(int row) const { return m_pad->box(row); }
    QPlainTextEdit *preview() const { return m_pad->preview(); }
    void compose() const { m_pad->compose(); }
    void save() const { m_pad->save(); }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QStringList filesInDir() const { return QDir(m_dir->path()).entryList(QDir::Files); }

    void fillBoxes(const QStringList &texts) {
        for (int row = 0; row < RosterSize; ++row)
            box(row)->setText(texts.value(row));
    }

    QStringList boxTexts() const { return m_pad->boxTexts(); }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_pad = std::make_unique<RosterpadFixture>();
        QVERIFY(m_pad->start());
    }

    void cleanup() {
        m_pad.reset();
        m_dir.reset();
    }

    void isLaidOutInTwips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label1") << QStringLiteral("Label1") << QRect(8, 16, 49, 17);
        QTest::newRow("team name") << boxName(24) << QRect(64, 16, 100, 18);
        QTest::newRow("manager") << boxName(23) << QRect(64, 40, 100, 18);
        QTest::newRow("player 1") << boxName(0) << QRect(64, 64, 100, 18);
        QTest::newRow("player 23") << boxName(22) << QRect(64, 416, 100, 18);
        QTest::newRow("preview") << QStringLiteral("Text2") << QRect(176, 16, 97, 417);
        QTest::newRow("Command1") << QStringLiteral("Command1") << QRect(128, 440, 81, 17);
    }

    void isLaidOutInTwips() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(find<QWidget>(name)->geometry(), geometry);
    }

    void showsItsCaptionsAndSize() {
        QCOMPARE(m_pad->window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(m_pad->window->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(m_pad->window->centralWidget()->size(), QSize(561, 627));

        auto *team = find<QLabel>(QStringLiteral("Label1"));
        QCOMPARE(team->text(), QStringLiteral("チーム名"));
        QVERIFY(team->alignment() & Qt::AlignRight);
        auto *manager = find<QLabel>(QStringLiteral("Label2"));
        QCOMPARE(manager->text(), QStringLiteral("監督"));
        QVERIFY(manager->alignment() & Qt::AlignHCenter);
        QCOMPARE(manager->pos(), QPoint(32, 40));
        QCOMPARE(manager->size(), manager->sizeHint()); // as large as its text

        QCOMPARE(find<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Command1"));
        QVERIFY(!preview()->isReadOnly());
        QCOMPARE(preview()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        for (int row = 0; row < RosterSize; ++row)
            QVERIFY(box(row)->text().isEmpty());
        QVERIFY(preview()->toPlainText().isEmpty());
    }

    void hasItsMenus() {
        const QList<QAction *> menus = m_pad->window->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QStringLiteral("コントロール"));
        QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("ctr"));
        QCOMPARE(menus[1]->text(), QStringLiteral("ヘルプ"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("Help"));
        const QList<QAction *> control = menus[0]->menu()->actions();
        QCOMPARE(control.size(), 2);
        QCOMPARE(control[0]->objectName(), QStringLiteral("save"));
        QCOMPARE(control[0]->text(), QStringLiteral("保存"));
        QCOMPARE(control[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(control[1]->objectName(), QStringLiteral("End"));
        QCOMPARE(control[1]->text(), QStringLiteral("終了"));
        const QList<QAction *> help = menus[1]->menu()->actions();
        QCOMPARE(help.size(), 1);
        QCOMPARE(help[0]->objectName(), QStringLiteral("VarInfo"));
        QCOMPARE(help[0]->text(), QStringLiteral("バージョン情報"));
    }

    void endCloses() {
        find<QAction>(QStringLiteral("End"))->trigger();
        QVERIFY(!m_pad->window->isVisible());
    }

    void versionInfoShowsTheAboutBox() {
        find<QAction>(QStringLiteral("VarInfo"))->trigger();
        QCOMPARE(m_pad->dialogs.aboutShown, 1);
    }

    void ctrlSSavesWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("player box") << boxName(0);
        QTest::newRow("preview") << QStringLiteral("Text2");
        QTest::newRow("button") << QStringLiteral("Command1");
    }

    void ctrlSSavesWhereverTheFocusIs() {
        QFETCH(QString, focus);
        QWidget *widget = find<QWidget>(focus);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_pad->dialogs.dialogsShown, QStringList{QStringLiteral("CommonDialog1")});
    }

    void focusStartsInPlayerOneAndTabsInOrder() {
        QCOMPARE(QApplication::focusWidget(), box(0));
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int step = 0; step < 27; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QStringList expected;
        for (int row = 0; row < RosterSize; ++row)
            expected.append(boxName(row));
        expected << QStringLiteral("Text2") << QStringLiteral("Command1") << boxName(0);
        QCOMPARE(visited, expected);
    }

    void tabInThePreviewMovesOn() {
        typeInto(preview(), QStringLiteral("ab"));
        QTest::keyClick(preview(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        QCOMPARE(preview()->toPlainText(), QStringLiteral("ab"));
    }

    void composesTheBoxesIntoThePreview() {
        QStringList texts(RosterSize, QString());
        texts[0] = QStringLiteral("Smith, Jr.");
        texts[1] = QStringLiteral(" 空白 ");
        texts[23] = QStringLiteral("監督");
        texts[24] = QStringLiteral("チーム");
        fillBoxes(texts);
        preview()->setPlainText(QStringLiteral("replaced"));

        compose();

        QStringList lines = texts;
        lines[0] = QStringLiteral("\"Smith, Jr.\"");
        QCOMPARE(preview()->toPlainText(), lines.join(u'\n'));
        QCOMPARE(preview()->document()->blockCount(), RosterSize);
        QCOMPARE(m_pad->dialogs.messages, QStringList());
    }

    void refusesABoxNoLineCanCarry() {
        fillBoxes({QStringLiteral("a")});
        box(6)->setText(QStringLiteral("\"Nick\""));
        preview()->setPlainText(QStringLiteral("earlier"));

        compose();

        QCOMPARE(preview()->toPlainText(), QStringLiteral("earlier"));
        QCOMPARE(m_pad->dialogs.messages,
                 QStringList{
                     QStringLiteral("選手 7 の欄は「\"」で始まるため、メンバー表に書けません。")});
    }

    void savesThePreviewAsItStands_data() {
        QTest::addColumn<bool>("composed");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("never composed") << false << QString() << QByteArray("\r\n");
        QTest::newRow("composed") << true << QString() << QByteArray("a\r\n").repeated(RosterSize);
        QTest::newRow("edited after composing")
            << true << QStringLiteral("x\n")
            << QByteArray("x\r\na\r\n") + QByteArray("a\r\n").repeated(RosterSize - 1);
    }

    void savesThePreviewAsItStands() {
        QFETCH(bool, composed);
        QFETCH(QString, edit);
        QFETCH(QByteArray, bytes);
        fillBoxes(QStringList(RosterSize, QStringLiteral("a")));
        if (composed)
            compose();
        if (!edit.isEmpty()) { // typed at the start, Enter included
            preview()->setFocus();
            preview()->moveCursor(QTextCursor::Start);
            QTest::keyClicks(preview(), edit.chopped(1));
            QTest::keyClick(preview(), Qt::Key_Return);
        }
        const QString previewBefore = preview()->toPlainText();
        answerWith({path(QStringLiteral("roster.txt"))});

        save();

        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))).toHex(' '), bytes.toHex(' '));
        QCOMPARE(m_pad->dialogs.messages, QStringList());
        // A success changes nothing in the window.
        QCOMPARE(preview()->toPlainText(), previewBefore);
        QCOMPARE(boxTexts(), QStringList(RosterSize, QStringLiteral("a")));
    }

    void aCancelledSaveWritesNothing() {
        preview()->setPlainText(QStringLiteral("first"));
        answerWith({path(QStringLiteral("roster.txt")), QString()});
        save();
        preview()->setPlainText(QStringLiteral("second"));
        save();
        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))), QByteArray("first\r\n"));
        QCOMPARE(m_pad->dialogs.messages, QStringList());
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("roster.txt")});
    }

    void aFailedSaveSaysWhyAndKeepsTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("character code page 932 lacks")
            << QStringLiteral("roster.txt") << QStringLiteral("v1\nCafé\u00A0")
            << QStringLiteral(
                   "プレビューの 2 行目に Shift_JIS で書けない文字があります：「é」、U+00A0。");
        QTest::newRow("folder gone") << QStringLiteral("gone/roster.txt") << QStringLiteral("v1")
                                     << QStringLiteral("保存先のフォルダーがありません。");
    }

    void aFailedSaveSaysWhyAndKeepsTheFile() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QVERIFY(writeFile(path(QStringLiteral("roster.txt")), "earlier\r\n"));
        preview()->setPlainText(text);
        answerWith({path(name)});

        save();

        QCOMPARE(m_pad->dialogs.messages,
                 QStringList{QStringLiteral("「%1」に保存できません。%2")
                                 .arg(QDir::toNativeSeparators(path(name)), reason)});
        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))), QByteArray("earlier\r\n"));
        QCOMPARE(withLf(preview()->document()->toRawText()), text);
    }

    void linuxFormsAreSavedAsTheWindowsOnes() {
        preview()->setPlainText(QStringLiteral("\u301C\u2212\u2016\u2014\u00A2\u00A3\u00AC"));
        answerWith({path(QStringLiteral("roster.txt"))});
        save();
        QCOMPARE(
            fileBytes(path(QStringLiteral("roster.txt"))).toHex(' '),
            QByteArray("\x81\x60\x81\x7c\x81\x61\x81\x5c\x81\x91\x81\x92\x81\xca\r\n").toHex(' '));
    }

    // Through the real file dialog: ".txt" is proposed from the first save on, an existing file
    // is replaced without a question, and a dialog cancelled after a save writes nothing.
    void theRealSaveDialog() {
        QVERIFY(writeFile(path(QStringLiteral("roster.txt")), "earlier\r\n"));
        RosterWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *preview = window.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
        auto *save = window.findChild<QAction *>(QStringLiteral("save"));
        QString suffix;
        bool wouldAsk = true;
        bool shownModal = false;
        auto answerDialog = [&](bool accept) {
            QTimer::singleShot(0, &window, [&, accept] {
                auto *dialog = window.findChild<QFileDialog *>(QStringLiteral("CommonDialog1"));
                QDialog *shown = dialog; // accept() and reject() are public on QDialog
                shownModal = QApplication::activeModalWidget() == shown;
                suffix = dialog->defaultSuffix();
                wouldAsk = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
                dialog->selectFile(path(QStringLiteral("roster")));
                // A question about replacing the file would wait for an answer: refuse instead.
                accept && !wouldAsk ? shown->accept() : shown->reject();
            });
        };

        preview->setPlainText(QStringLiteral("first"));
        answerDialog(true);
        save->trigger();
        QVERIFY(shownModal);
        QCOMPARE(suffix, QStringLiteral("txt"));
        QVERIFY(!wouldAsk);
        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))), QByteArray("first\r\n"));

        preview->setPlainText(QStringLiteral("second"));
        answerDialog(false);
        save->trigger();
        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))), QByteArray("first\r\n"));
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("roster.txt")});
    }

private:
    void answerWith(const QStringList &paths) { m_pad->dialogs.answers.append(paths); }
};

QTEST_MAIN(TestRosterpad)
#include "tst_rosterpad.moc"
