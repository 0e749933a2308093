/*
 * Checks the conversion of text to and from code page 932, and the wording used to name a
 * character in a message. Rows in each _data slot feed the slot of the same name, which Qt Test
 * runs once a row: some pin exact results, others pin refusals. Two sweeps then go beyond
 * hand-picked rows: one writes and reads back every code point outside the surrogates, the other
 * hashes the results of both directions into a single figure. The conversion tests share no state,
 * but they run only once the check for an available converter has passed.
 */
#include "common/text/codepage932.h"

#include <QtTest>

namespace {

// The length of 1 matters: the pointer is to a lone variable with no zero after it. A code point
// above U+FFFF becomes two QChars, so 0xE0001 gives the surrogate pair DB40 DC01.
QString character(char32_t codePoint) {
    return QString::fromUcs4(&codePoint, 1);
}

} // namespace

class CodePage932Test : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first and runs no other test when it fails, so a system without the
    // converter shows one clear failure instead of one for nearly every row.
    void initTestCase() { QVERIFY(codePage932Available()); }

    // The QFETCH names and types must match these columns, or the test aborts when it runs.
    // QByteArray takes its length from the literal's closing zero, so a row holding a zero byte
    // would be cut short there.
    void writesTheWindowsBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << QStringLiteral("Abc 1,\"~\\") << QByteArray("Abc 1,\"~\\");
        QTest::newRow("kanji") << QStringLiteral("山田") << QByteArray("\x8e\x52\x93\x63");
        QTest::newRow("U+3000") << QStringLiteral("\u3000") << QByteArray("\x81\x40");
        // One byte a character: the voiced mark is a character of its own, so these four
        // characters make four bytes.
        QTest::newRow("halfwidth katakana")
            << QStringLiteral("ｽｽﾞｷ") << QByteArray("\xbd\xbd\xde\xb7");
        QTest::newRow("Windows ～") << QStringLiteral("\uFF5E") << QByteArray("\x81\x60");
        QTest::newRow("Windows －") << QStringLiteral("\uFF0D") << QByteArray("\x81\x7c");
        QTest::newRow("NEC ①") << QStringLiteral("①") << QByteArray("\x87\x40");
        QTest::newRow("NEC ㈱") << QStringLiteral("㈱") << QByteArray("\x87\x8a");
        QTest::newRow("user-defined area") << QStringLiteral("\uE000") << QByteArray("\xf0\x40");
        QTest::newRow("control bytes")
            << QStringLiteral("\x1a\x1c\x7f") << QByteArray("\x1a\x1c\x7f");
        // Characters the table holds twice are written where Windows writes them.
        QTest::newRow("IBM 髙") << QStringLiteral("髙") << QByteArray("\xfb\xfc");
        QTest::newRow("JIS ∵, not NEC") << QStringLiteral("∵") << QByteArray("\x81\xe6");
        QTest::newRow("JIS ￢, not IBM") << QStringLiteral("\uFFE2") << QByteArray("\x81\xca");
        QTest::newRow("NEC Ⅸ, not IBM") << QStringLiteral("Ⅸ") << QByteArray("\x87\x5c");
        QTest::newRow("NEC №") << QStringLiteral("№") << QByteArray("\x87\x82");
        QTest::newRow("IBM ⅰ") << QStringLiteral("ⅰ") << QByteArray("\xfa\x40");
        QTest::newRow("IBM ￤") << QStringLiteral("\uFFE4") << QByteArray("\xfa\x55");
        // What Linux input methods type for the same keys.
        QTest::newRow("Linux 〜") << QStringLiteral("\u301C") << QByteArray("\x81\x60");
        QTest::newRow("Linux −") << QStringLiteral("\u2212") << QByteArray("\x81\x7c");
        QTest::newRow("Linux ‖") << QStringLiteral("\u2016") << QByteArray("\x81\x61");
        QTest::newRow("Linux —") << QStringLiteral("\u2014") << QByteArray("\x81\x5c");
        QTest::newRow("Linux ¢") << QStringLiteral("\u00A2") << QByteArray("\x81\x91");
        QTest::newRow("Linux £") << QStringLiteral("\u00A3") << QByteArray("\x81\x92");
        QTest::newRow("Linux ¬") << QStringLiteral("\u00AC") << QByteArray("\x81\xca");
        // Nothing to write counts as success with no bytes, not as a refusal.
        QTest::newRow("empty") << QString() << QByteArray();
    }

    void writesTheWindowsBytes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const EncodedText encoded = encodeCodePage932(text);
        QVERIFY(encoded.ok());
        // Compared as spaced hex so that a failure prints readable bytes: 山田 shows as "8e 52 93
        // 63".
        QCOMPARE(encoded.bytes.toHex(' '), bytes.toHex(' '));
    }

    void refusesWhatItCannotWrite_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("unwritable");
        // One unwritable character refuses the whole text, but the list names only the culprit,
        // not the letters before it.
        QTest::newRow("accent") << QStringLiteral("Café") << QStringList{QStringLiteral("é")};
        // The emoji is two QChars in the string; it must be listed as one entry, not as two
        // halves.
        QTest::newRow("emoji stays whole")
            << QStringLiteral("a😀b") << QStringList{QStringLiteral("😀")};
        // The second é and the second ü add nothing, and 山 is left out because it can be written,
        // so six characters give three entries.
        QTest::newRow("each named once, in order")
            << QStringLiteral("éü山é😀ü")
            << QStringList{QStringLiteral("é"), QStringLiteral("ü"), QStringLiteral("😀")};
        QTest::newRow("lone surrogate")
            << QString(QChar(char16_t(0xD800))) << QStringList{QString(QChar(char16_t(0xD800)))};
        QTest::newRow("no-break space")
            << QStringLiteral("a\u00A0b") << QStringList{QStringLiteral("\u00A0")};
        // Outside Microsoft's table, though ICU writes the first as "№" and Windows maps the
        // others to the single bytes 80, A0 and FD.
        QTest::newRow("U+F86F") << QStringLiteral("\uF86F")
                                << QStringList{QStringLiteral("\uF86F")};
        QTest::newRow("U+0080") << QStringLiteral("\u0080")
                                << QStringList{QStringLiteral("\u0080")};
        QTest::newRow("U+F8F0") << QStringLiteral("\uF8F0")
                                << QStringList{QStringLiteral("\uF8F0")};
        QTest::newRow("U+F8F1") << QStringLiteral("\uF8F1")
                                << QStringList{QStringLiteral("\uF8F1")};
    }

    void refusesWhatItCannotWrite() {
        QFETCH(QString, text);
        QFETCH(QStringList, unwritable);
        const EncodedText encoded = encodeCodePage932(text);
        QVERIFY(!encoded.ok());
        QCOMPARE(encoded.unwritable, unwritable);
        QVERIFY(encoded.bytes.isEmpty()); // no substitute bytes to write by mistake
    }

    void namesCharactersSoTheyCanBeSeen_data() {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("named");
        // A character that can be seen stands in 「」; one that cannot is given as U+ and at least
        // four upper-case hex digits, five where it needs them, as in U+E0001.
        QTest::newRow("letter") << QStringLiteral("é") << QStringLiteral("「é」");
        QTest::newRow("emoji") << QStringLiteral("😀") << QStringLiteral("「😀」");
        QTest::newRow("blank") << QStringLiteral("\u00A0") << QStringLiteral("U+00A0");
        QTest::newRow("control") << QStringLiteral("\u0085") << QStringLiteral("U+0085");
        QTest::newRow("lone surrogate")
            << QString(QChar(char16_t(0xDC00))) << QStringLiteral("U+DC00");
        QTest::newRow("outside the BMP, unseen") << character(0xE0001) << QStringLiteral("U+E0001");
    }

    void namesCharactersSoTheyCanBeSeen() {
        // This variable hides the helper function of the same name for the rest of the slot.
        QFETCH(QString, character);
        QFETCH(QString, named);
        QCOMPARE(characterForMessage(character), named);
    }

    void readsCodePage932_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("Abc 1") << QStringLiteral("Abc 1");
        QTest::newRow("kanji") << QByteArray("\x8e\x52\x93\x63") << QStringLiteral("山田");
        QTest::newRow("～ and －")
            << QByteArray("\x81\x60\x81\x7c") << QStringLiteral("\uFF5E\uFF0D");
        QTest::newRow("halfwidth katakana") << QByteArray("\xb1") << QStringLiteral("ｱ");
        QTest::newRow("IBM extension") << QByteArray("\xfa\x5c") << QStringLiteral("\u7E8A");
        // The same character as the row above from other bytes: reading is many to one, so reading
        // bytes and writing them again need not give the same bytes.
        QTest::newRow("NEC-selected IBM extension")
            << QByteArray("\xed\x40") << QStringLiteral("\u7E8A");
        // Writing ∵ gives 81 e6, yet the pair 87 9a must be read as well.
        QTest::newRow("NEC ∵") << QByteArray("\x87\x9a") << QStringLiteral("∵");
        QTest::newRow("control bytes")
            << QByteArray("\x1a\x1c\x7f") << QStringLiteral("\x1a\x1c\x7f");
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void readsCodePage932() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const DecodedText decoded = decodeCodePage932(bytes);
        QVERIFY(decoded.ok());
        QCOMPARE(decoded.text, text);
    }

    void refusesBytesThatAreNotCodePage932_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lead byte alone") << QByteArray("\x81");
        QTest::newRow("lead byte cut off after a kanji") << QByteArray("\x8e\x52\x93");
        // The "abc" before the cut must not be returned either: one bad byte refuses the whole
        // input.
        QTest::newRow("lead byte cut off after ASCII") << QByteArray("abc\x88");
        QTest::newRow("bad trail byte") << QByteArray("\x81\x20");
        QTest::newRow("unassigned pair") << QByteArray("\x85\x40");
        QTest::newRow("byte 0x80") << QByteArray("\x80");
        QTest::newRow("byte 0xA0") << QByteArray("\xa0");
        QTest::newRow("byte 0xFD") << QByteArray("\xfd");
        QTest::newRow("byte 0xFE") << QByteArray("\xfe");
        QTest::newRow("byte 0xFF") << QByteArray("a\xff");
        // E3 81 is taken as a pair, which leaves 82 as a lead byte without its trail.
        QTest::newRow("UTF-8 あ") << QByteArray("\xe3\x81\x82");
        // Two literals, because in one the hex escape \xbf would swallow the letters "abc" as
        // further digits.
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                             "abc");
    }

    void refusesBytesThatAreNotCodePage932() {
        QFETCH(QByteArray, bytes);
        const DecodedText decoded = decodeCodePage932(bytes);
        QVERIFY(decoded.invalid);
        QVERIFY(decoded.text.isEmpty());
    }

    // Every character that code page 932 holds one to one comes back as itself.
    void everyOneToOneCharacterSurvivesWriteThenRead() {
        // Written as another character on purpose.
        const QHash<char32_t, char32_t> writtenAsAnother = {
            {0x301C, 0xFF5E}, {0x2212, 0xFF0D}, {0x2016, 0x2225}, {0x2014, 0x2015},
            {0x00A2, 0xFFE0}, {0x00A3, 0xFFE1}, {0x00AC, 0xFFE2},
        };
        int writable = 0;
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            // No character by itself; lone surrogates have rows of their own above.
            if (QChar::isSurrogate(c))
                continue;
            const EncodedText encoded = encodeCodePage932(character(c));
            // Most code points have no place in the code page, so a refusal is no failure here.
            if (!encoded.ok())
                continue;
            ++writable;
            const DecodedText decoded = decodeCodePage932(encoded.bytes);
            // Falls back to the character itself: 0x301C is expected back as 0xFF5E, while 0x5C71
            // is expected unchanged.
            const QString expected = character(writtenAsAnother.value(c, c));
            if (!decoded.ok() || decoded.text != expected)
                QFAIL(qPrintable(QStringLiteral("U+%1 came back as %2")
                                     .arg(uint(c), 4, 16, QLatin1Char('0'))
                                     .arg(decoded.text)));
        }
        // JIS X 0208, the NEC and IBM rows, halfwidth katakana, ASCII and the user area: well
        // over 9000. Far fewer would mean the loop checked next to nothing.
        QVERIFY2(writable > 9000, qPrintable(QString::number(writable)));
    }

    // Every single byte, every byte pair and every character of the BMP, converted both ways,
    // as one digest. The figure is that of the Win32 back end under Wine 8, whose tables match
    // Microsoft's published code page 932 table; the ICU back end gives the same one.
    void theWholeTableIsMicrosofts() {
        // The figure depends on every byte added and on its order: changing a range, a separator
        // or the order of the loops changes it even when the conversions are the same.
        QCryptographicHash digest(QCryptographicHash::Sha256);
        // Adds one record: the input bytes, the text read from them as UTF-8 or "-" for a refusal,
        // then a line end. The lone byte 0x81 adds 81, "-" and the line end.
        const auto addDecoded = [&digest](QByteArrayView bytes) {
            const DecodedText decoded = decodeCodePage932(bytes);
            digest.addData(bytes);
            // The temporary from toUtf8() lives until addData returns, so the view on it stays
            // valid.
            digest.addData(decoded.ok() ? QByteArrayView(decoded.text.toUtf8()) : "-");
            digest.addData("\n");
        };
        for (int byte = 0; byte <= 0xFF; ++byte)
            addDecoded(QByteArray(1, char(byte)));
        // 124 first bytes by 189 second bytes, 23436 pairs. Some first bytes are whole characters
        // by themselves, such as B1 (ｱ), so such a pair can read as two characters.
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            for (int trail = 0x40; trail <= 0xFC; ++trail)
                addDecoded(QByteArray{char(lead), char(trail)});
        }
        // The writing direction, with records of the same form: the character as UTF-8, its bytes
        // or "-", a line end.
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const EncodedText encoded = encodeCodePage932(character(c));
            digest.addData(character(c).toUtf8());
            digest.addData(encoded.ok() ? QByteArrayView(encoded.bytes) : "-");
            digest.addData("\n");
        }
        // toHex() writes lower-case digits, so the expected figure must be in lower case too.
        QCOMPARE(digest.result().toHex(),
                 QByteArray("b22de8b5bf91bd1bbc1b9cc266eb852a5a0bc94ea416179b31f402df66fddf1c"));
    }
};

// Runs without an application object, as these conversions need neither a window nor an event
// loop.
QTEST_APPLESS_MAIN(CodePage932Test)
#include "tst_codepage932.moc"
