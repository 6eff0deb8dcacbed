#pragma once
// Windows-1252, the single-byte code page of the translation table and the
// section tables. Qt has no built-in codec for it, so it lives here.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

QString fromCp1252(QByteArrayView bytes);

// Characters without a Windows-1252 byte become '?' and clear *ok.
QByteArray toCp1252(const QString& text, bool* ok = nullptr);
