#pragma once
// The program's own reader of rich-text (RTF) files: it turns the help file
// into a QTextDocument. It uses no widgets, so the viewer, the tests and the
// fuzzer share it.
//
// Read: groups and their state, the 8-bit code pages (\ansicpg, font
// charsets; Windows-1250 when the file names none), \'hh escapes, \uN with
// \ucN, font and colour tables, character formatting (\b \i \ul \strike \v
// \super \sub \fs \cf \highlight \cb \plain), paragraphs (\par \pard \line
// \tab \page, alignment, indents, spacing, tab stops), simple tables (\trowd
// \cellx \intbl \cell \row) and field results. Destinations that hold no text
// for the reader (\*, \info, \stylesheet, \pict, headers and footers, field
// instructions and the like) are skipped without showing their text.
#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <string>

class QTextDocument;

// A file the reader cannot read. what() is a Polish message (UTF-8) meant for
// the user's error box; Offset is the byte where reading stopped, or -1 when
// the file itself could not be read.
class ERtfError : public std::runtime_error {
public:
    ERtfError(const std::string &message, long long offset) : std::runtime_error(message), Offset(offset) {}
    long long Offset;
};

// Replaces document's contents with the text of the RTF bytes in data.
// Throws ERtfError for anything it cannot read; document is then left in an
// unspecified state, so callers read into a document of their own.
void ReadRtf(const QByteArray &data, QTextDocument &document);

// Reads the file at path into document; a file that cannot be opened is an
// ERtfError too. The message names the file.
void LoadRtfFile(const QString &path, QTextDocument &document);
