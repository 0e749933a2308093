// Feeds arbitrary bytes to the settings file's INI text. The input up to its first NUL is UTF-16
// text to write (any code units, lone surrogates too); the rest is the file.
//
// Invariants: nothing crashes or hangs; a text written as a value reads back as itself; a change
// that the file takes in place reads back as made, with every other key as it was, and the file
// that does not take it is left alone.

#include "common/files/ini_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

QString utf16(const char *data, size_t size) {
    // Copied out, as the bytes need not be aligned for char16_t.
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    return QString::fromStdU16String(units);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    const QString text = split < 0 ? QString() : utf16(input.constData(), size_t(split));
    const IniText file(split < 0 ? input : input.sliced(split + 1));

    const IniValue written = IniText("k=" + iniEscapedText(text)).value(QStringLiteral("k"));
    check(written.form == IniValue::Form::Text && written.text == text);

    const QString key = QStringLiteral("lineGoalHome");
    const IniValue other = file.value(QStringLiteral("rosterFolder"));
    for (const std::optional<QString> &change :
         {std::optional<QString>(text), std::optional<QString>()}) {
        const std::optional<QByteArray> changed = file.changed({{key, change}});
        if (!changed)
            continue;
        const IniText after(*changed);
        const IniValue now = after.value(key);
        check(change ? now.form == IniValue::Form::Text && now.text == *change
                     : now.form == IniValue::Form::Missing);
        const IniValue otherNow = after.value(QStringLiteral("rosterFolder"));
        check(otherNow.form == other.form && otherNow.text == other.text &&
              otherNow.wellFormed == other.wellFormed);
    }
    return 0;
}
