#pragma once
// Where Windows-1250 text meets Qt: painting, edit widgets, dialogs.
#include <QString>
#include <string>

// Windows-1250 bytes to a QString (every byte has a character).
QString toQString(const std::string &cp1250Text);
// A QString to Windows-1250 bytes. Characters the code page cannot hold become
// '?' and make *ok false; callers that must not lose text check ok.
std::string fromQString(const QString &text, bool *ok = nullptr);
// The first character of text that Windows-1250 cannot hold, or a null QChar.
QChar firstUnencodable(const QString &text);
// An error message from any layer: UTF-8 when it is valid UTF-8 (messages of
// the SQLite library, file names), Windows-1250 otherwise (statement texts).
QString messageToQString(const std::string &message);

// A file name as the file system and the SQLite library take it: the bytes of
// the local 8-bit encoding (UTF-8 on Linux). File names are not product text.
std::string nativeFileName(const QString &path);
