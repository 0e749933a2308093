#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The platform's own code page 932 converter, exactly as Microsoft's table maps each character
// and byte: ICU on Linux, the Win32 code page functions on Windows. CMake builds one of the two.
// codepage932.cpp builds everything else on these three calls.
namespace cp932raw {

// Whether the converter can be used at all.
bool available();

// The bytes of `text`, or nothing when code page 932 cannot hold some character of it.
std::optional<QByteArray> encode(QStringView text);

// The text of `bytes`, or nothing when they are not code page 932: an unknown byte, a bad pair
// or a lead byte cut off at the end.
std::optional<QString> decode(QByteArrayView bytes);

} // namespace cp932raw
