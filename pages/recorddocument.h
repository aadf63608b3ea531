#pragma once
// The record document: one case composed as "Dane Szczegółowe Sprawy" with
// its labels, its three long texts and a page footer, as the record editor
// prints it.
#include <string>

class TPageComposer;

// The editor's texts at the moment of printing, Windows-1250 bytes; the
// body size is the description's font size in points.
struct TRecordTexts {
    std::string Termin, Klient, Sprawa, Opis, Adres, Stan;
    int BodySize = 10;
};

// Starts a document on pages, writes the case and finishes the document.
void ComposeRecordDocument(TPageComposer &pages, const TRecordTexts &texts);
