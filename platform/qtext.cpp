/*
 * Converts between Windows-1250 bytes and QString one character at a time through the cp1250
 * tables, and prepares error messages and file names for Qt and the file system.
 */
#include "platform/qtext.h"

#include <QFile>
#include <QStringDecoder>

#include "platform/cp1250.h"

QString toQString(const std::string &cp1250Text)
{
    // Each byte gives exactly one UTF-16 unit, so the string is sized once and filled through a
    // raw pointer.
    QString out(qsizetype(cp1250Text.size()), Qt::Uninitialized);
    QChar *dst = out.data();
    for (unsigned char c : cp1250Text)
        *dst++ = QChar(cp1250::toUnicode(c));
    return out;
}

std::string fromQString(const QString &text, bool *ok)
{
    std::string out;
    out.reserve(size_t(text.size()));
    bool allEncoded = true;
    for (QChar ch : text) {
        // A negative value means the code page has no byte for the character.
        const int byte = cp1250::fromUnicode(ch.unicode());
        if (byte < 0) {
            allEncoded = false;
            out += '?';
        } else {
            out += char(byte);
        }
    }
    if (ok)
        *ok = allEncoded;
    return out;
}

QChar firstUnencodable(const QString &text)
{
    for (QChar ch : text)
        if (cp1250::fromUnicode(ch.unicode()) < 0)
            return ch;
    return QChar();
}

QString messageToQString(const std::string &message)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(QByteArrayView(message.data(), qsizetype(message.size())));
    // The stateless decoder flags any invalid sequence, and the whole message is then read again
    // byte for byte as Windows-1250.
    return utf8.hasError() ? toQString(message) : decoded;
}

std::string nativeFileName(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}
