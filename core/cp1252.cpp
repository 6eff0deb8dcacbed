/*
 * Converts between Windows-1252 bytes and QString, one byte per character. Decoding looks up bytes
 * 0x80..0x9F in kHigh and keeps every other byte as the code point of the same value. Encoding
 * reverses that lookup, so a byte with a zero entry comes back as itself.
 */
#include "cp1252.h"

namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which
// we carry through as the C1 control of the same value.
constexpr char16_t kHigh[32] = {
    0x20AC,
    0,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0,
    0x017D,
    0,
    0,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0,
    0x017E,
    0x0178,
};

} // namespace

QString fromCp1252(QByteArrayView bytes)
{
    QString out;
    // Each byte gives exactly one UTF-16 unit, so the output is sized up front and filled through
    // dst.
    out.resize(bytes.size());
    QChar* dst = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        char16_t u = b;
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0)
            u = kHigh[b - 0x80];
        *dst++ = QChar(u);
    }
    return out;
}

QByteArray toCp1252(const QString& text, bool* ok)
{
    QByteArray out;
    out.reserve(text.size());
    bool allMapped = true;
    for (QChar qc : text) {
        const char16_t u = qc.unicode();
        int byte = -1;
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = u;
        } else {
            for (int i = 0; i < 32; ++i) {
                // A zero entry matches the C1 control of its own byte, the reverse of what
                // decoding produced.
                if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i)) {
                    byte = 0x80 + i;
                    break;
                }
            }
        }
        if (byte < 0) {
            allMapped = false;
            byte = '?';
        }
        out.append(static_cast<char>(byte));
    }
    if (ok)
        *ok = allMapped;
    return out;
}
